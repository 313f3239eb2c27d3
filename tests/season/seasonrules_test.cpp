/*
 * Checks the rules that decide a season's names, what is found and reported when a season is
 * opened, where its points come from, and which parts are emptied when a step of a mod change
 * fails. The tests call the rules with plain values and need no files or windows; most run through
 * a table of cases. The rules for opening fit together: OpenSeasonMod and OpenSeasonPaceCar each
 * give a small result, and OpeningMessage turns results of those kinds, with the missing tracks,
 * into one text.
 */
#include "season/seasonrules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(SeasonNames, AShortNameOverNineteenCharactersIsTooLong) {
    // Nineteen characters still fit and twenty do not, so the two cases of repeated "x" sit on
    // either side of the limit.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false},
        {"rFactor Season", false},
        {std::string(19, 'x'), false},
        {std::string(20, 'x'), true},
        {"LienzFestival2006 Cup", true},
    };
    for (const auto& [name, tooLong] : cases) {
        EXPECT_EQ(IsShortNameTooLong(name), tooLong) << name;
    }
}

TEST(SeasonNames, KeepingTheTypedTextAsLongNameShortensTheShortOne) {
    // The short name is the first 19 characters of the typed text. "Lienz Festival 2006" is
    // exactly 19 long and stays whole. In "Open Wheel League   Cup" the first 19 end in two
    // blanks, which are dropped, leaving 17. The long name is the typed text unchanged.
    const std::vector<std::pair<std::string, SeasonNames>> cases = {
        {"Cup", {"Cup", "Cup"}},
        {"Lienz Festival 2006 Winter", {"Lienz Festival 2006", "Lienz Festival 2006 Winter"}},
        // A cut that would end in blanks loses them.
        {"Open Wheel League   Cup", {"Open Wheel League", "Open Wheel League   Cup"}},
        {std::string(25, 'a'), {std::string(19, 'a'), std::string(25, 'a')}},
    };
    for (const auto& [typed, names] : cases) {
        EXPECT_EQ(KeepTypedAsLongName(typed), names) << typed;
    }
}

TEST(SeasonNames, ExactlyTwentyCharactersAreDroppedFromATypedName) {
    const std::u32string dropped = U"!\"#$%'()*+,./:=?^\u00A7\u00B0\u00B4";
    ASSERT_EQ(dropped.size(), 20u);
    for (const char32_t c : dropped) {
        // The cast makes a failure print the code point as a number; since C++20 a char32_t cannot
        // be written to a narrow stream.
        EXPECT_TRUE(IsDroppedNameChar(c)) << std::uint32_t(c);
    }
    // Several of these are close to dropped characters and must still stay: the backslash although
    // "/" goes, ";" although ":" goes, and letters beyond ASCII.
    for (const char32_t c : std::u32string(U"&-;<>\\|_ aZ09\u00E4\u00DF\u20AC\u0451\t")) {
        EXPECT_FALSE(IsDroppedNameChar(c)) << std::uint32_t(c);
    }
}

TEST(SeasonNames, TheDialogOffersANewOrTheOpenedSeasonsNames) {
    Season season;
    // With nothing read and no file name, a default name is offered for both, and the long name
    // follows the short one.
    const OfferedNames fresh = NamesToOffer(season, "");
    EXPECT_EQ(fresh.Names, (SeasonNames{"rFactor Season", "rFactor Season"}));
    EXPECT_TRUE(fresh.LongFollows);

    // From here on the season holds a source line, as one read from text does.
    season.Source.Lines = {{"Season = Cup", "\r\n"}};
    struct Case {
        std::string Short, Long, File;
        SeasonNames Offered;
        bool Follows;
    };
    // The offered short name comes from the file when there is one: "League 2007.aos" offers
    // "League 2007" although the season calls itself "Cup". The long name follows only if it
    // equals the offered short name, so in that case it stays "Cup" by itself.
    const std::vector<Case> cases = {
        {"Cup", "Cup", "C:\\rF\\rFm\\Cup.aos", {"Cup", "Cup"}, true},
        {"Cup", "Cup", "", {"Cup", "Cup"}, true}, // from a mod file
        {"Cup", "The Cup", "C:\\rF\\rFm\\Cup.aos", {"Cup", "The Cup"}, false},
        // A file named otherwise than its season: the long name is the season's own.
        {"Cup", "Cup", "C:\\rF\\rFm\\League 2007.aos", {"League 2007", "Cup"}, false},
    };
    for (const Case& c : cases) {
        season.ShortName = c.Short;
        season.LongName = c.Long;
        const OfferedNames offered = NamesToOffer(season, c.File);
        EXPECT_EQ(offered.Names, c.Offered) << c.File << " " << c.Long;
        EXPECT_EQ(offered.LongFollows, c.Follows) << c.File << " " << c.Long;
    }
}

