/*
 * Checks how the mod files of an rFactor installation are read: the names, filters and logos taken
 * from them, the order of the listing and what ends a scan. A test that needs files makes its own
 * Installation, writes them into the rFm folder and only then calls LoadModsOf or the function
 * tested, since the result reflects the folder at the time of the call. The ModScan that comes
 * back is compared list by list. Files are written below "rFm/" but expected below "rfm\", so the
 * folder has to be found in either spelling.
 */
#include "rfactor/mods.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "support/catalogscans.h"
#include "support/installation.h"
#include "support/systemfixtures.h"
#include "support/thrown.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The mods of a folder: file name and mod name of each file written, in the order written.
struct ListingCase {
    // Becomes part of the GoogleTest name through the lambda of the instantiation, so it must be
    // unique in the suite and hold no blanks or punctuation.
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Mods;
    Strings Names;
    Strings Files;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ListingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.Name;
}

class ModListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ModListing, NamesAndFilesInListingOrder) {
    Installation inst;
    for (const auto& [file, name] : GetParam().Mods) {
        inst.AddMod(file, Named(name));
    }
    const ModScan scan = LoadModsOf(inst);
    // Names and Files run in parallel. In the first case B.rfm is written before A.rfm, yet Alpha
    // and A.rfm must both stand at index 0, so the order of writing does not count.
    EXPECT_EQ(scan.Names, GetParam().Names);
    EXPECT_EQ(scan.Files, GetParam().Files);
    EXPECT_TRUE(scan.Problems.empty());
}

INSTANTIATE_TEST_SUITE_P(LoadMods, ModListing,
                         ::testing::Values(ListingCase{"ListsEveryModByItsNameInListingOrder",
                                                       {{"B.rfm", "Beta"}, {"A.rfm", "Alpha"}},
                                                       {"Alpha", "Beta"},
                                                       {"A.rfm", "B.rfm"}},
                                           ListingCase{"EqualNamesGiveEqualEntries",
                                                       {{"One.rfm", "Same"}, {"Two.rfm", "Same"}},
                                                       {"Same", "Same"},
                                                       {"One.rfm", "Two.rfm"}},
                                           ListingCase{"NoModFolderGivesNothing", {}, {}, {}}),
                         [](const ::testing::TestParamInfo<ListingCase>& info) {
                             return info.param.Name;
                         });

TEST(LoadMods, StockModFileWithLineFeeds) {
    Installation inst;
    Installation::ModFile mod = Named("All Tracks and Vehicles");
    // The name must also end at a bare line feed, with no carriage return before it.
    mod.LineEnd = "\n";
    // The upper-case extension still counts as a mod file, and the listing keeps the spelling the
    // file was written with.
    inst.AddMod("ALL.RFM", mod);
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, Strings{"All Tracks and Vehicles"});
    EXPECT_EQ(scan.Files, Strings{"ALL.RFM"});
}

TEST(LoadMods, DisplayNamesAsTheKeyReaderCutsThem) {
    struct Case {
        std::string Text;
        std::string Expected;
    };
    // The words are found in any case, and the value runs from "=" to "//". In the last row "OR:"
    // gives way to one blank, which with the blanks on either side makes three between Open and
    // Wheel; the blank before "//" goes too, while blanks at the end of a line without a note
    // stay.
    const Case cases[] = {
        // The first line that mentions the words counts, a comment included.
        {"// mod name follows\r\nMod Name = Real\r\n", ""},
        {"Mod Name = \"Quoted Mod\"\r\n", "\"Quoted Mod\""},
        {"MOD NAME = Loud\r\n", "Loud"},
        // No "=" or "//" is needed here: the whole line is the value.
        {"Mod Name list\r\nMod Name = Real\r\n", "Mod Name list"},
        {"Mod Name = Trailing   \r\n", "Trailing   "},
        {"Mod Name = Open OR: Wheel // note\r\n", "Open   Wheel"},
    };
    for (const Case& c : cases) {
        Installation inst;
        inst.Dir().WriteFile("rFm/Mod.rfm", c.Text);
        const ModScan scan = LoadModsOf(inst);
        EXPECT_EQ(scan.Names, Strings{c.Expected}) << c.Text;
        // An empty name is no problem as long as some line mentions the words. Only a file without
        // such a line ends the scan, as the NoModNameLine case of BadModFile shows.
        EXPECT_TRUE(scan.Problems.empty()) << c.Text;
    }
}

