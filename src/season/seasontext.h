#pragma once

#include <string_view>

// The small text rules that reading, matching and writing seasons share.

// Without the blanks and tabs around the text.
std::string_view TrimBlanks(std::string_view text);
// Without the blanks and tabs in front.
std::string_view TrimBlanksInFront(std::string_view text);
// Without a "//" comment and the blanks before it, as the key reader cuts it.
std::string_view CutComment(std::string_view text);
// The leading blanks and tabs of a line: the indentation a rewritten line keeps.
std::string_view Indentation(std::string_view line);
// The start of the line the program writes first into each season file, before its version.
std::string_view ProgramMark();
