// The track catalogue that the one-pass walk gives, against the catalogue of the plain rules: every
// folder below the locations folder listed one level at a time in pre-order, its first track
// file, and the names of each read with the key reader, one file after the other.
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/tracks.h"

#include "generate_installation.h"
#include "platform/filesystem.h"
#include "support/catalogscans.h"
#include "support/installation.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

void FoldersBelow(const std::string& folder, Strings& folders) {
    Strings level;
    ListFolders(folder, level, false, true);
    for (const std::string& sub : level) {
        folders.push_back(sub);
        FoldersBelow(sub, folders);
    }
}

TrackScan ByTheRules(const std::string& rfactorPath) {
    TrackScan scan;
    Strings folders;
    FoldersBelow(LocationsFolder(rfactorPath, {}), folders);
    for (const std::string& folder : folders) {
        const std::string file = FindFirstGdb(folder);
        if (file.empty()) {
            continue;
        }
        scan.Tracks.push_back(ReadKeyValue(file, "EventName", true, true) + ", " +
                              ReadKeyValue(file, "VenueName", true, true));
        scan.Scenes.push_back(ReadFirstLine(file));
    }
    return scan;
}

TrackScan ByTheWalk(const std::string& rfactorPath) {
    return LoadTracksAt(rfactorPath);
}

void ExpectSameCatalogue(const std::string& rfactorPath, std::size_t leastTracks) {
    const TrackScan walked = ByTheWalk(rfactorPath);
    const TrackScan listed = ByTheRules(rfactorPath);
    EXPECT_TRUE(walked.Problems.empty());
    EXPECT_EQ(walked.LocationsProblems, 0);
    EXPECT_GE(walked.Tracks.size(), leastTracks);
    EXPECT_EQ(walked.Tracks, listed.Tracks);
    EXPECT_EQ(walked.Scenes, listed.Scenes);
}

TEST(TrackWalk, GivesTheSampleCatalogueOfThePlainRules) {
    const std::optional<std::string> sample = ProgramPathOf(ExecutableNativeFolder() + "sample");
    ASSERT_TRUE(sample.has_value());
    ExpectSameCatalogue(*sample + "\\", 3);
}

// Nested track folders, several track files in one folder, hidden folders, a file named like a
// track folder, names told apart by case only, a link into another branch and mixed line ends.
TEST(TrackWalk, GivesTheCatalogueOfThePlainRulesOverAMixedTree) {
    Installation inst;
    inst.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long Course", "Mills");
    inst.AddTrack("Mills/Mills_Long/Pit/Pit.gdb", "Pit", "Pit Lane", "Mills", "\n");
    inst.AddTrack("Mills/mills_short/b.gdb", "B", "Second", "Mills");
    inst.AddTrack("Mills/mills_short/A.GDB", "A", "First", "Mills");
    inst.AddTrack("Mills/Mills_Short/c.gdb", "C", "Other case", "Mills");
    inst.AddTrack(".hidden/Copy/copy.gdb", "Copy", "Copy", "Hidden");
    inst.AddTrack("Zeta/Z.gdb", "  Zeta  ", "\"Quoted\"", "Zeta");
    inst.AddTrack("Alpha/Deep/Deeper/Deepest/d.gdb", "D", "Deep", "Alpha");
    inst.Dir().MakeFolder("GameData/Locations/Empty/Nothing");
    inst.Dir().WriteFile("GameData/Locations/Alpha/notes.gdb.txt", "x");
    // Where links cannot be made, the rest of the tree still counts.
    (void)MakeFolderLink(inst.Dir() / "GameData/Locations/Mills/Mills_Long",
                         inst.Dir() / "GameData/Locations/Zeta/Linked");
    // Eight on a system that tells case apart and makes links; five where neither holds.
    ExpectSameCatalogue(inst.RFactorPath(), 5);
}

TEST(TrackWalk, GivesTheCatalogueOfThePlainRulesOverAGeneratedInstallation) {
    TempDir dir;
    InstallationOptions options;
    options.ModCount = 2;
    options.TrackCount = 300;
    options.PaceCarCount = 2;
    const GeneratedInstallation generated = GenerateInstallation(FsPath(dir / "rFactor"), options);
    const std::optional<std::string> root = ProgramPathOf(dir / "rFactor");
    ASSERT_TRUE(root.has_value());
    ExpectSameCatalogue(*root + "\\", std::size_t(generated.Tracks));
}

} // namespace