TEST(SeasonNames, TheLongNameSavedIsTypedOrFollowsTheShortOne) {
    struct Case {
        std::string Short, TypedLong;
        bool Follows;
        std::string Saved;
    };
    // While the long name follows, the typed text is ignored, so "Old" gives "Cup". When it does
    // not follow, an empty or blank text falls back to the short name, and any other is saved as
    // typed, outer blanks included.
    const std::vector<Case> cases = {
        {"Cup", "Cup", true, "Cup"},          {"Cup", "Old", true, "Cup"},
        {"Cup", "The Cup", false, "The Cup"}, {"Cup", "", false, "Cup"},
        {"Cup", "   ", false, "Cup"},         {"Cup", " The Cup ", false, " The Cup "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LongNameToSave(c.Short, c.TypedLong, c.Follows), c.Saved) << c.TypedLong;
    }
}

TEST(SeasonNames, SaveProposesTheOpenedFilesOwnName) {
    // The season's name is used only when no file was opened. Otherwise the folder and the
    // extension are taken off, with either kind of slash, an extension in any case, or none at
    // all.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"", "Cup", "Cup"},
        {"C:\\rF\\rfm\\League 2007.aos", "Cup", "League 2007"},
        {"/home/u/rF/rFm/league.AOS", "Cup", "league"},
        {"rfm\\NoExtension", "Cup", "NoExtension"},
    };
    for (const auto& [opened, shortName, offered] : cases) {
        EXPECT_EQ(FileNameToOffer(opened, shortName), offered) << opened;
    }
}

TEST(SeasonOpening, TheSeasonsClassesComeOnlyWithItsOwnMod) {
    Season season;
    season.Mod = "open wheel";
    const Lines mods = {"Closed Wheel", "Open Wheel"};
    // The names differ in case and still match, giving the index in the list, 1. When the mod is
    // not in the list, the line is -1 and the season's classes are not taken.
    const ModOpening found = OpenSeasonMod(season, mods);
    EXPECT_EQ(found.ModLine, 1);
    EXPECT_TRUE(found.TakesClasses);
    season.Mod = "Gone Mod";
    const ModOpening missing = OpenSeasonMod(season, mods);
    EXPECT_EQ(missing.ModLine, -1);
    EXPECT_FALSE(missing.TakesClasses);
}

TEST(SeasonOpening, APaceCarIsFoundByItsFileOrLeftToTheMod) {
    const Lines cars = {"C:\\PaceCar\\A\\a_pc.veh", "C:\\PaceCar\\B\\b_pc.veh"};
    struct Case {
        std::string Name;
        bool HasLine;
        int Line;
        bool Missing, None;
    };
    const std::vector<Case> cases = {
        {"B_PC.veh", true, 1, false, false},
        {"", false, -1, false, false}, // no SafetyCar line: the mod's own pace car
        {"", true, -1, false, true},   // "SafetyCar = ": none
        {"gone.veh", true, -1, true, false},
    };
    for (const Case& c : cases) {
        Season season;
        season.PaceCar = c.Name;
        // An empty name alone is ambiguous, so the source line decides: NoLine leaves the choice
        // to the mod, while a line with an empty value means no pace car. The 5 merely stands for
        // a line that exists.
        season.Source.PaceCarLine = c.HasLine ? 5 : NoLine;
        const PaceCarOpening opening = OpenSeasonPaceCar(season, cars);
        EXPECT_EQ(opening.Line, c.Line) << c.Name;
        EXPECT_EQ(opening.Missing, c.Missing) << c.Name;
        EXPECT_EQ(opening.None, c.None) << c.Name;
    }
}

