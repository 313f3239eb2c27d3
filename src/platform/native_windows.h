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

// The system's text for a Windows error code (FormatMessageW), in the active code page, without its
// closing full stop and line end.
std::string WindowsErrorText(unsigned long error);

// The system's ANSI code page (GetACP).
int AnsiCodePage();

} // namespace win_detail
