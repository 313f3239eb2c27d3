/*
 * Gives a line's indentation and the fixed start of the program's first line.
 */
#include "season/seasontext.h"

#include "platform/trim.h"

std::string_view Indentation(std::string_view line) {
    return line.substr(0, line.size() - TrimBlanksInFront(line).size());
}

std::string_view ProgramMark() {
    return "// File created by Vexo's Calendora ";
}
