/*
 * Copies a pattern to a new string, putting values in for its markers.
 */
#include "platform/fillin.h"

std::string FillIn(std::string_view text, const std::string& first, const std::string& second) {
    std::string out;
    out.reserve(text.size() + first.size() + second.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // There is no escape: "%%1" gives "%" then first, and "%12" first then "2".
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
