/*
 * Cuts by bytes, each one character in a single-byte code page: 1001 bytes become 999 and the
 * ellipsis.
 */
#include "app/showntext.h"

std::string ShownText(std::string_view text) {
    if (text.size() <= MaxShownLength) {
        return std::string(text);
    }
    std::string shown(text.substr(0, MaxShownLength - 1));
    shown += '\x85';
    return shown;
}
