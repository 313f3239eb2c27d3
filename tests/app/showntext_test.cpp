/*
 * Checks that a text longer than MaxShownLength is cut to that length with an ellipsis as its last
 * byte, and that this byte means an ellipsis in each of the ten code pages tried.
 */
#include "app/showntext.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShownText, ATextAWindowCanShowStaysWholeALongerOneIsCutWithAnEllipsis) {
    // The limit counts the ellipsis: one character more than this loses two, and with \x85 is
    // again MaxShownLength long.
    const std::string exact(MaxShownLength, 'a');
    const struct {
        const char* Name;
        std::string Text;
        std::string Shown;
    } cases[] = {
        {"empty", "", ""},
        {"short", "Formula One", "Formula One"},
        {"exactly the most", exact, exact},
        {"one more", exact + "b", std::string(MaxShownLength - 1, 'a') + "\x85"},
        {"ten mebibytes", std::string(10 << 20, 'x'),
         std::string(MaxShownLength - 1, 'x') + "\x85"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownText(c.Text), c.Shown) << c.Name;
    }
}

// The ellipsis is the same byte in every code page the program works in.
TEST(ShownText, TheEllipsisByteIsAnEllipsisInEverySupportedCodePage) {
    // The active code page is shared by the whole process, so it is noted here and put back at the
    // end.
    const int before = ActiveCodePage();
    for (int codePage : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        ASSERT_TRUE(SetCodePage(codePage)) << codePage;
        const std::string shown = ShownText(std::string(MaxShownLength + 5, 'x'));
        EXPECT_EQ(Utf8FromAnsi(shown.substr(shown.size() - 1)), "\u2026") << codePage;
    }
    SetCodePage(before);
}
