// export: a season file's calendar over the sample installation's tracks and their facts.
#include "clirun.h"

#include <fstream>

namespace {

// The kept Touring season: all thirteen tracks of the sample, in catalogue order.
struct ExportRun : CliRun {
    ExportRun() {
        // CliRun's constructor has finished by now, so the season goes into the installation
        // already copied.
        install.WriteFile("rFm/Touring.aos",
                          ReadBytes(FsPath(BesideTests("data/seasons/Touring.aos"))));
    }
    // Builds an export call with the start and zone always set and the format left to the caller.
    // The default start is a Sunday one week before the clocks go forward in Berlin, so rounds 1
    // and 2 lie on either side of the change.
    std::vector<std::string> Words(std::initializer_list<std::string> more,
                                   const std::string& start = "2027-03-21T19:00",
                                   const std::string& zone = "Europe/Berlin") {
        std::vector<std::string> words = {
            "export", install / "rFm/Touring.aos", "--start", start, "--zone", zone};
        // The start and zone are parameters because a second --start among these words would give
        // the option twice.
        words.insert(words.end(), more);
        return words;
    }
    // The CSV record of the round (0: the header), without its line end.
    std::string Record(int round) const {
        // Skips one line end for the header and one for each earlier round: for round 2 it passes
        // two and reads up to the third. The round must not go beyond the one after the last,
        // where npos + 2 would wrap to 1.
        std::size_t at = 0;
        for (int line = 0; line < round; ++line) {
            at = Out().find("\r\n", at) + 2;
        }
        return Out().substr(at, Out().find("\r\n", at) - at);
    }
};

TEST(CliExport, LaysTheRoundsOnDatesWithTheTracksFacts) {
    ExportRun run;
    ASSERT_EQ(run.Run(run.Words({"--format", "csv"})), ExitDone) << run.Err();
    // After the round come the local date, time and zone, the start in UTC, then event, venue,
    // location, kilometres, laps and scene. Berlin is one hour ahead on this day, so 19:00 is
    // 18:00 UTC.
    EXPECT_EQ(run.Record(1), "1,2027-03-21,19:00,Europe/Berlin,2027-03-21T18:00:00Z,"
                             "Seabright Harbour Sprint,Seabright Harbour Front,Seabright,1.98,20,"
                             "Seabright_Harbour");
    // The clocks went forward in between: the same local time, an hour earlier in UTC.
    EXPECT_EQ(run.Record(2), "2,2027-03-28,19:00,Europe/Berlin,2027-03-28T17:00:00Z,"
                             "Seabright Street Race,Seabright Harbour Front,Seabright,3.33,20,"
                             "Seabright_Street");
    // The event's comment is not part of its name.
    EXPECT_EQ(run.Record(3), "3,2027-04-04,19:00,Europe/Berlin,2027-04-04T17:00:00Z,"
                             "Dunmore Hillclimb,Dunmore Estate,Dunmore,1.8,20,Dunmore_Hill");
    // The header and thirteen rounds end with fourteen line ends, so record 14 starts at the end
    // of the text and is empty. A further round would show here.
    EXPECT_EQ(run.Record(14), "");
    EXPECT_EQ(run.Err(), "");
}

TEST(CliExport, GivesLapsForADistanceAndRoundsEveryNDays) {
    ExportRun run;
    ASSERT_EQ(run.Run(run.Words({"--format", "csv", "--distance", "100", "--every", "14"})),
              ExitDone)
        << run.Err();
    // Fourteen days after 21 March is 4 April. 100 km over 3.33 km is 30.03 laps, which is rounded
    // up to 31 so that the distance is reached.
    EXPECT_EQ(run.Record(2), "2,2027-04-04,19:00,Europe/Berlin,2027-04-04T17:00:00Z,"
                             "Seabright Street Race,Seabright Harbour Front,Seabright,3.33,31,"
                             "Seabright_Street");
}

TEST(CliExport, WritesTheFileGivenAndEveryFormat) {
    for (const char* format : {"text", "bbcode", "markdown", "csv", "ics", "html"}) {
        ExportRun run;
        ASSERT_EQ(run.Run(run.Words({"--format", format})), ExitDone) << format << run.Err();
        // A copy is needed: Out gives a reference, and the second Run clears the text behind it.
        const std::string printed = run.Out();
        // Keeps the comparison below from passing with two empty texts.
        EXPECT_NE(printed.find("Mills"), std::string::npos) << format;
        ASSERT_EQ(run.Run(run.Words({"--format", format, "--output", run.app / "out"})), ExitDone)
            << format << run.Err();
        EXPECT_EQ(run.Out(), "") << format;
        EXPECT_EQ(run.app.ReadFile("out"), printed) << format;
    }
}

TEST(CliExport, KeepsARoundWhoseTrackIsNotInstalled) {
    ExportRun run;
    std::string season = ReadBytes(FsPath(BesideTests("data/seasons/Touring.aos")));
    // Both scene names have 12 characters. The scene stands third in the season, hence round 3
    // below.
    season.replace(season.find("Dunmore_Hill"), 12, "Nowhere_Ring");
    run.install.WriteFile("rFm/Touring.aos", season);
    ASSERT_EQ(run.Run(run.Words({"--format", "csv"})), ExitDone) << run.Err();
    // Event, venue, location, length and laps are unknown and stay empty, five fields between six
    // commas; the date and the scene are kept.
    EXPECT_EQ(run.Record(3), "3,2027-04-04,19:00,Europe/Berlin,2027-04-04T17:00:00Z,,,,,,"
                             "Nowhere_Ring");
    // The export still ends with ExitDone, so this line is a notice and not a refusal.
    EXPECT_EQ(run.Err(), "Round 3: the scene \"Nowhere_Ring\" is not installed\n");
}

struct BadCase {
    const char* What;
    // The list does not own its words. They live as long as the case only because the braces in
    // the array below initialise it directly; a case copied out of that array would outlive them.
    std::initializer_list<std::string> More;
    const char* Says;
    const char* Start = "2027-03-21T19:00";
    const char* Zone = "Europe/Berlin";
};

TEST(CliExport, RefusesBadOptionsWithExitTwo) {
    // Start comes before Zone in the struct, so the unknown zone has to repeat the usual start to
    // reach the last member.
    const BadCase cases[] = {
        {"no format", {}, "The option --format takes one of text, bbcode"},
        {"unknown format", {"--format", "pdf"}, ", not \"pdf\""},
        {"unknown zone",
         {"--format", "csv"},
         "Unknown time zone \"Europe/Atlantis\"",
         "2027-03-21T19:00",
         "Europe/Atlantis"},
        {"no date", {"--format", "csv"}, "\"21.03.2027\" is no date", "21.03.2027"},
        {"every 0 days", {"--format", "csv", "--every", "0"}, "--every takes a number from 1"},
        {"a distance of words",
         {"--format", "csv", "--distance", "far"},
         "--distance takes a number"},
    };
    for (const BadCase& c : cases) {
        ExportRun run;
        // Start and zone go in with every case, so a case without its own differs from a good call
        // only in its further words.
        EXPECT_EQ(run.Run(run.Words(c.More, c.Start, c.Zone)), ExitBadInput) << c.What;
        EXPECT_NE(run.Err().find(c.Says), std::string::npos) << c.What << ": " << run.Err();
        EXPECT_EQ(run.Out(), "") << c.What;
    }
}

} // namespace
