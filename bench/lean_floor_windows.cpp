/*
 * Lists the FloorParts folders under a root through the Win32 find calls and reads their matching
 * files. LeanFloor builds a backslash path for each part and gives it to Walk, which recurses by
 * lengthening that path and hands matching files to Read. One Floor serves all the parts, and what
 * cannot be opened is skipped without an error.
 */
#include "lean_floor.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

namespace leanfloor {
namespace {

class Floor {
  public:
    explicit Floor(FloorCounts& counts) : tally_(counts) {}

    // Lists the folder (no closing separator); reads the files with the extension, and with
    // recursive set lists every subfolder the same way.
    void Walk(const std::wstring& folder, const wchar_t* extension, bool recursive) {
        WIN32_FIND_DATAW found;
        // FindExInfoBasic leaves out the short 8.3 names and the large fetch asks for more entries
        // per query, which makes big folders cheaper to list.
        const HANDLE find =
            FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                             FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE) {
            return;
        }
        tally_.CountFolder();
        // The find call above has already delivered the first entry, so it is handled before the
        // next is asked for.
        do {
            const wchar_t* name = found.cFileName;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                if (recursive && std::wcscmp(name, L".") != 0 && std::wcscmp(name, L"..") != 0) {
                    Walk(folder + L"\\" + name, extension, recursive);
                }
            } else if (HasExtension(name, extension)) {
                Read(folder + L"\\" + name);
            }
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }

  private:
    void Read(const std::wstring& path) {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return;
        }
        tally_.CountFile([file](char* data, std::size_t size) {
            DWORD got = 0;
            return ReadFile(file, data, DWORD(size), &got, nullptr) ? std::size_t(got)
                                                                    : std::size_t(0);
        });
        CloseHandle(file);
    }

    FloorTally tally_;
};

// The ASCII text as wide characters.
std::wstring Widened(const char* ascii) {
    // Widens char by char, which is right for ASCII only.
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

} // namespace

FloorCounts LeanFloor(const std::filesystem::path& root) {
    FloorCounts counts;
    Floor floor(counts);
    const std::wstring base = root.wstring();
    for (const FloorPart& part : FloorParts) {
        std::wstring folder = base + L"\\" + Widened(part.Folder);
        std::replace(folder.begin(), folder.end(), L'/', L'\\');
        // The temporary wide extension lives until Walk returns, so its pointer stays valid
        // through the whole recursion.
        floor.Walk(folder, Widened(part.Extension).c_str(), part.Recursive);
    }
    return counts;
}

} // namespace leanfloor
