#include "platform/fillin.h"

#include <gtest/gtest.h>

namespace {

TEST(FillIn, ReplacesEachMarkOnce) {
    EXPECT_EQ(FillIn("%1 tracks of this season are not installed: %2", "4", "A, B"),
              "4 tracks of this season are not installed: A, B");
    // A name that holds a mark is not filled in again; a lone "%" stays.
    EXPECT_EQ(FillIn("\"%1\" and %2 at 100%", "x%2", "y"), "\"x%2\" and y at 100%");
    EXPECT_EQ(FillIn("%1%1", "a"), "aa");
}

} // namespace
