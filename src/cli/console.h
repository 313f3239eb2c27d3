#pragma once

#include <string>
#include <string_view>
#include <vector>

// The console's side of calendora-cli: the words it was started with and the text it writes, in
// UTF-8 whatever the system's console takes.

// The words after the program's name, as UTF-8.
std::vector<std::string> CommandWords(int argc, char** argv);

// Writes UTF-8 text to standard output or standard error. A Windows console is given the text as
// UTF-16 so that every character shows as it is; a file or pipe gets the UTF-8 bytes.
void WriteStandardOutput(std::string_view utf8);
void WriteStandardError(std::string_view utf8);

// All of standard input, as bytes.
std::string ReadStandardInput();
