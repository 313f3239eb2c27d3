/*
 * Pins down which names are refused as plain file names and in what words. A table pairs names
 * with a fragment of the rule they break, and one loop runs them through BrokenFileNameRule, which
 * answers with an empty text for a usable name. A second test checks the exception that
 * CheckPlainFileName throws, comparing its whole message. The expectations hold no platform
 * switch, so a name that Windows refuses is refused on every system.
 */
#include "platform/errors.h"
#include "platform/filenames.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RuleCase {
    // A std::string and not a pointer, because one case holds a zero byte in the middle, where a C
    // string would end.
    std::string Name;
    const char* Rule; // a word of the rule the name breaks; nullptr when the name is fine
};

TEST(BrokenFileNameRule, RefusesWhatWindowsRefusesOnEverySystem) {
    const RuleCase cases[] = {
        {"Summer Cup 2024", nullptr},
        {"F1.v2", nullptr},
        {"M\xFChle & Co; -1", nullptr},
        {"", nullptr},
        {"CONSOLE", nullptr},
        {"COM0", nullptr},
        {"COM10", nullptr},
        {"LPT", nullptr},
        {"NULL.aos", nullptr},
        {"xCON", nullptr},
        {".hidden", nullptr},
        {" leading blank", nullptr},
        {"a\\b", "\"\\\""},
        {"a/b", "\"\\\""},
        {"..", "\"..\""},
        {"\xF6ster<Cup>", "< > :"},
        {"a>b", "< > :"},
        {"C:Cup", "< > :"},
        {"say \"hi\"", "< > :"},
        {"a|b", "< > :"},
        {"why?", "< > :"},
        {"all*", "< > :"},
        {"}{", "? * { }"},
        {"Cup {2024", "? * { }"},
        {"Cup} 2024", "? * { }"},
        {"two\r\nlines", "control characters"},
        {"tab\there", "control characters"},
        {std::string("nul\0byte", 8), "control characters"},
        {"\x1F", "control characters"},
        {"Cup.", "end with a dot"},
        {"Cup ", "end with a dot"},
        {"...", "end with a dot"},
        {"CON", "devices"},
        {"con", "devices"},
        {"Prn.aos", "devices"},
        {"aux.tar.gz", "devices"},
        {"NUL", "devices"},
        {"CON .txt", "devices"},
        {"COM1", "devices"},
        {"com9.points", "devices"},
        {"LPT1", "devices"},
        {"Lpt9.x", "devices"},
    };
    for (const RuleCase& c : cases) {
        const std::string rule = BrokenFileNameRule(c.Name);
        if (c.Rule == nullptr) {
            EXPECT_EQ(rule, "") << c.Name;
        } else {
            // The fragment also shows which rule is reported when a name breaks two: ".." ends
            // with a dot as well, but the rule quoting ".." is expected for it, while "..." gets
            // the one about the closing dot.
            EXPECT_NE(rule.find(c.Rule), std::string::npos) << c.Name << ": " << rule;
        }
    }
}

TEST(CheckPlainFileName, TheMessageNamesTheNameAndTheRule) {
    EXPECT_THROW_MSG(CheckPlainFileName("COM3.old"), InvalidNameError,
                     WholeMessage("\"COM3.old\" cannot be used as a file name: CON, PRN, AUX, "
                                  "NUL, COM1 to COM9 and LPT1 to LPT9 name devices on Windows, in "
                                  "any case and with any extension."));
    EXPECT_NO_THROW(CheckPlainFileName("Season 2024"));
}

} // namespace
