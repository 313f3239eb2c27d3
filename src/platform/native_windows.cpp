/*
 * Converts between the platform layer's UTF-8 and the UTF-16 of the wide Windows calls, and turns
 * error codes into text. Each conversion asks the system for the size first, then fills a string
 * of just that size. SystemPath builds on WideFromUtf8 and falls back to the plain wide path when
 * a step fails, leaving the error to the file call made with it.
 */
#include "platform/native_windows.h"

#include "platform/codepage.h"
#include "platform/windowsapi.h"

#include <climits>

namespace {

// "\\?\..." or "\\.\...".
bool HasDeviceForm(std::wstring_view path) {
    return path.size() >= 4 && path.starts_with(LR"(\\)") && (path[2] == L'?' || path[2] == L'.') &&
           path[3] == L'\\';
}

} // namespace

namespace win_detail {

std::wstring WideFromUtf8(std::string_view utf8) {
    // Input too long for the call's int length gives an empty result, just as empty input does; a
    // length of 0 would make the call fail.
    if (utf8.empty() || utf8.size() > INT_MAX) {
        return std::wstring();
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX) {
        return std::string();
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring SystemPath(std::string_view nativePath) {
    std::wstring wide = WideFromUtf8(nativePath);
    // MAX_PATH is 260, so the limit is 248: a path of 247 units passes as it is, one of 248 is
    // lengthened.
    constexpr std::size_t kClassicLimit = MAX_PATH - 12;
    if (wide.size() < kClassicLimit || HasDeviceForm(wide)) {
        return wide;
    }
    // The device form is taken literally: "." and ".." and "/" must be resolved first, which the
    // system's full-path rule does (for a path of any length).
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return wide;
    }
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    // The first call counted the closing NUL and this one does not, so success gives size - 1;
    // size or more means the buffer no longer suffices.
    if (length == 0 || length >= size) {
        return wide;
    }
    full.resize(length);
    // "\\server\share\a" becomes "\\?\UNC\server\share\a", its own leading pair dropped.
    if (full.starts_with(LR"(\\)")) {
        return LR"(\\?\UNC\)" + full.substr(2);
    }
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') {
        return LR"(\\?\)" + full;
    }
    return wide;
}

std::string WindowsErrorText(unsigned long error) {
    wchar_t* buffer = nullptr;
    // The system allocates the text and stores its address in buffer, hence the cast and the
    // LocalFree below. No arguments are passed, so a "%1" in a message must stay unfilled.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer) {
        // A message text, so the code page's nearest characters may stand in for missing ones.
        const int size =
            WideCharToMultiByte(UINT(ActiveCodePage()), 0, buffer, static_cast<int>(length),
                                nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(UINT(ActiveCodePage()), 0, buffer, static_cast<int>(length),
                            text.data(), size, nullptr, nullptr);
    }
    if (buffer) {
        LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '.')) {
        text.pop_back();
    }
    return text.empty() ? "Windows error " + std::to_string(error) : text;
}

int AnsiCodePage() {
    return int(GetACP());
}

} // namespace win_detail
