// check: a season against the sample installation, whole and with each kind of part missing.
#include "clirun.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// The kept Touring season (all of the sample's tracks), with texts replaced.
std::string TouringWith(std::initializer_list<std::pair<std::string, std::string>> changes) {
    // The bytes are taken as they are, with their CR LF line ends, because kOtherTrack searches
    // for one.
    std::string text = ReadBytes(FsPath(BesideTests("data/seasons/Touring.aos")));
    for (const auto& [from, to] : changes) {
        // Only the first occurrence is replaced, in the text as the earlier changes left it.
        // EXPECT_NE reports a text not found but goes on, so the if is needed: replace at npos
        // would throw. ASSERT_NE cannot be used in a function that returns a value.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

const std::pair<std::string, std::string> kOtherMod{"RFM = Touring Cup", "RFM = Rally Cup"};
const std::pair<std::string, std::string> kOtherPaceCar{"SafetyCar = Falcon_PC.veh",
                                                        "SafetyCar = Nope_PC.veh"};
// The line end ties the match to the end of the scene's line. The new line carries a comment,
// which must not show up in the name reported.
const std::pair<std::string, std::string> kOtherTrack{"Dunmore_Hill\r\n",
                                                      "Nowhere_Ring // gone\r\n"};

// Season is the whole text of the file to check, not its name.
struct CheckCase {
    const char* What;
    std::string Season;
    int Exit;
    std::vector<std::string> Says;
};

TEST(CliCheck, TellsEachKindOfMissingPart) {
    // The last case holds its three lines in one string, so their order counts as well: mod, pace
    // car, round.
    const CheckCase cases[] = {
        {"complete",
         TouringWith({}),
         ExitDone,
         {"Nothing is missing for \"Touring\": its mod, its pace car and its 13 rounds are "
          "installed.\n"}},
        {"mod", TouringWith({kOtherMod}), ExitMissing, {"Missing mod: Rally Cup\n"}},
        {"pace car",
         TouringWith({kOtherPaceCar}),
         ExitMissing,
         {"Missing pace car: Nope_PC.veh\n"}},
        {"round", TouringWith({kOtherTrack}), ExitMissing, {"Missing round 3: Nowhere_Ring\n"}},
        // Without the mod the pace car is looked for among rFactor's common ones.
        {"all three",
         TouringWith({kOtherMod, kOtherPaceCar, kOtherTrack}),
         ExitMissing,
         {"Missing mod: Rally Cup\nMissing pace car: Nope_PC.veh\nMissing round 3: "
          "Nowhere_Ring\n"}},
    };
    for (const CheckCase& c : cases) {
        CliRun run;
        // The file is called Check.aos, yet the complete case expects "Touring": the name told
        // comes from the season's text.
        run.install.WriteFile("rFm/Check.aos", c.Season);
        EXPECT_EQ(run.Run({"check", run.install / "rFm/Check.aos"}), c.Exit) << c.What;
        for (const std::string& says : c.Says) {
            EXPECT_NE(run.Out().find(says), std::string::npos) << c.What << ": " << run.Out();
        }
        // A missing part is a finding, told on standard output with ExitMissing; the error text
        // stays empty.
        EXPECT_EQ(run.Err(), "") << c.What;
    }
}

TEST(CliCheck, GivesItsFindingsAsJson) {
    CliRun run;
    // The mod is left as it is, so the JSON has to show one installed part beside the missing
    // ones.
    run.install.WriteFile("rFm/Check.aos", TouringWith({kOtherPaceCar, kOtherTrack}));
    ASSERT_EQ(run.Run({"check", run.install / "rFm/Check.aos", "--json"}), ExitMissing);
    const Json found = Json::parse(run.Out());
    EXPECT_EQ(found["season"], "Touring");
    EXPECT_EQ(found["complete"], false);
    EXPECT_EQ(found["mod"], (Json{{"name", "Touring Cup"}, {"installed", true}}));
    EXPECT_EQ(found["paceCar"], (Json{{"file", "Nope_PC.veh"}, {"installed", false}}));
    // All rounds are counted, the missing one included.
    EXPECT_EQ(found["rounds"], 13);
    // The extra pair of braces makes this an array with one object in it; the values above are
    // plain objects.
    EXPECT_EQ(found["missingRounds"], (Json{{{"round", 3}, {"scene", "Nowhere_Ring"}}}));
}

TEST(CliCheck, ABadSeasonFileEndsWithExitTwo) {
    struct BadCase {
        const char* What;
        std::vector<std::string> Words;
        const char* Says;
    };
    // One run serves all cases, as Run clears Out and Err first. It has to stand before the cases,
    // whose paths are built from its folder.
    CliRun run;
    run.install.WriteFile("rFm/Notes.aos", "nothing of a season\r\n");
    // The first 300 bytes are enough to be taken for a season, so the message differs from the one
    // for Notes.aos.
    run.install.WriteFile("rFm/Cut.aos", TouringWith({}).substr(0, 300));
    // Neither a.aos nor b.aos is written here; the expected message is about the number of files
    // all the same.
    const BadCase cases[] = {
        {"no season", {"check", run.install / "rFm/Notes.aos"}, "is not a season file"},
        {"cut short", {"check", run.install / "rFm/Cut.aos"}, "is cut short"},
        {"missing", {"check", run.install / "rFm/Gone.aos"}, "Gone.aos"},
        {"no file named", {"check"}, "Give one season file"},
        {"two files", {"check", "a.aos", "b.aos"}, "Give one season file"},
    };
    for (const BadCase& c : cases) {
        EXPECT_EQ(run.Run(c.Words), ExitBadInput) << c.What;
        EXPECT_NE(run.Err().find(c.Says), std::string::npos) << c.What << ": " << run.Err();
        EXPECT_EQ(run.Out(), "") << c.What;
    }
}

} // namespace