// A mod file the scan cannot take, between two that it can: the scan ends there, keeps the mod
// before it and names the file.
struct BadModCase {
    const char* Name;
    std::string Text; // of rFm/B.rfm
    // The text of such a case is a good mod, so that only the failed read can end the scan.
    bool Unreadable;
};

void PrintTo(const BadModCase& c, std::ostream* os) {
    *os << c.Name;
}

class BadModFile : public ::testing::TestWithParam<BadModCase> {};

TEST_P(BadModFile, EndsTheScanAndKeepsWhatCameBefore) {
    Installation inst;
    inst.AddMod("A.rfm", Named("Alpha"));
    inst.Dir().WriteFile("rFm/B.rfm", GetParam().Text);
    // Gamma is a good mod, so its absence from the result shows that the scan stops at B.rfm and
    // does not just skip it.
    inst.AddMod("C.rfm", Named("Gamma"));
    // Declared outside the branch so that it lives until the test ends. Inside, it would be
    // destroyed before LoadModsOf runs.
    std::optional<UnreadableFile> locked;
    if (GetParam().Unreadable) {
        locked.emplace(inst.Dir() / "rFm/B.rfm");
        // Where the file can be read all the same, the scan would go on to Beta and Gamma and the
        // expectations below would fail, so the case is skipped.
        if (ReadableAnyway(inst.Dir() / "rFm/B.rfm")) {
            GTEST_SKIP() << kReadableAnyway;
        }
    }
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, Strings{"Alpha"});
    EXPECT_EQ(scan.Files, Strings{"A.rfm"});
    EXPECT_EQ(scan.Problems, Strings{inst.RFactorPath() + "rfm\\B.rfm"});
}

INSTANTIATE_TEST_SUITE_P(
    LoadMods, BadModFile,
    ::testing::Values(BadModCase{"NoModNameLine", Installation::ModText({}), false},
                      BadModCase{"Empty", "", false},
                      BadModCase{"Unreadable", Installation::ModText(Named("Beta")), true}),
    [](const ::testing::TestParamInfo<BadModCase>& info) { return info.param.Name; });

TEST(LoadMods, OnlyModFilesAreListed) {
    Installation inst;
    inst.AddMod("F1.rfm", Named("Formula"));
    // Holds a valid name line, so a match on ".rfm" anywhere in the file name would show up as a
    // second mod called Backup.
    inst.Dir().WriteFile("rFm/F1.rfm.bak", "Mod Name = Backup\r\n");
    inst.Dir().WriteFile("rFm/F1.tga", "not read");
    inst.Dir().MakeFolder("rFm/Folder.rfm"); // a plain folder is not a file
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, Strings{"Formula"});
    EXPECT_EQ(scan.Files, Strings{"F1.rfm"});
}

TEST(ReadModName, FailsWhenTheFileIsMissingOrNamesNoMod) {
    Installation inst;
    inst.Dir().WriteFile("rFm/NoName.rfm", "Vehicle Filter = F1\r\n");
    EXPECT_THROW_MSG(ReadModName(inst.ProgramPath("rFm/Missing.rfm")), ReadError,
                     "\"" + ShownPath(inst.ProgramPath("rFm/Missing.rfm")) + "\"");
    // The file exists here, so the message must name the missing key as well as the path.
    EXPECT_THROW_MSG(ReadModName(inst.ProgramPath("rFm/NoName.rfm")), ReadError,
                     "\"" + ShownPath(inst.ProgramPath("rFm/NoName.rfm")) + "\"", "Mod Name");
}

TEST(ModFilePath, JoinsTheModFolderAndTheFileName) {
    EXPECT_EQ(ModFilePath("C:\\rFactor\\", "F1.rfm"), "C:\\rFactor\\rfm\\F1.rfm");
}

