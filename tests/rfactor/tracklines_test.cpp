/*
 * Checks the line shown for each track in a list, where tracks that would look the same get a
 * distinguishing text in brackets. TrackOf builds tracks from the three texts that matter here,
 * and each case compares the whole list, so the order of the lines and the untouched entries are
 * checked too. ShownScene, tested last, is the trimming that the scenes in brackets show.
 */
#include "rfactor/tracklines.h"

#include "support/codepagescope.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Track TrackOf(std::string shownName, std::string scene, std::string folder) {
    return Track(TrackTexts{.ShownName = shownName, .Scene = scene, .Folder = folder});
}

struct LinesCase {
    const char* Name;
    std::vector<Track> Tracks;
    Strings Lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.Name;
}

class TrackLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TrackLinesTest, TwinsShowWhatTellsThemApart) {
    // Must be in force before TrackLines compares names: in code page 1252 the bytes F6 and D6 are
    // the small and capital O with umlaut, which is what makes the two K\xF6ln names twins.
    const ScopedCodePage codePage(1252);
    EXPECT_EQ(TrackLines(GetParam().Tracks), GetParam().Lines);
}

// In the same-scene case "Mills_Long" and "MILLS_LONG " are equal once trimmed and compared
// without case, so those two show their folders, less the final backslash. The third twin has a
// scene of its own and shows that.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, TrackLinesTest,
    ::testing::Values(
        LinesCase{"NoTwinsLookAsAlways",
                  {TrackOf("Long, Mills", "MILLS_LONG", "Mills\\Long\\"),
                   TrackOf("Short, Mills", "MILLS_SHORT", "Mills\\Short\\"),
                   TrackOf(", ", "", "Empty\\")},
                  {"Long, Mills", "Short, Mills", ", "}},
        LinesCase{"TwinsShowTheirScenesOthersNot",
                  {TrackOf("Long, Mills", "MILLS_LONG", "Mills\\Long\\"),
                   TrackOf("Short, Mills", "MILLS_SHORT", "Mills\\Short\\"),
                   TrackOf("Long, Mills", "  MILLS_LONG_B\t", "Mills\\Long_B\\")},
                  {"Long, Mills (MILLS_LONG)", "Short, Mills", "Long, Mills (MILLS_LONG_B)"}},
        LinesCase{"NamesEqualIgnoringCaseAreTwins",
                  {TrackOf("K\xF6ln, Ring", "Koeln", "K\\"),
                   TrackOf("K\xD6LN, RING", "Koeln2007", "K2\\")},
                  {"K\xF6ln, Ring (Koeln)", "K\xD6LN, RING (Koeln2007)"}},
        LinesCase{"TwinsOfTheSameSceneShowTheirFolders",
                  {TrackOf("Long, Mills", "Mills_Long", "Mills\\Mills_Long\\"),
                   TrackOf("Long, Mills", "MILLS_LONG ", "Copy\\Mills\\Mills_Long\\"),
                   TrackOf("Long, Mills", "Mills_Long_2007", "Mills\\Mills_2007\\")},
                  {"Long, Mills (Mills\\Mills_Long)", "Long, Mills (Copy\\Mills\\Mills_Long)",
                   "Long, Mills (Mills_Long_2007)"}},
        LinesCase{"EmptyCatalogue", {}, {}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.Name; });

TEST(ShownScene, BlanksAndTabsAroundGo) {
    EXPECT_EQ(ShownScene("  Monza \t"), "Monza");
    EXPECT_EQ(ShownScene("Mon za"), "Mon za");
    EXPECT_EQ(ShownScene(" \t "), "");
}

} // namespace
