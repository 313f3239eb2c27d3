/*
 * Checks on plain strings that trimming takes blanks and tabs from the sides asked, and how a
 * comment starting with a double slash is cut off a line.
 */
#include "platform/trim.h"

#include <gtest/gtest.h>

namespace {

TEST(Trim, BlanksAndTabsGoFromTheSidesAsked) {
    EXPECT_EQ(TrimBlanks(" \t Monza  za \t"), "Monza  za");
    EXPECT_EQ(TrimBlanksInFront(" \t Monza \t"), "Monza \t");
    EXPECT_EQ(TrimBlanksAtEnd(" \t Monza \t"), " \t Monza");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    EXPECT_EQ(TrimBlanksInFront(" \t "), "");
    EXPECT_EQ(TrimBlanksAtEnd(" \t "), "");
    EXPECT_EQ(TrimBlanks(""), "");
    // Other white space is text.
    EXPECT_EQ(TrimBlanks("\r\nMonza\v"), "\r\nMonza\v");
}

TEST(Trim, TheCommentIsCutAtTheFirstDoubleSlash) {
    EXPECT_EQ(BeforeComment("Monza  // old // older"), "Monza  ");
    // A single slash starts no comment.
    EXPECT_EQ(BeforeComment("Monza / 2"), "Monza / 2");
    // A line that is only a comment leaves the empty text.
    EXPECT_EQ(BeforeComment("//Monza"), "");
}

TEST(Trim, CutCommentTakesTheSpacesBeforeTheCommentOnly) {
    EXPECT_EQ(CutComment("Monza  // old"), "Monza");
    EXPECT_EQ(CutComment("Monza \t// old"), "Monza \t"); // a tab is no space
    EXPECT_EQ(CutComment("  Monza  "), "  Monza  ");     // no comment: unchanged
    // Nothing but spaces stands before the comment, so nothing is left.
    EXPECT_EQ(CutComment("   // old"), "");
    EXPECT_EQ(CutComment("Monza/"), "Monza/");
}

} // namespace
