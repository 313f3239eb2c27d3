// Names found in an installation that the path rules cannot take as they stand: each is either
// reached with its own data or passed over, and none stops a scan or is read as another file.

#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/mods.h"
#include "support/catalogscans.h"
#include "support/codepagescope.h"
#include "support/installation.h"
#include "support/systemfixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Installation::ModFile ModWithFilter(std::string name, std::string filter) {
    Installation::ModFile mod = Named(std::move(name));
    mod.VehicleFilter = std::move(filter);
    return mod;
}

// Names that only POSIX systems can hold: a "\\" or ":" in a name, names stored as code page
// bytes.
class InstallationNames : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "names on Windows hold no \\ or : and are UTF-16 text, never code page "
                        "bytes";
#endif
    }
    Installation inst;
};

TEST_F(InstallationNames, ModFilesNamedWithSeparatorsOrDriveMarksArePassedOver) {
    inst.AddMod("A.rfm", Named("Alpha"));
    inst.AddMod("b\\c.rfm", Named("Backslash"));            // sorts before the mods after it
    inst.AddMod("old:F1.rfm", ModWithFilter("Old", "OLD")); // its file part would be F1.rfm
    inst.AddMod("F1.rfm", ModWithFilter("Formula", "NEW"));
    inst.AddMod("Z.rfm", Named("Zed"));
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, (Strings{"Alpha", "Formula", "Zed"}));
    EXPECT_EQ(scan.Files, (Strings{"A.rfm", "F1.rfm", "Z.rfm"}));
    EXPECT_TRUE(scan.Problems.empty());
    EXPECT_EQ(scan.Mods.at(1).Filter, "NEW");
}

TEST(InstallationLinks, LinksThatLeadNowhereArePassedOver) {
    Installation inst;
    inst.AddMod("Beta.rfm", Named("Beta"));
    inst.AddMod("Gamma.rfm", Named("Gamma"));
    // An editor's lock file: a link to a name that is no file. It sorts first.
    if (!MakeFileLink("user@host.4242:1700000000", inst.Dir() / "rFm/.#Beta.rfm") ||
        !MakeFileLink("gone", inst.Dir() / "rFm/Lost.rfm")) {
        GTEST_SKIP() << kNoLinks;
    }
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, (Strings{"Beta", "Gamma"}));
    EXPECT_TRUE(scan.Problems.empty());

    // A link to a track folder that is gone gives no track; the others stay.
    inst.WriteConfigIni();
    inst.AddTrack("Mills/mills.gdb", "Mills_Scene", "Mills", "Raceway");
    ASSERT_TRUE(MakeFolderLink("../Gone", inst.Dir() / "GameData/Locations/Away"));
    ASSERT_TRUE(MakeFileLink("gone.gdb", inst.Dir() / "GameData/Locations/Mills/a.gdb"));
    const TrackScan tracks = LoadTracksOf(inst);
    EXPECT_EQ(tracks.Scenes, Strings{"Mills_Scene"});
    EXPECT_TRUE(tracks.Problems.empty());
}

TEST_F(InstallationNames, NamesStoredAsCodePageBytesAreReachedWithTheirOwnData) {
    const ScopedCodePage codePage(1252);
    // "Été.rfm" and a venue "Köln" written as code page 1252 bytes, not UTF-8.
    const std::string modFile = "\xC9t\xE9.rfm";
    const Installation::ModFile mod = ModWithFilter("\xC9t\xE9 Cup", "SUMMER");
    inst.Dir().WriteFile("rFm/" + modFile, Installation::ModText(mod) + "Marker = own data\r\n");
    inst.AddMod("A.rfm", Named("Alpha"));
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, (Strings{"Alpha", "\xC9t\xE9 Cup"}));
    EXPECT_EQ(scan.Files, (Strings{"A.rfm", modFile}));
    EXPECT_EQ(scan.Mods.at(1).Filter, "SUMMER");
    EXPECT_EQ(ReadKeyValue(ModFilePath(inst.RFactorPath(), modFile), "Marker", true, true),
              "own data");

    inst.WriteConfigIni();
    inst.AddTrack("K\xF6ln/K\xF6ln_Ring/ring.gdb", "Koeln_Scene", "K\xF6ln Ring", "Park");
    const TrackScan tracks = LoadTracksOf(inst);
    EXPECT_EQ(tracks.Tracks, Strings{"K\xF6ln Ring, Park"});
    EXPECT_EQ(tracks.Scenes, Strings{"Koeln_Scene"});
    EXPECT_TRUE(tracks.Problems.empty());
}

