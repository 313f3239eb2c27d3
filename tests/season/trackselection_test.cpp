/*
 * Checks the functions that look up tracks by name, edit the list of chosen tracks, draw random
 * tracks, filter a list and compare a choice with the catalogue. A track is known by its name
 * alone: choosing looks the name up in the catalogue and appends the entry found there, and the
 * chosen list may hold the same track several times. Lookups ignore case, also for accented
 * letters, while the filter treats those letters differently. The random tests depend on the
 * shared generator, so they set its seed right before drawing.
 */
#include "season/trackselection.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// --- lookups ---------------------------------------------------------------------------------

TEST(FindTrack, IgnoresCaseAsTheLocaleDoes) {
    EXPECT_EQ(FindTrack({"Mills, Long"}, "mills, long"), 0);
    // N\xFCrburgring / N\xDCRBURGRING: u-umlaut in lower and upper case (code page 1252).
    EXPECT_EQ(FindTrack({"N\xFCrburgring"}, "N\xDCRBURGRING"), 0);
    EXPECT_EQ(FindTrack({"Mills, Long"}, "Mills, Short"), -1);
    // Only case is ignored. A trailing blank makes a different name, so the text has to match over
    // its full length.
    EXPECT_EQ(FindTrack({"Mills"}, "Mills "), -1);
}

TEST(FindTrack, TakesTheFirstEqualEntry) {
    const TrackList list = {"Alpha", "Beta", "BETA", "Gamma"};
    // "Beta" and "BETA" are equal to a lookup, and the earlier one at 1 is returned even though
    // both would do.
    EXPECT_EQ(FindTrack(list, "beta"), 1);
    EXPECT_EQ(FindTrack(list, "GAMMA"), 3);
    EXPECT_EQ(FindTrack(list, "Delta"), -1);
    EXPECT_EQ(FindTrack({}, "Alpha"), -1);
}

TEST(TrackNameIndex, FindsWhatFindTrackFinds) {
    // N\xFCrburgring / N\xDCRBURGRING: u-umlaut in lower and upper case (code page 1252);
    // \x9A / \x8A: s-caron and S-caron.
    const TrackList list = {"Alpha",    "Beta",   "BETA", "N\xDCRBURGRING",
                            "\x8Akoda", "Mills ", "Mills"};
    const TrackNameIndex index(list);
    // The index has to agree with the plain search for each name, including those that nearly
    // match: one letter short, one too many, an empty name and one without its first letter.
    // FindTrack is the reference, so both must change together.
    for (const char* name : {"beta", "BETA", "Beta", "n\xFCrburgring", "\x9Akoda", "Mills",
                             "Mills ", "mills", "Delta", "", "Alph", "Alphaa", "\xFCrburgring"}) {
        EXPECT_EQ(index.Find(name), FindTrack(list, name)) << name;
    }
    EXPECT_EQ(index.Find("beta"), 1);
    // "Mills " with its blank stands at 5 and must be passed over; the name without a blank is at
    // 6.
    EXPECT_EQ(index.Find("MILLS"), 6);
    EXPECT_EQ(TrackNameIndex({}).Find("Alpha"), -1);
}

TEST(ChooseTrack, AppendsTheCatalogueEntryAndAllowsDuplicates) {
    const TrackList all = {"Alpha", "Beta"};
    TrackList chosen;
    ChooseTrack(all, chosen, "beta");
    ChooseTrack(all, chosen, "Alpha");
    ChooseTrack(all, chosen, "BETA");
    // The entries are spelled as in the catalogue and not as they were asked for, and the second
    // "BETA" is appended like the first.
    EXPECT_EQ(chosen, (TrackList{"Beta", "Alpha", "Beta"}));
}

TEST(ChooseTrack, UnknownNameChangesNothing) {
    TrackList chosen = {"Alpha"};
    ChooseTrack({"Alpha", "Beta"}, chosen, "Gamma");
    EXPECT_EQ(chosen, (TrackList{"Alpha"}));
}

TEST(IsTrackChosen, IgnoresCase) {
    const TrackList chosen = {"Mills, Long", "N\xDCRBURGRING"};
    EXPECT_TRUE(IsTrackChosen(chosen, "mills, long"));
    EXPECT_TRUE(IsTrackChosen(chosen, "n\xFCrburgring"));
    EXPECT_FALSE(IsTrackChosen(chosen, "Mills"));
    EXPECT_FALSE(IsTrackChosen({}, "Mills, Long"));
}

