/*
 * Runs the listing commands, the help and refused command lines over a copied sample installation,
 * and compares the exit code and the captured text. Each CliRun has folders of its own, so a
 * changed settings.ini does not reach the next test. Where the output is parsed afterwards, the
 * exit code is checked with ASSERT_EQ, since Json::parse throws on text that is not JSON. The
 * expected names, counts and order come from the sample, so a mod or track added there changes
 * them here.
 */
#include "clirun.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

TEST(CliMods, ListsTheModsOfTheStoredFolder) {
    CliRun run;
    EXPECT_EQ(run.Run({"mods"}), ExitDone);
    // The whole text is compared, so the tabs, the order and the last line end count.
    EXPECT_EQ(run.Out(), "All Tracks and Vehicles\tAllCars.rfm\nGT Masters\tGTM.rfm\n"
                         "Open Wheel 2000\tOW2000.rfm\nTouring Cup\tTouring.rfm\n");
    EXPECT_EQ(run.Err(), "");
}

TEST(CliMods, ListsThemAsJson) {
    CliRun run;
    // The folder given is the one settings.ini already names, so the same four mods are expected.
    ASSERT_EQ(run.Run({"mods", "--json", "--rfactor", run.install.ProgramPath()}), ExitDone);
    const Json mods = Json::parse(run.Out())["mods"];
    ASSERT_EQ(mods.size(), 4u);
    // An extra key would fail this too, and the blank after GTM belongs to the value. Json keeps
    // its keys sorted, so the order in the output can only be seen with the ordered_json below.
    EXPECT_EQ(mods[1], (Json{{"name", "GT Masters"}, {"file", "GTM.rfm"}, {"classes", "GTM "}}));
    // Keys in the order the README gives.
    EXPECT_EQ(nlohmann::ordered_json::parse(run.Out())["mods"][1].begin().key(), "name");
}

TEST(CliPaceCars, MarksTheModsOwnPaceCar) {
    CliRun run;
    // The mod is given in small letters and comes back in its own spelling.
    ASSERT_EQ(run.Run({"pacecars", "--mod", "touring cup", "--json"}), ExitDone);
    const Json mods = Json::parse(run.Out())["mods"];
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0]["mod"], "Touring Cup");
    // The check inside the loop would pass if no car were marked; the count catches none as well
    // as two.
    int defaults = 0;
    for (const Json& car : mods[0]["paceCars"]) {
        if (car["default"].get<bool>()) {
            ++defaults;
            EXPECT_NE(car["file"].get<std::string>().find("Falcon_PC.veh"), std::string::npos);
        }
    }
    EXPECT_EQ(defaults, 1);
}

TEST(CliPaceCars, ListsEveryModWithoutOne) {
    CliRun run;
    ASSERT_EQ(run.Run({"pacecars"}), ExitDone);
    // Position 0 means that the output starts with this heading. The line ends around the next
    // heading show that it has a line to itself.
    EXPECT_EQ(run.Out().find("All Tracks and Vehicles\n"), 0u);
    EXPECT_NE(run.Out().find("\nTouring Cup\n"), std::string::npos);
    EXPECT_NE(run.Out().find("\n* "), std::string::npos);
}

// Words are the arguments after the program's name; Says is a part of the expected error text and
// also labels a failure.
struct UsageCase {
    std::vector<std::string> Words;
    const char* Says;
};

TEST(CliUsage, BadCommandLinesEndWithExitTwoAndSayWhy) {
    // The case given twice mixes "--rfactor a" with "--rfactor=b", so both spellings have to count
    // as the same option.
    const UsageCase cases[] = {
        {{}, "Usage: calendora-cli COMMAND"},
        {{"list"}, "Unknown command \"list\""},
        {{"mods", "--colour"}, "Unknown option \"--colour\""},
        {{"mods", "--rfactor"}, "The option --rfactor needs a value"},
        {{"mods", "--json=yes"}, "The option --json takes no value"},
        {{"mods", "--rfactor", "a", "--rfactor=b"}, "The option --rfactor is given twice"},
        {{"pacecars", "--mod", "Nothing"}, "The mod \"Nothing\" is not installed"},
    };
    for (const UsageCase& c : cases) {
        CliRun run;
        EXPECT_EQ(run.Run(c.Words), ExitBadInput) << c.Says;
        EXPECT_NE(run.Err().find(c.Says), std::string::npos) << run.Err();
        EXPECT_EQ(run.Out(), "") << c.Says;
    }
}

TEST(CliUsage, WithoutAStoredFolderAsksForOne) {
    CliRun run;
    // Replaces the settings.ini from CliRun's constructor by one without rfpath. The copied
    // installation is still there, but nothing names it.
    run.app.WriteFile("settings.ini", "[vexo]\r\nlang=English\r\n");
    EXPECT_EQ(run.Run({"mods"}), ExitBadInput);
    EXPECT_NE(run.Err().find("settings.ini\": give one with --rfactor DIR"), std::string::npos)
        << run.Err();
}

TEST(CliUsage, EachCommandHasItsHelp) {
    // Some of these commands need further words, such as check its season file; --help has to be
    // answered before they are asked for.
    for (const char* command : {"tracks", "mods", "pacecars", "check", "new", "export"}) {
        CliRun run;
        EXPECT_EQ(run.Run({command, "--help"}), ExitDone) << command;
        EXPECT_EQ(run.Out().find("Usage: calendora-cli " + std::string(command)), 0u) << run.Out();
    }
    CliRun run;
    EXPECT_EQ(run.Run({"--help"}), ExitDone);
    EXPECT_NE(run.Out().find("export"), std::string::npos);
}

} // namespace

namespace {

TEST(CliTracks, ListsTheCatalogueWithEachTracksFacts) {
    CliRun run;
    ASSERT_EQ(run.Run({"tracks"}), ExitDone) << run.Err();
    // Takes the first line with its line end. Without a line end, npos + 1 wraps to 0 and an empty
    // text is compared.
    EXPECT_EQ(run.Out().substr(0, run.Out().find('\n') + 1),
              "Seabright Harbour Sprint, Seabright Harbour Front\tSeabright_Harbour\t"
              "Addons\\Community\\Seabright\\Seabright_Harbour\\\tSeabright\t1.98 km\t20 laps\n");
    EXPECT_NE(run.Out().find("\nMills Long Circuit, Mills Raceway\tMills_Long\t"),
              std::string::npos);
}

TEST(CliTracks, GivesThemAsJson) {
    CliRun run;
    ASSERT_EQ(run.Run({"tracks", "--json"}), ExitDone) << run.Err();
    const Json tracks = Json::parse(run.Out())["tracks"];
    // Index 2 is the third track of the catalogue, the same scene that is round 3 of the kept
    // Touring season.
    ASSERT_EQ(tracks.size(), 13u);
    const Json& dunmore = tracks[2];
    EXPECT_EQ(dunmore["name"], "Dunmore Hillclimb, Dunmore Estate");
    EXPECT_EQ(dunmore["eventName"], "Dunmore Hillclimb");
    EXPECT_EQ(dunmore["venueName"], "Dunmore Estate");
    EXPECT_EQ(dunmore["scene"], "Dunmore_Hill");
    EXPECT_EQ(dunmore["location"], "Dunmore");
    // The length comes twice: as text with two decimals and as a plain number.
    EXPECT_EQ(dunmore["length"], "1.80 km");
    EXPECT_EQ(dunmore["lengthKm"], 1.8);
    EXPECT_EQ(dunmore["raceLaps"], 20);
}

} // namespace