TEST_F(InstallationNames, ANameInCodePageBytesBesideTheSameNameInUtf8IsPassedOver) {
    const ScopedCodePage codePage(1252);
    inst.AddMod("\xC9t\xE9.rfm", ModWithFilter("Bytes", "BYTES"));
    inst.AddMod("\xC3\x89t\xC3\xA9.rfm", ModWithFilter("Unicode", "UTF8"));
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, Strings{"Unicode"});
    EXPECT_EQ(scan.Files, Strings{"\xC9t\xE9.rfm"});
    EXPECT_EQ(scan.Mods.at(0).Filter, "UTF8");
}

TEST_F(InstallationNames, TrackFoldersNamedWithSeparatorsArePassedOverNotReadTwice) {
    inst.WriteConfigIni();
    inst.AddTrack("x/y/real.gdb", "Real_Scene", "Real", "Venue");
    // "x\y" would be read as x/y; "c:d" ends in "d" for the file-name rules.
    inst.AddTrack("x\\y/other.gdb", "Other_Scene", "Other", "Venue");
    inst.AddTrack("c:d/cd.gdb", "CD_Scene", "CD", "Venue");
    const TrackScan scan = LoadTracksOf(inst);
    EXPECT_EQ(scan.Scenes, Strings{"Real_Scene"});
    EXPECT_TRUE(scan.Problems.empty());

    Strings folders;
    ListFolders(inst.RFactorPath() + "GameData\\Locations\\", folders, true, false);
    EXPECT_EQ(folders, (Strings{"x", "y"}));
}

TEST_F(InstallationNames, NamesInTheActiveCodePageAreReachedWhetherStoredAsItsBytesOrInUtf8) {
    // "Kubok" in Cyrillic: once as code page 1251 bytes, once in UTF-8.
    inst.AddMod("\xCA\xF3\xE1\xEE\xEA.rfm", ModWithFilter("\xCA\xF3\xE1\xEE\xEA", "BYTES"));
    inst.AddMod("\xD0\x9B\xD0\xB8\xD0\xB3\xD0\xB0.rfm", ModWithFilter("Liga", "UTF8"));
    inst.AddMod("A.rfm", Named("Alpha"));
    {
        const ScopedCodePage codePage(1251);
        const ModScan scan = LoadModsOf(inst);
        EXPECT_EQ(scan.Names, (Strings{"Alpha", "\xCA\xF3\xE1\xEE\xEA", "Liga"}));
        ASSERT_EQ(scan.Files,
                  (Strings{"A.rfm", "\xCA\xF3\xE1\xEE\xEA.rfm", "\xCB\xE8\xE3\xE0.rfm"}));
        EXPECT_EQ(scan.Mods[1].Filter, "BYTES");
        EXPECT_EQ(scan.Mods[2].Filter, "UTF8");
        EXPECT_TRUE(scan.Problems.empty());
    }
    {
        // In code page 1252 the bytes are other letters, still the file's own name; the UTF-8
        // name holds letters 1252 cannot express and is passed over.
        const ScopedCodePage codePage(1252);
        const ModScan scan = LoadModsOf(inst);
        EXPECT_EQ(scan.Files, (Strings{"A.rfm", "\xCA\xF3\xE1\xEE\xEA.rfm"}));
        EXPECT_EQ(scan.Mods[1].Filter, "BYTES");
        EXPECT_TRUE(scan.Problems.empty());
    }
}

TEST(LoadMods, TemporaryFilesOfKilledSavesAreNoMods) {
    Installation inst;
    inst.AddMod("F1.rfm", Named("Formula"));
    inst.AddMod(".calendora.4242-1.tmp", Named("Half"));
    inst.AddMod(".F1.rfm.4242-1.tmp", Named("Older half"));
    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, Strings{"Formula"});
}

} // namespace