// --- operations on the chosen list -------------------------------------------------------------

struct EditCase {
    // Becomes part of the test's name, so it may hold only letters and digits, and no two cases
    // may share one.
    const char* name;
    std::function<void(TrackList&)> edit;
    TrackList expected;
};

class ChosenEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(ChosenEdit, ActsOnABA) {
    // The repeated "A" tells which of two equal entries was touched: removing the first leaves
    // {"B", "A"}, removing the last leaves {"A", "B"}.
    TrackList chosen = {"A", "B", "A"};
    GetParam().edit(chosen);
    EXPECT_EQ(chosen, GetParam().expected);
}

// Positions outside the list, such as -1 or 3 for three entries, change nothing, and neither does
// moving the first entry up or the last one down. The edits may therefore be called without a
// check of the position.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenEdit,
    ::testing::Values(
        EditCase{"UnchooseFirstOfTwo", [](TrackList& l) { UnchooseTrack(l, "A"); }, {"B", "A"}},
        EditCase{"UnchooseIgnoresCase", [](TrackList& l) { UnchooseTrack(l, "b"); }, {"A", "A"}},
        EditCase{"UnchooseMissing", [](TrackList& l) { UnchooseTrack(l, "C"); }, {"A", "B", "A"}},
        EditCase{"RemoveLast", [](TrackList& l) { RemoveChosenAt(l, 2); }, {"A", "B"}},
        EditCase{"RemoveFirst", [](TrackList& l) { RemoveChosenAt(l, 0); }, {"B", "A"}},
        EditCase{"RemoveAtCount", [](TrackList& l) { RemoveChosenAt(l, 3); }, {"A", "B", "A"}},
        EditCase{"RemoveNegative", [](TrackList& l) { RemoveChosenAt(l, -1); }, {"A", "B", "A"}},
        EditCase{"UpLast", [](TrackList& l) { MoveChosenUp(l, 2); }, {"A", "A", "B"}},
        EditCase{"UpSecond", [](TrackList& l) { MoveChosenUp(l, 1); }, {"B", "A", "A"}},
        EditCase{"UpFirst", [](TrackList& l) { MoveChosenUp(l, 0); }, {"A", "B", "A"}},
        EditCase{"UpPastEnd", [](TrackList& l) { MoveChosenUp(l, 3); }, {"A", "B", "A"}},
        EditCase{"DownFirst", [](TrackList& l) { MoveChosenDown(l, 0); }, {"B", "A", "A"}},
        EditCase{"DownSecond", [](TrackList& l) { MoveChosenDown(l, 1); }, {"A", "A", "B"}},
        EditCase{"DownLast", [](TrackList& l) { MoveChosenDown(l, 2); }, {"A", "B", "A"}},
        EditCase{"DownNegative", [](TrackList& l) { MoveChosenDown(l, -1); }, {"A", "B", "A"}},
        EditCase{"Clear", [](TrackList& l) { ClearChosenTracks(l); }, {}},
        EditCase{"ChooseAllDiscardsOrderAndDuplicates",
                 [](TrackList& l) {
                     // The list given takes the place of the old choice and is not added to it, so
                     // the second "A" is gone.
                     ChooseAllTracks({"C", "B", "A"}, l);
                 },
                 {"C", "B", "A"}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(MoveChosen, OnAnEmptyListChangesNothing) {
    TrackList chosen;
    // In an empty list even position 0 is past the end, so all three calls must leave it alone.
    MoveChosenUp(chosen, 0);
    MoveChosenDown(chosen, 0);
    RemoveChosenAt(chosen, 0);
    EXPECT_TRUE(chosen.empty());
}

TEST(MoveChosenTo, MovesOneEntryAndKeepsTheOthersInOrder) {
    struct Case {
        int From, To;
        TrackList Expected;
    };
    // To is the position the entry has afterwards: 0 to 3 turns A B A D into B A D A. A target of
    // 4 is one past the end and is refused, not cut back to 3.
    const std::vector<Case> cases = {
        {0, 3, {"B", "A", "D", "A"}}, {3, 0, {"D", "A", "B", "A"}},  {1, 2, {"A", "A", "B", "D"}},
        {2, 2, {"A", "B", "A", "D"}}, {-1, 2, {"A", "B", "A", "D"}}, {1, 4, {"A", "B", "A", "D"}},
    };
    for (const Case& c : cases) {
        TrackList chosen = {"A", "B", "A", "D"};
        MoveChosenTo(chosen, c.From, c.To);
        EXPECT_EQ(chosen, c.Expected) << c.From << " -> " << c.To;
        // The same as the moves up or down one at a time.
        TrackList stepwise = {"A", "B", "A", "D"};
        // Positions outside the list must be kept from the loops. From -1 to 2 they would skip the
        // first step but still move entry 0 down, while MoveChosenTo leaves the list as it is.
        if (c.From >= 0 && c.From < 4 && c.To >= 0 && c.To < 4) {
            for (int p = c.From; p < c.To; ++p) {
                // Each step puts the entry at p + 1, which is where the next turn of the loop
                // picks it up.
                MoveChosenDown(stepwise, p);
            }
            for (int p = c.From; p > c.To; --p) {
                MoveChosenUp(stepwise, p);
            }
        }
        EXPECT_EQ(chosen, stepwise);
    }
}

// --- ChooseRandomTracks ----------------------------------------------------------------------

const TrackList catalogue = {"T0", "T1", "T2", "T3", "T4", "T5"};

TEST(ChooseRandomTracks, CountEqualToTheCatalogueAppendsEveryTrackOnce) {
    TrackList chosen = {"T4", "T4"};
    // Asking for as many tracks as the catalogue holds is a case of its own: no draws with
    // repeats, but each track once in catalogue order, behind what was already chosen.
    ChooseRandomTracks(catalogue, chosen, int(catalogue.size()));
    TrackList expected = {"T4", "T4"};
    expected.insert(expected.end(), catalogue.begin(), catalogue.end());
    EXPECT_EQ(chosen, expected);
}

class ChooseRandomCount : public ::testing::TestWithParam<int> {};

TEST_P(ChooseRandomCount, DrawsEachTrackWithTheApplicationGenerator) {
    const int n = GetParam();
    // The same seed gives the same draws: the expected indexes come straight from the generator.
    SeedRandom(20240601u + std::uint32_t(n));
    TrackList expected = {"T1", "T2"};
    for (int i = 0; i < n; ++i) {
        // One draw per track, in order, is part of what is checked. An additional call of the
        // generator inside ChooseRandomTracks would shift the draws and fail the comparison.
        expected.push_back(catalogue[RandomBelow(std::uint32_t(catalogue.size()))]);
    }
    // The draws above have moved the generator on, so it is set back to the same start before the
    // function under test uses it.
    SeedRandom(20240601u + std::uint32_t(n));
    TrackList chosen = {"T1", "T2"};
    ChooseRandomTracks(catalogue, chosen, n);
    EXPECT_EQ(chosen, expected);
    EXPECT_EQ(chosen.size(), std::size_t(n) + 2);
}

// The catalogue has six tracks and 6 is left out, because that count takes the whole catalogue
// instead of drawing. 5 and 7 lie on either side of it.
INSTANTIATE_TEST_SUITE_P(Counts, ChooseRandomCount, ::testing::Values(1, 3, 5, 7, 40));

TEST(ChooseRandomTracks, LaterDrawsCanRepeatTracks) {
    // With the seed fixed, the counts below come out the same on each run. 60 differs from the
    // catalogue's size of 2, so the tracks are really drawn.
    SeedRandom(7u);
    TrackList chosen;
    ChooseRandomTracks({"Only", "Other"}, chosen, 60);
    ASSERT_EQ(chosen.size(), 60u);
    // Sixty independent draws from two tracks cannot all differ.
    EXPECT_GT(std::count(chosen.begin(), chosen.end(), "Only"), 1);
    EXPECT_GT(std::count(chosen.begin(), chosen.end(), "Other"), 1);
}

TEST(ChooseRandomTracks, NothingToDrawOrNothingAsked) {
    TrackList chosen = {"T1"};
    ChooseRandomTracks({}, chosen, 3);
    ChooseRandomTracks(catalogue, chosen, 0);
    // A count of zero or less asks for nothing and must not be turned into a large unsigned
    // number.
    ChooseRandomTracks(catalogue, chosen, -2);
    EXPECT_EQ(chosen, (TrackList{"T1"}));
}

// --- FilterTracks ----------------------------------------------------------------------------

const TrackList tracks = {"Mills, Long",     "Mills Short", "*Joker",  "\xC4lmhult",
                          "\xE4lmhult Park", "Toban?",      "Speedway"};

TEST(FilterTracks, Selects) {
    // An empty text, a single "*" and the word "Filter" in any case mean no filter, and the whole
    // list comes back in its order.
    EXPECT_EQ(FilterTracks(tracks, ""), tracks);
    EXPECT_EQ(FilterTracks(tracks, "*"), tracks);
    EXPECT_EQ(FilterTracks(tracks, "Filter"), tracks);
    EXPECT_EQ(FilterTracks(tracks, "FILTER"), tracks);
    EXPECT_EQ(FilterTracks(tracks, "fIlTeR"), tracks);
    EXPECT_EQ(FilterTracks(tracks, "mill"), (TrackList{"Mills, Long", "Mills Short"}));
    EXPECT_EQ(FilterTracks(tracks, "MILLS,"), (TrackList{"Mills, Long"}));
    // The text may stand anywhere in a name: "s S" is found in the middle of "Mills Short", but
    // not in "Mills, Long", where a comma follows the "s".
    EXPECT_EQ(FilterTracks(tracks, "s S"), (TrackList{"Mills Short"}));
    EXPECT_EQ(FilterTracks(tracks, " "),
              (TrackList{"Mills, Long", "Mills Short", "\xE4lmhult Park"}));
    // Unlike in FindTrack, case counts for the accented letter here, while "LM" still matches
    // "lm". So each of the two spellings finds only its own track.
    EXPECT_EQ(FilterTracks(tracks, "\xC4LM"), (TrackList{"\xC4lmhult"}));
    EXPECT_EQ(FilterTracks(tracks, "\xE4lm"), (TrackList{"\xE4lmhult Park"}));
    EXPECT_EQ(FilterTracks(tracks, "*j"), (TrackList{"*Joker"}));
    // A star is an ordinary character unless it is the whole text, so " *" and "**" look for
    // exactly those characters and find nothing.
    EXPECT_EQ(FilterTracks(tracks, " *"), (TrackList{}));
    EXPECT_EQ(FilterTracks(tracks, "**"), (TrackList{}));
    EXPECT_EQ(FilterTracks(tracks, "?"), (TrackList{"Toban?"}));
    EXPECT_EQ(FilterTracks(tracks, "Mills, Long!"), (TrackList{}));
    EXPECT_EQ(FilterTracks(tracks, " filter"), (TrackList{}));
    EXPECT_EQ(FilterTracks(tracks, "speedway"), (TrackList{"Speedway"}));
}

TEST(FilterTracks, EmptySourceGivesEmptyResult) {
    EXPECT_TRUE(FilterTracks({}, "mill").empty());
    EXPECT_TRUE(FilterTracks({}, "").empty());
}

} // namespace

TEST(KeepTracksInCatalogue, KeepsTheChosenTracksTheCatalogueStillHoldsInTheirOrder) {
    // This list hides the six-track catalogue declared above for the length of the test.
    const TrackList catalogue = {"Alpha", "N\xFCrburgring", "Gamma"};
    const struct {
        TrackList Chosen;
        TrackList Kept;
        TrackList Gone; // what TracksNotInCatalogue gives
    } cases[] = {
        {{}, {}, {}},
        {{"Gamma", "Alpha", "Gamma"}, {"Gamma", "Alpha", "Gamma"}, {}}, // order and repeats stay
        {{"Beta", "Alpha", "Delta", "Beta"}, {"Alpha"}, {"Beta", "Delta", "Beta"}}, // gone
        {{"N\xDCRBURGRING", "alpha"}, {"N\xDCRBURGRING", "alpha"}, {}}, // found ignoring case
        {{"Alpha "}, {}, {"Alpha "}},
    };
    for (const auto& c : cases) {
        // Names are kept as they were chosen: "alpha" stays "alpha" and is not replaced by the
        // catalogue's "Alpha".
        EXPECT_EQ(KeepTracksInCatalogue(c.Chosen, catalogue), c.Kept);
        // The two functions split the chosen list between them: each entry lands in exactly one
        // result, with order and repeats kept, so "Beta" is listed twice as gone.
        EXPECT_EQ(TracksNotInCatalogue(c.Chosen, catalogue), c.Gone);
    }
    // With an empty catalogue nothing can be kept, and the whole choice counts as gone.
    EXPECT_EQ(KeepTracksInCatalogue({"Alpha"}, {}), TrackList{});
    EXPECT_EQ(TracksNotInCatalogue({"Alpha"}, {}), TrackList{"Alpha"});
}
