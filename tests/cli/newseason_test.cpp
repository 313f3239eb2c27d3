// new: the season written from a list of scenes is the wizard's, byte for byte, and what the
// window refuses is refused with its message.
#include "clirun.h"

#include "season/seasonreader.h"

namespace {

// The scene lines of a kept season, one a line, as a league keeps its list.
std::string ScenesOf(const std::string& kept) {
    // The program's own reader takes the scenes out, so their order is the one the kept season
    // has, repeats included.
    const Season season = ReadSeasonFile(BesideTests("data/seasons/" + kept));
    std::string list;
    for (const std::string& scene : season.Source.Scenes) {
        list += scene + "\n";
    }
    return list;
}

// "new" for the mod and name with the scenes from standard input, and the further words.
std::vector<std::string> NewFromInput(const char* mod, const char* name,
                                      const std::vector<std::string>& more = {}) {
    // "-" as the value of --tracks stands for standard input, which a test fills through CliRun's
    // Input before it calls Run.
    std::vector<std::string> words = {"new", "--mod", mod, "--name", name, "--tracks", "-"};
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

struct WizardCase {
    const char* Season; // the kept file's name without ".aos", and the name given
    const char* Mod;
    std::vector<std::string> More; // further options
};

TEST(CliNew, WritesTheWizardsSeasonByteForByte) {
    // The name given has to be the kept season's own: it names the file and is also written into
    // it, so another name would break the comparison of the bytes.
    const WizardCase cases[] = {
        {"Touring", "Touring Cup", {}},
        {"Chosen Order", "GT Masters", {}},
        {"Loaded Points", "Open Wheel 2000", {"--points", "points/Top 10 (25-18-15).points"}},
    };
    for (const WizardCase& c : cases) {
        SCOPED_TRACE(c.Season);
        CliRun run;
        // The kept season supplies the scenes and is also the expected result. What the test adds
        // is that everything around the scenes comes out the same.
        run.app.WriteFile("rounds.txt", ScenesOf(std::string(c.Season) + ".aos"));
        std::vector<std::string> words = {
            "new", "--mod", c.Mod, "--name", c.Season, "--tracks", run.app / "rounds.txt"};
        // More alternates option and value, so the odd places hold values: "--points" at 0 stays
        // as it is, and the path at 1 is put under this run's program folder. An option whose
        // value is not a path would not fit in here.
        for (std::size_t i = 0; i < c.More.size(); ++i) {
            words.push_back(i % 2 == 1 ? run.app / c.More[i] : c.More[i]);
        }
        ASSERT_EQ(run.Run(words), ExitDone) << run.Err();
        const std::string file = std::string(c.Season) + ".aos";
        EXPECT_EQ(run.install.ReadFile("rFm/" + file),
                  ReadBytes(FsPath(BesideTests("data/seasons/" + file))));
        // The path of the file written, one line (its folder spelled as given on Windows, as
        // found on Linux).
        ASSERT_EQ(run.Out().back(), '\n');
        // The last character, the line end checked above, is cut off; equivalent then asks whether
        // both paths lead to the same file, whatever their spelling.
        EXPECT_TRUE(std::filesystem::equivalent(FsPath(run.Out().substr(0, run.Out().size() - 1)),
                                                FsPath(run.install / ("rFm/" + file))))
            << run.Out();
    }
}

TEST(CliNew, ReadsTheScenesFromStandardInput) {
    CliRun run;
    // Empty lines and lines of blanks are passed over, and the CR is not part of a scene's name,
    // so four lines give two scenes.
    run.Input = "Mills_Long\r\n\r\n  \r\nKestrel_Ring\r\n";
    ASSERT_EQ(run.Run(NewFromInput("GT Masters", "Two")), ExitDone) << run.Err();
    const Season season = ReadSeasonFile(run.install / "rFm/Two.aos");
    EXPECT_EQ(season.Source.Scenes, (std::vector<std::string>{"Mills_Long", "Kestrel_Ring"}));
    // No pace car was asked for, so this is the one chosen for the mod.
    EXPECT_EQ(season.PaceCar, "GTM_Safety.veh");
}

TEST(CliNew, TakesThePaceCarByItsNameOrFile) {
    // The first is the car's name in small letters, the second its file; the season has to hold
    // the file in both cases.
    for (const char* given : {"comet course car", "Comet_Safety.veh"}) {
        CliRun run;
        run.Input = "Dunmore_Hill\n";
        ASSERT_EQ(run.Run(NewFromInput("All Tracks and Vehicles", "Comet", {"--pace-car", given})),
                  ExitDone)
            << given << ": " << run.Err();
        EXPECT_EQ(ReadSeasonFile(run.install / "rFm/Comet.aos").PaceCar, "Comet_Safety.veh");
    }
}

// Input is kept apart from Words, which only say "-" for the tracks.
struct RefusalCase {
    const char* What;
    std::vector<std::string> Words;
    std::string Input;
    std::string Says;
};

TEST(CliNew, RefusesWhatTheWindowRefusesWithItsMessage) {
    // The name "Twenty Characters Cup" has 21 characters. In the case of several tracks
    // Nowhere_Ring is listed twice: the count of 3 includes the repeat, while the message names
    // each scene once. The last case spells out its words because NewFromInput always adds
    // --tracks.
    const RefusalCase cases[] = {
        {"a name no file can have", NewFromInput("GT Masters", "Cup?"), "Mills_Long\n",
         "\"Cup?\" cannot be used as a file name: "},
        {"a name over 19 characters", NewFromInput("GT Masters", "Twenty Characters Cup"),
         "Mills_Long\n", "longer than 19 characters"},
        {"a track not installed", NewFromInput("GT Masters", "Cup"), "Mills_Long\nNowhere_Ring\n",
         "1 track of this season is not installed: Nowhere_Ring\n"},
        {"tracks not installed", NewFromInput("GT Masters", "Cup"),
         "Nowhere_Ring\nMills_Long\nNowhere_Ring\nLost\n",
         "3 tracks of this season are not installed: Nowhere_Ring, Lost\n"},
        {"a mod not installed", NewFromInput("Rally Cup", "Cup"), "Mills_Long\n",
         "The mod \"Rally Cup\" is not installed"},
        {"a pace car not there", NewFromInput("GT Masters", "Cup", {"--pace-car", "Bus"}),
         "Mills_Long\n", "The pace car \"Bus\" is not among the mod's pace cars"},
        {"no tracks option",
         {"new", "--mod", "GT Masters", "--name", "Cup"},
         "",
         "The option --tracks is needed"},
    };
    for (const RefusalCase& c : cases) {
        CliRun run;
        run.Input = c.Input;
        EXPECT_EQ(run.Run(c.Words), ExitBadInput) << c.What;
        EXPECT_NE(run.Err().find(c.Says), std::string::npos) << c.What << ": " << run.Err();
        // The refusal has to come before anything is written, so the cases named Cup leave no
        // season behind.
        EXPECT_FALSE(run.install.Exists("rFm/Cup.aos")) << c.What;
    }
}

TEST(CliNew, LeavesAnExistingSeasonAlone) {
    CliRun run;
    // The content is no season at all: that the file exists is enough for the refusal, and its
    // bytes must stay.
    run.install.WriteFile("rFm/Cup.aos", "kept");
    run.Input = "Mills_Long\n";
    EXPECT_EQ(run.Run(NewFromInput("GT Masters", "Cup")), ExitBadInput);
    EXPECT_NE(run.Err().find("exists; it is not replaced"), std::string::npos) << run.Err();
    EXPECT_EQ(run.install.ReadFile("rFm/Cup.aos"), "kept");
}

TEST(CliNew, SavesALongNameWhenToldTo) {
    CliRun run;
    run.Input = "Mills_Long\n";
    // The same 21 characters are refused above without --long-name.
    ASSERT_EQ(run.Run(NewFromInput("GT Masters", "Twenty Characters Cup", {"--long-name"})),
              ExitDone)
        << run.Err();
    // Finding the season under this path shows that the file's name is not shortened; ShortName
    // has to hold it in full too.
    EXPECT_EQ(ReadSeasonFile(run.install / "rFm/Twenty Characters Cup.aos").ShortName,
              "Twenty Characters Cup");
}

} // namespace