TEST(FindModLogo, PrefersTheShortLogo) {
    struct Case {
        Strings Logos;
        std::string ModFile;
        std::string Expected; // relative to the mod folder, empty for none
    };
    // The extension of the mod file is cut at its last dot: "my.mod.rfm" gives "my.mod", so
    // my.mod.tga is taken and my.tga ignored. A logo on disk as f1.TGA is found too, but the path
    // returned is built from the mod's spelling, F1.tga.
    const Case cases[] = {
        {{"F1.tga", "F1_logo.tga"}, "F1.rfm", "F1.tga"},
        {{"F1_logo.tga"}, "F1.rfm", "F1_logo.tga"},
        {{}, "F1.rfm", ""},
        {{"Other.tga"}, "F1.rfm", ""},
        {{"F1.tga"}, "F1", "F1.tga"},
        {{"my.mod.tga", "my.tga"}, "my.mod.rfm", "my.mod.tga"},
        {{"f1.TGA"}, "F1.rfm", "F1.tga"},
    };
    for (const Case& c : cases) {
        Installation inst;
        inst.AddMod(c.ModFile, Named("Mod"));
        for (const std::string& logo : c.Logos) {
            inst.Dir().WriteFile("rFm/" + logo, "TGA");
        }
        // No logo means an empty string, not the path of the mod folder, so the prefix is added
        // only to a name.
        const std::string expected =
            c.Expected.empty() ? "" : inst.RFactorPath() + "rfm\\" + c.Expected;
        EXPECT_EQ(FindModLogo(inst.RFactorPath(), c.ModFile), expected) << c.ModFile;
    }
}

TEST(LoadMods, EachModKeepsItsFirstFilterAndItsLogo) {
    Installation inst;
    inst.AddMod("ALL.rfm", Named("All Tracks and Vehicles"));
    inst.Dir().WriteFile("rFm/ALL_logo.tga", "logo");
    inst.Dir().WriteFile("rFm/Plain.rfm", "Mod Name = Plain\r\n");
    const ModScan scan = LoadModsOf(inst);
    // Stops the test here on a wrong count, as the indexing below would otherwise read past the
    // end.
    ASSERT_EQ(scan.Mods.size(), 2u);
    // The blank at the end belongs to the filter and must survive the reading.
    EXPECT_EQ(scan.Mods[0].Filter, "Rhez ZR Howston Hammer ");
    EXPECT_EQ(scan.Mods[0].LogoFile, inst.RFactorPath() + "rfm\\ALL_logo.tga");
    EXPECT_EQ(scan.Mods[1].Filter, "");
    EXPECT_EQ(scan.Mods[1].LogoFile, "");
}

TEST(JoinVehicleFilters, OneBlankBeforeEachTickedFilter) {
    Installation inst;
    Installation::ModFile f1 = Named("F1");
    f1.VehicleFilter = "F1";
    Installation::ModFile gt = Named("GT");
    // Read as "GT": the "OR:" and the note with the blanks around them are dropped.
    gt.VehicleFilter = "OR: GT // sports cars";
    inst.AddMod("F1.rfm", f1);
    inst.AddMod("GT.rfm", gt);
    inst.Dir().WriteFile("rFm/None.rfm", "Mod Name = None\r\n");
    const std::vector<Mod> mods = LoadModsOf(inst).Mods;
    ASSERT_EQ(mods.size(), 3u);

    struct Case {
        std::vector<bool> Ticked;
        std::string Expected;
    };
    // Each ticked mod adds a blank and its filter, even when the filter is empty: GT and None give
    // " GT ", None alone " ". The flags need not match the three mods in number; a fourth one adds
    // nothing, and an empty list ticks none.
    const Case cases[] = {
        {{false, false, false, false}, ""},     {{true, false, false, false}, " F1"},
        {{true, true, false, false}, " F1 GT"}, {{false, true, true, false}, " GT "},
        {{false, false, true, true}, " "},      {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinVehicleFilters(mods, c.Ticked), c.Expected);
    }
}

} // namespace
