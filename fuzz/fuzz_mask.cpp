// The find mask matcher against a plain dynamic-programming reference.
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "support.h"

#include <cstdlib>
#include <vector>

namespace {

bool Reference(const std::string& name, const std::string& mask) {
    // Taken before the table because there the dot would have to match a dot: "readme" matches
    // "*.*" although it holds none.
    if (mask == "*.*") {
        return true;
    }
    // match[i][j]: the first i mask characters match the first j name characters.
    std::vector<std::vector<bool>> match(mask.size() + 1, std::vector<bool>(name.size() + 1));
    // An empty mask matches an empty name; the rest of row 0 stays false, so it matches no other.
    match[0][0] = true;
    for (std::size_t i = 1; i <= mask.size(); ++i) {
        const char m = mask[i - 1];
        for (std::size_t j = 0; j <= name.size(); ++j) {
            if (m == '*') {
                // The star takes nothing (row above) or one more character (cell to the left). For
                // "a*" and "abc", match[2][1] comes from match[1][1], then match[2][2] and
                // match[2][3] follow from it.
                match[i][j] = match[i - 1][j] || (j > 0 && match[i][j - 1]);
            } else if (j > 0) {
                match[i][j] =
                    match[i - 1][j - 1] && (m == '?' || UpperAnsi(m) == UpperAnsi(name[j - 1]));
            }
        }
    }
    return match[mask.size()][name.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The cap bounds the table, whose size is the mask length times the name length.
    const std::string_view text = AsText(data, std::min<std::size_t>(size, 512));
    const auto split = text.find('\n');
    if (split == std::string_view::npos) {
        return 0;
    }
    const std::string mask(text.substr(0, split));
    const std::string name(text.substr(split + 1));
    if (MatchesMask(name, mask) != Reference(name, mask)) {
        std::abort();
    }
    return 0;
}
