#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"
#include "support/faulthook.h"

#include "support/catalogscans.h"
#include "support/faultsupport.h"
#include "support/installation.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Fails the operation with the error for exactly one native path.
FaultHook FailExactly(FileOperation operation, int error, std::string nativePath) {
    // Captures by value, because the hook is called long after this function has returned and its
    // parameters are gone.
    return [=](FileOperation asked, const std::string& path) {
        // The path is compared byte for byte, so a different case or separator would leave the
        // fault unused. That is why callers hand over the native spelling. A result of 0 lets the
        // operation go ahead.
        return asked == operation && path == nativePath ? error : 0;
    };
}

// --- The mod catalogue ---

class LoadModsFault : public ::testing::TestWithParam<FileReadFault> {};

// A mod file that fails to read ends the scan: A.rfm is listed, B.rfm becomes the one problem, and
// C.rfm is not listed although it could be read. The problem is spelled as the program names the
// folder, rfm, not as it stands on disk, rFm.
TEST_P(LoadModsFault, ProblemNamesTheFileAndTheModsBeforeItStay) {
    Installation inst;
    inst.AddMod("A.rfm", Named("Alpha"));
    inst.AddMod("B.rfm", Named("Beta"));
    inst.AddMod("C.rfm", Named("Gamma"));
    // Taken before the hook exists, to compare later: a failed scan must leave the file's content
    // as it was.
    const std::string before = inst.Dir().ReadFile("rFm/B.rfm");
    {
        // The enclosing block limits the life of the hook. Without it the scan at the end would
        // meet the same fault and stop at B.rfm again.
        ScopedFaultHook hook(FailExactly(GetParam().Operation, GetParam().Errno,
                                         MatchedPath(inst.Dir(), "rfm/B.rfm", "rFm/B.rfm")));
        const ModScan scan = LoadModsOf(inst);
        EXPECT_EQ(scan.Names, Strings{"Alpha"});
        EXPECT_EQ(scan.Files, Strings{"A.rfm"});
        EXPECT_EQ(scan.Problems, Strings{inst.RFactorPath() + "rfm\\B.rfm"});
    }
    EXPECT_EQ(inst.Dir().ReadFile("rFm/B.rfm"), before);
    const ModScan again = LoadModsOf(inst);
    EXPECT_EQ(again.Names, (Strings{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(again.Problems.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadModsFault, ::testing::ValuesIn(kFileReadFaults),
                         FileReadFaultName);

// A folder that fails to list looks just like an empty one: all three lists stay empty, so a
// caller cannot tell the two apart from the scan. TEST instead of TEST_P keeps this case out of
// the parameterised runs, which carry the prefix Faults/.
TEST(LoadModsFault, ModFolderThatCannotBeListedGivesNoModsAndNoProblem) {
    Installation inst;
    inst.AddMod("A.rfm", Named("Alpha"));
    {
        // Only the listing of the folder fails. A.rfm itself stays readable, so the empty result
        // comes from the listing alone.
        ScopedFaultHook hook(
            FailExactly(FileOperation::ListFolder, EACCES, MatchedPath(inst.Dir(), "rfm", "rFm")));
        const ModScan scan = LoadModsOf(inst);
        EXPECT_TRUE(scan.Names.empty());
        EXPECT_TRUE(scan.Files.empty());
        EXPECT_TRUE(scan.Problems.empty());
    }
    EXPECT_EQ(LoadModsOf(inst).Names, Strings{"Alpha"});
}

// --- The track catalogue ---

// Tracks A, B (with B/Sub inside it) and C, in that order.
class TrackInstallation : public ::testing::Test {
  protected:
    // The tests here that scan tracks write the config file first; those that scan only mods do
    // without it.
    void SetUp() override {
        inst.WriteConfigIni();
        inst.AddTrack("A/a.gdb", "Scene_A", "Event A", "Venue A");
        inst.AddTrack("B/b.gdb", "Scene_B", "Event B", "Venue B");
        // Lies below B, so that a fault at B also shows what becomes of the folders inside it.
        inst.AddTrack("B/Sub/sub.gdb", "Scene_Sub", "Event Sub", "Venue Sub");
        inst.AddTrack("C/c.gdb", "Scene_C", "Event C", "Venue C");
    }
    // Call this only when no hook is in force. The order matters too: a folder's own track comes
    // before those in its subfolders, so Scene_B stands ahead of Scene_Sub, and both ahead of
    // Scene_C.
    void ExpectEveryTrack() const {
        const TrackScan scan = LoadTracksOf(inst);
        EXPECT_EQ(scan.Scenes, (Strings{"Scene_A", "Scene_B", "Scene_Sub", "Scene_C"}));
        EXPECT_TRUE(scan.Problems.empty());
    }
    // Builds the path in the form the hook compares. The program spells these folders with the
    // same case as the disk, so the track faults need no MatchedPath, unlike those below rFm.
    std::string Native(const std::string& relative) const {
        return inst.Dir() / ("GameData/Locations/" + relative);
    }

    Installation inst;
};

// A listing fault is milder than a read fault: the scan skips B with all below it and still goes
// on to C, whereas an unreadable b.gdb ends the scan.
TEST_F(TrackInstallation, FolderThatCannotBeListedCountsAsEmpty) {
    {
        ScopedFaultHook hook(FailExactly(FileOperation::ListFolder, EACCES, Native("B")));
        const TrackScan scan = LoadTracksOf(inst);
        // Neither B's own track nor anything inside B is reached; no problem is reported.
        EXPECT_EQ(scan.Tracks, (Strings{"Event A, Venue A", "Event C, Venue C"}));
        EXPECT_EQ(scan.Scenes, (Strings{"Scene_A", "Scene_C"}));
        EXPECT_TRUE(scan.Problems.empty());
        EXPECT_EQ(scan.LocationsProblems, 0);
    }
    ExpectEveryTrack();
}

// The same rule at the root of the walk, here with EIO in place of EACCES: whichever of the two
// errors stops the listing, the folder counts as empty and no problem is reported.
TEST_F(TrackInstallation, LocationsFolderThatCannotBeListedGivesAnEmptyCatalogue) {
    {
        ScopedFaultHook hook(
            FailExactly(FileOperation::ListFolder, EIO, inst.Dir() / "GameData/Locations"));
        const TrackScan scan = LoadTracksOf(inst);
        EXPECT_TRUE(scan.Tracks.empty());
        EXPECT_TRUE(scan.Scenes.empty());
        EXPECT_TRUE(scan.Problems.empty());
    }
    ExpectEveryTrack();
}

class LoadTracksFault : public TrackInstallation,
                        public ::testing::WithParamInterface<FileReadFault> {};

// The scan ends at b.gdb, so Scene_Sub and Scene_C are missing although their files can be read.
// The fault is set on the native path with slashes, while the problem is reported with the
// program's backslashes.
TEST_P(LoadTracksFault, TrackFileThatCannotBeReadIsNamedAndTheTracksBeforeItStay) {
    const std::string before = inst.Dir().ReadFile("GameData/Locations/B/b.gdb");
    {
        ScopedFaultHook hook(
            FailExactly(GetParam().Operation, GetParam().Errno, Native("B/b.gdb")));
        const TrackScan scan = LoadTracksOf(inst);
        EXPECT_EQ(scan.Tracks, Strings{"Event A, Venue A"});
        EXPECT_EQ(scan.Scenes, Strings{"Scene_A"});
        EXPECT_EQ(scan.Problems, Strings{inst.RFactorPath() + "GameData\\Locations\\B\\b.gdb"});
    }
    EXPECT_EQ(inst.Dir().ReadFile("GameData/Locations/B/b.gdb"), before);
    ExpectEveryTrack();
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadTracksFault, ::testing::ValuesIn(kFileReadFaults),
                         FileReadFaultName);

// --- The steps of a mod change that read a file ---

// The stock pace car as the mod file's commented "VehiclesDir" line leads to it.
const char* const kPaceCarFile = "GAMEDATA\\VEHICLES\\PaceCar\\Hammer_PC\\Hammer_PC.veh";

// One call that reads a file during a mod change, paired with the file that is to fail. Run has to
// throw while the fault is in force and finish normally without it, given an installation with
// Open.rfm and the stock pace car.
struct ModChangeStep {
    const char* Name;
    // Differs from NamedFile in case and separators: rFm/Open.rfm on disk is rfm\Open.rfm to the
    // program. The hook is built from both, the expected message from NamedFile alone.
    const char* FaultedFile; // on disk, relative to the rFactor folder
    const char* NamedFile;   // as the program names it, relative to the rFactor folder
    // Takes the installation as an argument because the table is built before any test has made
    // one.
    std::function<void(const Installation&)> Run;
};

const ModChangeStep kModChangeSteps[] = {
    {"PaceCarsOfTheMod", "rFm/Open.rfm", "rfm\\Open.rfm",
     [](const Installation& inst) {
         LoadPaceCars(inst.RFactorPath(), ModFilePath(inst.RFactorPath(), "Open.rfm"));
     }},
    {"PaceCarVehicleFile", "GameData/Vehicles/PaceCar/Hammer_PC/Hammer_PC.veh", kPaceCarFile,
     [](const Installation& inst) {
         LoadPaceCars(inst.RFactorPath(), ModFilePath(inst.RFactorPath(), "Open.rfm"));
     }},
    {"DefaultPaceCarOfTheMod", "rFm/Open.rfm", "rfm\\Open.rfm",
     [](const Installation& inst) {
         PickDefaultPaceCar(ModFilePath(inst.RFactorPath(), "Open.rfm"),
                            {{inst.RFactorPath() + kPaceCarFile, "Hammer Pace Car"}});
     }},
};

struct ModChangeFault {
    ModChangeStep Step;
    FileReadFault Fault;
};

void PrintTo(const ModChangeFault& c, std::ostream* os) {
    *os << c.Step.Name << "_" << c.Fault.Name;
}

class ModChangeFaultTest : public ::testing::TestWithParam<ModChangeFault> {};

TEST_P(ModChangeFaultTest, ReadErrorReachesTheCallerNamingTheFile) {
    const ModChangeFault& c = GetParam();
    Installation inst;
    inst.AddMod("Open.rfm", Named("Open"));
    inst.AddStockPaceCar();
    {
        ScopedFaultHook hook(
            FailExactly(c.Fault.Operation, c.Fault.Errno,
                        MatchedPath(inst.Dir(), c.Step.NamedFile, c.Step.FaultedFile)));
        EXPECT_THROW_MSG(c.Step.Run(inst), ReadError,
                         "\"" + ShownPath(inst.RFactorPath() + c.Step.NamedFile) + "\"",
                         std::strerror(c.Fault.Errno));
    }
    EXPECT_NO_THROW(c.Step.Run(inst));
}

std::vector<ModChangeFault> ModChangeFaults() {
    std::vector<ModChangeFault> all;
    for (const ModChangeStep& step : kModChangeSteps) {
        for (const FileReadFault& fault : kFileReadFaults) {
            all.push_back({step, fault});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Faults, ModChangeFaultTest, ::testing::ValuesIn(ModChangeFaults()),
                         [](const auto& info) {
                             // Both parts are needed for a unique name, since each step occurs
                             // with two faults and each fault with four steps. The first case is
                             // VehicleFilterOfTheMod_OpenDenied.
                             return std::string(info.param.Step.Name) + "_" + info.param.Fault.Name;
                         });

// --- Large and binary files ---

TEST(LargeFiles, TrackFileOfTheLargestSizeIsListedWithItsSceneName) {
    Installation inst;
    inst.WriteConfigIni();
    inst.AddTrack("Big/big.gdb", "Big_Scene", "Big Event", "Big Venue");
    inst.AddTrack("Small/small.gdb", "Small_Scene", "Small Event", "Small Venue");
    // The rest of the file is a hole of zero bytes; the first NUL ends the text.
    fs::resize_file(inst.Dir() / "GameData/Locations/Big/big.gdb", MaxDefinitionFileBytes);
    const TrackScan scan = LoadTracksOf(inst);
    EXPECT_EQ(scan.Tracks, (Strings{"Big Event, Big Venue", "Small Event, Small Venue"}));
    EXPECT_EQ(scan.Scenes, (Strings{"Big_Scene", "Small_Scene"}));
    EXPECT_TRUE(scan.Problems.empty());
}

// For each letter X: the mod X.rfm named "Mod X" and the track X/x.gdb of scene "Scene_X",
// "Event X, Venue X".
void AddModsAndTracks(Installation& inst, std::initializer_list<char> letters) {
    inst.WriteConfigIni();
    for (const char letter : letters) {
        const std::string upper(1, letter);
        const std::string lower(1, char(letter - 'A' + 'a'));
        inst.AddMod(upper + ".rfm", Named("Mod " + upper));
        inst.AddTrack(upper + "/" + lower + ".gdb", "Scene_" + upper, "Event " + upper,
                      "Venue " + upper);
    }
}

// A definition file larger than any such file (one byte over the limit, a sparse 5 GiB) is a file
// that cannot be read: reported, never read, and the files before it stay listed.
TEST(LargeFiles, DefinitionFilesOverTheLimitAreReadProblemsAndNeverRead) {
    for (std::uintmax_t size :
         {std::uintmax_t(MaxDefinitionFileBytes) + 1, std::uintmax_t(5) << 30}) {
        Installation inst;
        AddModsAndTracks(inst, {'A', 'B'});
        fs::resize_file(inst.Dir() / "rFm/B.rfm", size);
        fs::resize_file(inst.Dir() / "GameData/Locations/B/b.gdb", size);
        int bigReads = 0;
        const ScopedFaultHook hook([&](FileOperation operation, const std::string& path) {
            const bool big = path.ends_with("B.rfm") || path.ends_with("b.gdb");
            bigReads += operation == FileOperation::Read && big ? 1 : 0;
            return 0;
        });
        const ModScan mods = LoadModsOf(inst);
        EXPECT_EQ(mods.Names, Strings{"Mod A"}) << size;
        EXPECT_EQ(mods.Problems, Strings{inst.RFactorPath() + "rfm\\B.rfm"}) << size;
        const TrackScan tracks = LoadTracksOf(inst);
        EXPECT_EQ(tracks.Scenes, Strings{"Scene_A"}) << size;
        EXPECT_EQ(tracks.Problems, Strings{inst.RFactorPath() + "GameData\\Locations\\B\\b.gdb"})
            << size;
        EXPECT_THROW_MSG(ReadKeyValue(inst.RFactorPath() + "rfm\\B.rfm", "SafetyCar", true, true),
                         FileTooLargeError, "larger than 8 MiB")
            << size;
        EXPECT_EQ(bigReads, 0) << size;
    }
}

TEST(LargeFiles, ModFileWithALineOf4MiB) {
    Installation inst;
    const std::string filter(4 << 20, 'F');
    Installation::ModFile mod = Named("Long Filter");
    mod.VehicleFilter = filter;
    inst.AddMod("A.rfm", mod);
    // The name at the very end of a line of 4 MiB without a line end.
    inst.Dir().WriteFile("rFm/B.rfm", std::string(4 << 20, 'x') + " Mod Name = Late");
    // A line of 4 MiB that never names the mod.
    inst.Dir().WriteFile("rFm/C.rfm", std::string(4 << 20, 'x') + "\r\nMod Version = 1\r\n");
    inst.AddMod("D.rfm", Named("Never Listed"));

    const ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, (Strings{"Long Filter", "Late"}));
    EXPECT_EQ(scan.Problems, Strings{inst.RFactorPath() + "rfm\\C.rfm"});
    EXPECT_EQ(scan.Mods.at(0).Filter, filter);
}

TEST(BinaryFiles, BinaryModFileIsAReadProblem) {
    Installation inst;
    inst.AddMod("A.rfm", Named("Alpha"));
    const std::string line = OneBinaryLine(1 << 20, 7);
    const std::string bytes = BinaryBytes(1 << 20, 8);
    ASSERT_FALSE(ContainsIgnoreCaseAZ(line, "mod name"));
    ASSERT_FALSE(ContainsIgnoreCaseAZ(bytes, "mod name"));
    inst.Dir().WriteFile("rFm/B.rfm", line);
    inst.Dir().WriteFile("rFm/C.rfm", bytes);

    ModScan scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, Strings{"Alpha"});
    EXPECT_EQ(scan.Problems, Strings{inst.RFactorPath() + "rfm\\B.rfm"});

    inst.Dir().WriteFile("rFm/B.rfm", Installation::ModText(Named("Beta")));
    scan = LoadModsOf(inst);
    EXPECT_EQ(scan.Names, (Strings{"Alpha", "Beta"}));
    EXPECT_EQ(scan.Problems, Strings{inst.RFactorPath() + "rfm\\C.rfm"});

    // The steps of a mod change find nothing in it and fall back as the rules say.
    inst.AddStockPaceCar();
    const std::vector<PaceCar> paceCars =
        LoadPaceCars(inst.RFactorPath(), ModFilePath(inst.RFactorPath(), "C.rfm"));
    ASSERT_EQ(paceCars.size(), 1u);
    EXPECT_EQ(paceCars[0].Name, "Hammer Pace Car");
    EXPECT_EQ(PickDefaultPaceCar(ModFilePath(inst.RFactorPath(), "C.rfm"), paceCars), 0);
}

TEST(BinaryFiles, BinaryTrackFileIsListedWithNoNameAndTheBytesBeforeTheNulAsScene) {
    Installation inst;
    inst.WriteConfigIni();
    const std::string scene = OneBinaryLine(4096, 11);
    // Only the part before the NUL needs this check, because the text ends there and the bytes
    // after it are never searched.
    ASSERT_FALSE(ContainsIgnoreCaseAZ(scene, "eventname"));
    ASSERT_FALSE(ContainsIgnoreCaseAZ(scene, "venuename"));
    inst.Dir().WriteFile("GameData/Locations/A/a.gdb",
                         scene + std::string(1, '\0') + BinaryBytes(1 << 20, 12));
    inst.AddTrack("B/b.gdb", "Scene_B", "Event B", "Venue B");
    const TrackScan scan = LoadTracksOf(inst);
    // An entry is the event, a comma with a blank, and the venue, so two empty names leave just
    // the separator. Unlike a mod without a name, such a track stays in the list and does not end
    // the scan.
    EXPECT_EQ(scan.Tracks, (Strings{", ", "Event B, Venue B"}));
    EXPECT_EQ(scan.Scenes, (Strings{scene, "Scene_B"}));
    EXPECT_TRUE(scan.Problems.empty());
}

TEST(BinaryFiles, BinaryVehicleFileGivesAPaceCarWithoutAName) {
    Installation inst;
    inst.AddMod("Open.rfm", Named("Open"));
    const std::string bytes = BinaryBytes(1 << 20, 13);
    ASSERT_FALSE(ContainsIgnoreCaseAZ(bytes, "fullteamname"));
    const std::string vehicle = "GameData/Vehicles/PaceCar/Hammer_PC/Hammer_PC.veh";
    inst.Dir().WriteFile(vehicle, bytes);
    const std::vector<PaceCar> paceCars =
        LoadPaceCars(inst.RFactorPath(), ModFilePath(inst.RFactorPath(), "Open.rfm"));
    ASSERT_EQ(paceCars.size(), 1u);
    EXPECT_EQ(paceCars[0].Name, "");
    EXPECT_EQ(paceCars[0].File, inst.RFactorPath() + kPaceCarFile);
}

// A FIFO or a device where a definition file is expected: the scans neither hang nor read
// without end. The guard ends the test program, should they ever hang.
TEST(BinaryFiles, FifosAndDevicesAreNoFilesToTheScans) {
    Installation inst;
    AddModsAndTracks(inst, {'A', 'C'});
    inst.Dir().MakeFolder("GameData/Locations/B");
    if (!MakeFifoAndEndlessDevice(inst.Dir() / "rFm/B.rfm",
                                  inst.Dir() / "GameData/Locations/B/b.gdb")) {
        GTEST_SKIP() << kNoFifos;
    }
    const HangGuard guard(60);
    // A mod file that cannot be read ends the mod scan there.
    const ModScan mods = LoadModsOf(inst);
    EXPECT_EQ(mods.Names, Strings{"Mod A"});
    EXPECT_EQ(mods.Problems, Strings{inst.RFactorPath() + "rfm\\B.rfm"});
    // A track file that is no file is a track file that cannot be read: reported, and the
    // track scan ends there as at any unreadable track file, with no phantom track.
    const TrackScan tracks = LoadTracksOf(inst);
    EXPECT_EQ(tracks.Tracks, Strings{"Event A, Venue A"});
    EXPECT_EQ(tracks.Scenes, Strings{"Scene_A"});
    EXPECT_EQ(tracks.Problems, Strings{inst.RFactorPath() + "GameData\\Locations\\B\\b.gdb"});
}

// A FIFO or a device as a pace car's vehicle file is a vehicle file that cannot be read, as the
// mod change reports it, never a nameless pace car.
TEST(BinaryFiles, FifoAndDeviceVehicleFilesAreUnreadableNotNamelessPaceCars) {
    Installation inst;
    inst.AddMod("Open.rfm", Named("Open"));
    const std::string common = inst.Dir() / "GameData/Vehicles/PaceCar/";
    inst.Dir().MakeFolder("GameData/Vehicles/PaceCar/Fifo");
    inst.Dir().MakeFolder("GameData/Vehicles/PaceCar/Zero");
    if (!MakeFifoAndEndlessDevice(common + "Fifo/Fifo.veh", common + "Zero/Zero.veh")) {
        GTEST_SKIP() << kNoFifos;
    }
    const HangGuard guard(60);
    const std::string modFile = ModFilePath(inst.RFactorPath(), "Open.rfm");
    EXPECT_THROW_MSG(LoadPaceCars(inst.RFactorPath(), modFile), ReadError,
                     "Fifo.veh\": it is not a plain file");
    fs::remove(common + "Fifo/Fifo.veh");
    inst.Dir().WriteFile("GameData/Vehicles/PaceCar/Fifo/Fifo.veh", "FullTeamName=\"Fifo\"\r\n");
    EXPECT_THROW_MSG(LoadPaceCars(inst.RFactorPath(), modFile), ReadError,
                     "Zero.veh\": it is not a plain file");
}

// --- Deep trees and link cycles ---

TEST(FolderTrees, TreeOf200LevelsIsWalkedToTheDeepestTrack) {
    Installation inst;
    inst.WriteConfigIni();
    std::string relative;
    for (int level = 0; level < 200; ++level) {
        // Grows to level0/level1/ and so on up to level199/, each folder inside the one before it.
        relative += "level" + std::to_string(level) + "/";
    }
    inst.AddTrack(relative + "deep.gdb", "Deep_Scene", "Deep Event", "Deep Venue");
    inst.AddTrack("Top/top.gdb", "Top_Scene", "Top Event", "Top Venue");

    Strings folders;
    // The last flag chooses the form of the entries: true gives full paths ending in a backslash,
    // as here, and false gives bare names, as in the link test below.
    ListFolders(inst.RFactorPath() + "GameData\\Locations\\", folders, true, true);
    // 200 nested levels and the folder Top make 201.
    ASSERT_EQ(folders.size(), 201u);
    std::string deepest = relative;
    for (char& c : deepest) {
        if (c == '/') {
            c = '\\';
        }
    }
    // The walk goes down before it goes across: level0 to level199 take the indexes 0 to 199 and
    // Top comes last at 200, although "T" is a smaller byte than "l".
    EXPECT_EQ(folders[199], inst.RFactorPath() + "GameData\\Locations\\" + deepest);

    const TrackScan scan = LoadTracksOf(inst);
    EXPECT_EQ(scan.Scenes, (Strings{"Deep_Scene", "Top_Scene"}));
    EXPECT_TRUE(scan.Problems.empty());
}

// A track folder whose path is longer than the system takes (4096 bytes on Linux): the walk
// cannot list it, and says so once, naming the first such folder; the tracks beside it stay.
TEST(FolderTrees, AFolderDeeperThanThePathLimitIsReportedOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows working folder cannot be that deep to build the tree, and the "
                    "long form of a path lists such folders";
#endif
    Installation inst;
    inst.WriteConfigIni();
    // Made one level at a time from inside the last, since the whole path is too long to name.
    const fs::path before = fs::current_path();
    fs::create_directories(inst.Dir() / "GameData/Locations");
    fs::current_path(inst.Dir() / "GameData/Locations");
    int levels = 0;
    for (int level = 0, length = 0; length < 5000; ++level, ++levels) {
        const std::string name(60, char('a' + level % 26));
        fs::create_directory(name);
        fs::current_path(name);
        length += int(name.size()) + 1;
    }
    std::ofstream("deep.gdb") << "Deep_Scene\r\n{\r\nEventName=Deep\r\nVenueName=Down\r\n";
    fs::current_path(before);
    inst.AddTrack("Top/top.gdb", "Top_Scene", "Top Event", "Top Venue");
    const TrackScan scan = LoadTracksOf(inst);
    // Either the system lists it all the same, or it is said once and the others stay.
    if (scan.Scenes != (Strings{"Deep_Scene", "Top_Scene"})) {
        EXPECT_EQ(scan.Scenes, Strings{"Top_Scene"});
        ASSERT_EQ(scan.Problems.size(), 1u);
        EXPECT_GE(NativePath(scan.Problems[0]).size(), LongestNativePath()) << scan.Problems[0];
    }
    // Taken down the way it was made: a path that long cannot be removed by its name.
    fs::current_path(inst.Dir() / "GameData/Locations");
    std::vector<std::string> names;
    for (int level = 0; level < levels; ++level) {
        names.emplace_back(60, char('a' + level % 26));
        fs::current_path(names.back());
    }
    fs::remove("deep.gdb");
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        fs::current_path("..");
        fs::remove(*name);
    }
    fs::current_path(before);
}

// The guard against cycles looks at the current branch, not at the whole walk. A folder may
// therefore turn up again on another branch, but never below itself.
TEST(FolderTrees, LinkCyclesEndAndEachRealFolderIsWalkedOncePerBranch) {
    Installation inst;
    inst.WriteConfigIni();
    inst.AddTrack("A/a.gdb", "Scene_A", "Event A", "Venue A");
    inst.AddTrack("B/b.gdb", "Scene_B", "Event B", "Venue B");
    const std::string locations = inst.Dir() / "GameData/Locations/";
    if (!MakeFolderLink("..", locations + "A/up") ||    // back to Locations
        !MakeFolderLink(".", locations + "A/self") ||   // to itself
        !MakeFolderLink("../A", locations + "B/toA") || // across to A
        !MakeFolderLink("../B", locations + "A/toB")) { // and back to B
        GTEST_SKIP() << kNoLinks;
    }

    Strings folders;
    ListFolders(inst.RFactorPath() + "GameData\\Locations\\", folders, true, false);
    // A, then B through A's link, then B's link to A is on the branch already; B on its own
    // branch, then A through B's link, whose link to B is on the branch.
    EXPECT_EQ(folders, (Strings{"A", "toB", "B", "toA"}));

    const TrackScan scan = LoadTracksOf(inst);
    // A's own track, B's through A/toB, then B's own and A's through B/toA. Each track is thus
    // listed twice, while the links up and self add nothing because they lead to folders already
    // on the branch.
    EXPECT_EQ(scan.Scenes, (Strings{"Scene_A", "Scene_B", "Scene_B", "Scene_A"}));
    EXPECT_TRUE(scan.Problems.empty());
}

} // namespace
