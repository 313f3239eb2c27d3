#include "lean_floor.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace leanfloor {
namespace {

class Floor {
  public:
    explicit Floor(FloorCounts& counts) : counts_(counts) {}

    // Lists the folder (no closing separator); reads the files with the extension, and with
    // recursive set lists every subfolder the same way.
    void Walk(const std::wstring& folder, const wchar_t* extension, bool recursive) {
        WIN32_FIND_DATAW found;
        const HANDLE find =
            FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                             FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE) {
            return;
        }
        ++counts_.Folders;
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
        DWORD got = 0;
        while (ReadFile(file, buffer_.data(), DWORD(buffer_.size()), &got, nullptr) && got > 0) {
            CountBytes(buffer_.data(), std::size_t(got), counts_);
        }
        CloseHandle(file);
        ++counts_.Files;
    }

    FloorCounts& counts_;
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
};

} // namespace

FloorCounts LeanFloor(const std::filesystem::path& root) {
    FloorCounts counts;
    Floor floor(counts);
    const std::wstring base = root.wstring();
    floor.Walk(base + L"\\rFm", L".rfm", false);
    floor.Walk(base + L"\\GameData\\Locations", L".gdb", true);
    floor.Walk(base + L"\\GameData\\Vehicles\\PaceCar", L".veh", true);
    return counts;
}

} // namespace leanfloor
