#pragma once

// Inside the platform layer only, on Windows: the conversions between the layer's native paths
// (UTF-8, with "\") and the UTF-16 that the wide Windows calls take, the system's error texts
// and its code page.

#include <string>
#include <string_view>

namespace win_detail {

std::wstring WideFromUtf8(std::string_view utf8);
// Characters that UTF-8 cannot hold (unpaired surrogates) become U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

// The one form in which a native path goes to the wide file calls (CreateFileW, FindFirstFileExW,
// MoveFileExW, ...). A path too long for the classic limit (MAX_PATH, less the 12 characters that
// a folder must leave for a file name) is made absolute and given the "\\?\" form ("\\?\UNC\"
// for a network path), which the system takes up to 32767 characters; a shorter path, or one
// that already has a device form, is passed as it is.
std::wstring SystemPath(std::string_view nativePath);

// The system's text for a Windows error code (FormatMessageW), in the active code page, without its
// closing full stop and line end.
std::string WindowsErrorText(unsigned long error);

// The system's ANSI code page (GetACP).
int AnsiCodePage();

} // namespace win_detail
