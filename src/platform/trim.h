#pragma once

#include <string_view>

// The blanks and comments that the program's readers cut from the lines they read. Blanks are
// spaces and tabs.

// Without the blanks around the text.
std::string_view TrimBlanks(std::string_view text);
// Without the blanks in front.
std::string_view TrimBlanksInFront(std::string_view text);
// Without the blanks at the end.
std::string_view TrimBlanksAtEnd(std::string_view text);

// The text before its first "//"; the whole text when it has none.
std::string_view BeforeComment(std::string_view text);
// Without a "//" comment and the spaces before it, as the key reader cuts a value; a text
// without a comment stays as it is.
std::string_view CutComment(std::string_view text);