TEST(SeasonOpening, OneMessageNamesEachProblemAndCountsRounds) {
    const OpeningTexts texts = {"Mod %1 missing.", "Car %1 missing.", "1 track: %2",
                                "%1 tracks: %2"};
    // The brackets show what passes through this function: a mod or car name by itself, but the
    // missing tracks as one joined text, "<A, B>".
    const auto shown = [](std::string_view text) { return "<" + std::string(text) + ">"; };
    Season season;
    season.Mod = "Gone Mod";
    season.PaceCar = "gone.veh";
    SceneMatch tracks;
    tracks.Missing = {"A", "B"};
    tracks.MissingRounds = 3;
    // The number counts rounds and not names, so two missing tracks used in three rounds give "3
    // tracks". The count also picks between the singular and the plural text.
    EXPECT_EQ(OpeningMessage(season, {-1, false}, {-1, true, false}, tracks, texts, shown),
              "Mod <Gone Mod> missing.\nCar <gone.veh> missing.\n3 tracks: <A, B>");
    tracks.Missing = {"A"};
    tracks.MissingRounds = 1;
    EXPECT_EQ(OpeningMessage(season, {0, true}, {1, false}, tracks, texts, shown), "1 track: <A>");
    // A track missing twice is two rounds under one name.
    tracks.MissingRounds = 2;
    EXPECT_EQ(OpeningMessage(season, {0, true}, {1, false}, tracks, texts, shown), "2 tracks: <A>");
    EXPECT_EQ(OpeningMessage(season, {0, true}, {1, false}, {}, texts, shown), "");
    // A season that names no mod is not missing one.
    season.Mod.clear();
    EXPECT_EQ(OpeningMessage(season, {-1, false}, {1, false}, {}, texts, shown), "");
}

TEST(SeasonOpening, ASeasonWithoutPointsRacesWithItsModsAndStillWritesNone) {
    PointsTable mod;
    mod.Rows = {{"1", "10"}, {"2", "6 // two"}};
    Season season;
    season.Source.Lines = {{"x", ""}};
    // The table and the source's own list both receive the mod's texts, with the comment in "6 //
    // two" kept, so the two agree afterwards.
    TakeModPointsWhenNone(season, mod);
    ASSERT_EQ(season.Points.Rows.size(), 2u);
    EXPECT_EQ(season.Points.Rows[1].PointsText, "6 // two");
    EXPECT_EQ(season.Source.PlacePoints, (Lines{"10", "6 // two"}));
    // A season with its own block keeps its own points, even none.
    Season own;
    // A header line is enough to show that the season has a scoring block of its own. Its empty
    // points are then a choice to respect and not a gap to fill from the mod.
    own.Source.ScoringBlock.Header = 4;
    TakeModPointsWhenNone(own, mod);
    EXPECT_TRUE(own.Points.Rows.empty());
    EXPECT_TRUE(own.Source.PlacePoints.empty());
}

} // namespace

namespace {

TEST(ModChange, AFailedStepEmptiesItsOwnPartOnly) {
    using Parts = std::vector<WizardPart>;
    struct Case {
        ModChangeStep Step;
        bool Unreadable;
        Parts Emptied;
    };
    // Only for the points does it matter whether the file was unreadable. A failed list of pace
    // cars takes the choice with it, while a failed default car clears the choice and leaves the
    // list alone.
    const std::vector<Case> cases = {
        {ModChangeStep::Logo, false, {WizardPart::Logo}},
        {ModChangeStep::Logo, true, {WizardPart::Logo}},
        {ModChangeStep::PaceCars, true, {WizardPart::PaceCarList, WizardPart::PaceCarChoice}},
        {ModChangeStep::PaceCars, false, {WizardPart::PaceCarList, WizardPart::PaceCarChoice}},
        // A bad value keeps the places read before it; an unreadable mod file leaves none.
        {ModChangeStep::Points, false, {}},
        {ModChangeStep::Points, true, {WizardPart::Points}},
        {ModChangeStep::DefaultPaceCar, false, {WizardPart::PaceCarChoice}},
        {ModChangeStep::DefaultPaceCar, true, {WizardPart::PaceCarChoice}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartsEmptiedByFailure(c.Step, c.Unreadable), c.Emptied)
            << int(c.Step) << " " << c.Unreadable;
    }
}

} // namespace
