#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most characters of one text that a list line or a drop-down line shows: more than any
// window is wide. Laying out a longer text (a mod or track name of megabytes) would stall the
// window for seconds, for nothing that could be seen.
constexpr std::size_t MaxShownLength = 1000;

// The text as a window shows it: whole when it has at most MaxShownLength characters, else its
// first MaxShownLength - 1 characters and the code page's ellipsis (byte 0x85 in every supported
// code page). Only what is shown is cut: the program keeps and writes the whole text.
std::string ShownText(std::string_view text);
