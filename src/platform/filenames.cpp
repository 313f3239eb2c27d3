#include "platform/filenames.h"

#include "platform/compare.h"
#include "platform/errors.h"

#include <algorithm>
#include <array>

namespace {

// The part of the name that Windows takes for a device: before the first dot, trailing blanks
// dropped ("CON .txt" is the device too).
bool IsDeviceName(std::string_view name) {
    // Without a dot, find gives npos and substr keeps the whole name; "con.tar.gz" is cut to
    // "con".
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') {
        base.remove_suffix(1);
    }
    const std::string lower = LowerAZ(base);
    static constexpr std::array<std::string_view, 4> kPlain = {"con", "prn", "aux", "nul"};
    if (std::find(kPlain.begin(), kPlain.end(), lower) != kPlain.end()) {
        return true;
    }
    // "COM1.txt" arrives here as "com1" and matches, while "com0" and "com10" do not. The size
    // test comes first so that lower[3] exists.
    return lower.size() == 4 && (lower.starts_with("com") || lower.starts_with("lpt")) &&
           lower[3] >= '1' && lower[3] <= '9';
}

} // namespace

std::string BrokenFileNameRule(std::string_view name) {
    if (name == "." || name == ".." || name.find_first_of("\\/") != std::string_view::npos) {
        return "a name must not contain \"\\\" or \"/\" and must not be \".\" or \"..\"";
    }
    // Braces are no trouble to a file system, but the name is written into the season file too,
    // where a brace would end a block.
    if (name.find_first_of("<>:\"|?*{}") != std::string_view::npos) {
        return "a name must not contain any of the characters < > : \" | ? * { }";
    }
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return "a name must not contain control characters such as a line break or a tab";
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        return "a name must not end with a dot or a blank";
    }
    if (IsDeviceName(name)) {
        return "CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on Windows, in "
               "any case and with any extension";
    }
    return std::string();
}

void CheckPlainFileName(const std::string& name) {
    const std::string rule = BrokenFileNameRule(name);
    if (!rule.empty()) {
        throw InvalidNameError("\"" + name + "\" cannot be used as a file name: " + rule + ".");
    }
}

std::string FileNameRefusal(std::string_view name, std::string_view problem) {
    return "\"" + std::string(name) + "\" cannot be used as a file name: " + std::string(problem);
}
