/*
 * Cuts blanks and "//" comments by narrowing views into the caller's text, which must outlive each
 * result.
 */
#include "platform/trim.h"

namespace {

constexpr std::string_view kBlanks = " \t";

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    return TrimBlanksAtEnd(TrimBlanksInFront(text));
}

std::string_view TrimBlanksInFront(std::string_view text) {
    const auto start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view TrimBlanksAtEnd(std::string_view text) {
    const auto end = text.find_last_not_of(kBlanks);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view BeforeComment(std::string_view text) {
    // Without a "//", find gives npos, which substr clamps to the whole text.
    return text.substr(0, text.find("//"));
}

std::string_view CutComment(std::string_view text) {
    const std::string_view before = BeforeComment(text);
    // Equal sizes mean no comment, since a found "//" removes at least two characters.
    if (before.size() == text.size()) {
        return text;
    }
    // Tabs are kept here: "5\t //x" gives "5\t".
    const auto end = before.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : before.substr(0, end + 1);
}
