/*
 * Converts between the UTF-8 used by the program and the UTF-16 of the Windows console. Command
 * words are fetched as wide text and converted one by one; both output functions go through Write,
 * which chooses between console and byte stream.
 */
#include "cli/console.h"

#include "platform/windowsapi.h"

#include <cstdio>
#include <shellapi.h>

namespace {

std::string Utf8Of(const wchar_t* text) {
    // The length -1 makes the size include the closing NUL: "é" gives 3, two bytes and the NUL. A
    // failed conversion gives 0, and the one byte allocated instead lets the resize below end in
    // an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1); // the closing NUL
    return utf8;
}

void Write(DWORD which, std::FILE* stream, std::string_view utf8) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, so redirected output falls through to
    // fwrite.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
        std::wstring wide(std::size_t(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}

} // namespace

// The words come from the wide command line: the 8-bit argv holds only what the system's code
// page can express.
std::vector<std::string> CommandWords(int, char**) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        utf8.push_back(Utf8Of(words[i]));
    }
    // The words share one block of memory, freed once they have been copied.
    LocalFree(words);
    return utf8;
}

void WriteStandardOutput(std::string_view utf8) {
    Write(STD_OUTPUT_HANDLE, stdout, utf8);
}

void WriteStandardError(std::string_view utf8) {
    Write(STD_ERROR_HANDLE, stderr, utf8);
}
