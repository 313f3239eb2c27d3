#include "season/seasontext.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t";

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    const auto start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

std::string_view TrimBlanksInFront(std::string_view text) {
    const auto start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view CutComment(std::string_view text) {
    const auto comment = text.find("//");
    if (comment == std::string_view::npos) {
        return text;
    }
    text = text.substr(0, comment);
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view Indentation(std::string_view line) {
    return line.substr(0, std::min(line.find_first_not_of(kBlanks), line.size()));
}

std::string_view ProgramMark() {
    return "// File created by Vexo's Calendora ";
}
