#pragma once

#include <string_view>

// The small text rules that reading, matching and writing seasons share.

// The leading blanks and tabs of a line: the indentation a rewritten line keeps.
std::string_view Indentation(std::string_view line);
// The start of the line the program writes first into each season file, before its version.
std::string_view ProgramMark();
