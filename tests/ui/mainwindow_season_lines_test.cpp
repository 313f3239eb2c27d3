// Seasons written by hand and taken from mod files, opened over the sample installation and saved
// again through the windows: every track is found, every line stays, a change touches its lines.

#include "mainwindow_fixture.h"
#include "samplerun.h"

#include "platform/textfile.h"
#include "season/seasonreader.h"

#include <QAction>
#include <QListWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A season as league administrators write them, after the stock mod files' own blocks: a long
// name, opponents, a rule override, career keys, comments, blank lines, odd spacing, scene names
// in another letter case, a comment on a scene line and a repeated track.
const std::string handWritten =
    "// Sunday league, written by hand\r\n"
    "RFM = Open Wheel 2000\r\n"
    "\r\n"
    "Season = Sunday2007  // can't be more than 19 characters (put full name below)\r\n"
    "{\r\n"
    "  FullSeasonName = Sunday League of the Open Wheel Drivers 2007\r\n"
    "  Vehicle Filter = OR: OW2000 \r\n"
    "  SafetyCar   =   Hammer_PC.veh\r\n"
    "  Min Championship Opponents = 5\r\n"
    "  Max Opponents = 19\r\n"
    "  RacePitKPH = 80.0 // slower in the pits\r\n"
    "  MinExperience = 0\r\n"
    "  EntryFee = 1000\r\n"
    "  BaseCreditMult = 1.5\r\n"
    "\tSeasonScoringInfo\r\n"
    "  {\r\n"
    "    FirstPlace = 10\r\n"
    "    SecondPlace = 6   // as the mod has it\r\n"
    "    PolePosition = 1\r\n"
    "  }\r\n"
    "  SceneOrder\r\n"
    "  {\r\n"
    "    MILLS_LONG  // opener\r\n"
    "    hillcrest_modern\r\n"
    "    Riverside_GP\r\n"
    "\r\n"
    "    // the finale twice\r\n"
    "    Dunmore_Hill\r\n"
    "    dunmore_hill\t\r\n"
    "  }\r\n"
    "}\r\n";

// The tests compare whole files with texts spelled out line by line, so a change in spacing, line
// ends or order shows up as a difference. Names given to Path and Bytes are relative to the rFm
// folder of the sample installation.
class SeasonLines : public SampleTest {
  protected:
    void SetUp() override { StartOverSample("English by Vexo"); }

    std::string Path(const std::string& name) const { return install.ProgramPath("rFm/" + name); }
    std::string Bytes(const std::string& name) const {
        return install.Dir().ReadFile("rFm/" + name);
    }
    // Gives the titles of the tracks, not the scene names that the season file holds, so a test
    // can see whether a scene name was matched to an installed track.
    std::vector<std::string> Chosen() { return Main().View().State.ChosenTracks; }

    // Saves under the name the dialog offers, answering Yes to the replace question.
    QString SaveAsOffered() {
        QString offered;
        SeasonNameDialog& dialog = *seasonName;
        // The answer is set up before the click because offered is read as soon as the click
        // returns; the dialog has to be filled in and closed by then. The lambda captures by
        // reference, so it may run only while this method is active.
        ModalAnswer answer([&](QWidget*) {
            offered = Find<QLineEdit>(dialog, "NameEdit")->text();
            Find<QPushButton>(dialog, "SaveButton")->click();
        });
        // An assignment, not an append: a Yes that no question took, as when the file is new, does
        // not pile up for the next save.
        prompts.YesNoAnswers = {true};
        Find<QPushButton>(Main(), "SaveSeasonButton")->click();
        EXPECT_TRUE(answer.Answered());
        return offered;
    }
};

TEST_F(SeasonLines, AHandWrittenSeasonOpensWithEveryTrackAndSavesEveryLine) {
    install.Dir().WriteFile("rFm/Sunday.aos", handWritten);
    Main().OpenSeasonFile(Path("Sunday.aos"));
    // The index in the failure text is evaluated only when the check fails, and then the list has
    // a first message.
    EXPECT_TRUE(prompts.Messages.empty()) << prompts.Messages[0].Text.toStdString();
    // Scene names are matched without regard to letter case, trailing blanks or a comment on the
    // line: "MILLS_LONG  // opener" finds Mills Long Circuit, and "dunmore_hill" with a tab after
    // it finds the hillclimb. The repeated track stays twice, in its place.
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"Mills Long Circuit, Mills Raceway",
                                                  "Hillcrest Modern, Hillcrest Circuit",
                                                  "Riverside Grand Prix, Riverside Park",
                                                  "Dunmore Hillclimb, Dunmore Estate",
                                                  "Dunmore Hillclimb, Dunmore Estate"}));
    EXPECT_EQ(Find<QComboBox>(Main(), "ModList")->currentText(), "Open Wheel 2000");

    // Saved unchanged: the file's own name is offered and only the program's line is new.
    EXPECT_EQ(SaveAsOffered(), "Sunday");
    // The scene lines keep their own letter case, comments and blank line here; they are written
    // anew only once the list of tracks differs, as below.
    EXPECT_EQ(Bytes("Sunday.aos"), ProgramFirstLine() + "\r\n" + handWritten);

    // One track more: only the scene order differs, each track in the installation's spelling.
    ShowChosenTracks();
    Find<QTabBar>(Main(), "TrackTabs")->setCurrentIndex(0);
    ChooseTracks({"Kestrel Ring, Kestrel Motorpark"});
    SaveAsOffered();
    // One program line, although this is the second save: the line of the first save is replaced,
    // not stacked.
    std::string expected = ProgramFirstLine() + "\r\n" + handWritten;
    // Seven lines, of which five name a track. A changed order is written as a fresh list, so the
    // blank line and the comments among them go, while the braces and the lines outside the list
    // stay.
    const std::string scenes = "    MILLS_LONG  // opener\r\n"
                               "    hillcrest_modern\r\n"
                               "    Riverside_GP\r\n"
                               "\r\n"
                               "    // the finale twice\r\n"
                               "    Dunmore_Hill\r\n"
                               "    dunmore_hill\t\r\n";
    // The text in scenes has to match handWritten to the byte: if find gives npos, replace throws
    // std::out_of_range and the test ends there.
    expected.replace(expected.find(scenes), scenes.size(),
                     "    Mills_Long\r\n"
                     "    Hillcrest_Modern\r\n"
                     "    RIVERSIDE_GP\r\n"
                     "    Dunmore_Hill\r\n"
                     "    Dunmore_Hill\r\n"
                     "    Kestrel_Ring\r\n");
    EXPECT_EQ(Bytes("Sunday.aos"), expected);
}

TEST_F(SeasonLines, OtherNamesRewriteOnlyTheSeasonLine) {
    install.Dir().WriteFile("rFm/Sunday.aos", handWritten);
    Main().OpenSeasonFile(Path("Sunday.aos"));
    // Monday.aos does not exist yet, so no answer to a replace question is queued here. The new
    // name goes to the file name and the Season line; FullSeasonName keeps the league's own text.
    SaveSeason(QStringLiteral(u"Monday"));
    std::string expected = ProgramFirstLine() + "\r\n" + handWritten;
    // Taken without its line end, so that stays in place under the replacement. The comment about
    // 19 characters belongs to the replaced text: the line is written anew as a whole.
    const std::string line =
        "Season = Sunday2007  // can't be more than 19 characters (put full name below)";
    expected.replace(expected.find(line), line.size(), "Season = Monday");
    EXPECT_EQ(Bytes("Monday.aos"), expected);
    EXPECT_EQ(Bytes("Sunday.aos"), handWritten); // the opened file stays
}

TEST_F(SeasonLines, AModFilesOwnSeasonOpensAndSavesAsANewSeasonFile) {
    const std::string modFile = Bytes("OW2000.rfm");
    prompts.FileAnswers = {QStringFromAnsi(Path("OW2000.rfm"))};
    Main().OpenSeason();
    EXPECT_TRUE(prompts.Messages.empty()) << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{"Mills Long Circuit, Mills Raceway",
                                                  "Hillcrest Modern, Hillcrest Circuit",
                                                  "Dunmore Hillclimb, Dunmore Estate"}));
    EXPECT_EQ(Find<QComboBox>(Main(), "ModList")->currentText(), "Open Wheel 2000");

    // Its own name is offered for a new file; the block's lines follow the program's and the
    // mod's line, with the mod's points (the block has none of its own) left as they are.
    EXPECT_EQ(SaveAsOffered(), "Summer Cup");
    EXPECT_EQ(Bytes("Summer Cup.aos"), ProgramFirstLine() + "\r\n"
                                                            "RFM = Open Wheel 2000\r\n"
                                                            "Season = Summer Cup\r\n"
                                                            "{\r\n"
                                                            "  FullSeasonName = Summer Cup\r\n"
                                                            "  Vehicle Filter = OR: OW2000 \r\n"
                                                            "  SafetyCar = Hammer_PC.veh\r\n"
                                                            "  MinExperience = 0\r\n"
                                                            "  EntryFee = 0\r\n"
                                                            "  SceneOrder\r\n"
                                                            "  {\r\n"
                                                            "    Mills_Long\r\n"
                                                            "    Hillcrest_Modern\r\n"
                                                            "    Dunmore_Hill\r\n"
                                                            "  }\r\n"
                                                            "}\r\n");
    EXPECT_EQ(Bytes("OW2000.rfm"), modFile); // the mod file is never written
}

TEST_F(SeasonLines, AModFileWithSeveralSeasonsAsksWhichOne) {
    const std::string blocks = "Season = Trainer1\r\n"
                               "{\r\n"
                               "  SceneOrder\r\n"
                               "  {\r\n"
                               "    Kestrel_Ring\r\n"
                               "  }\r\n"
                               "}\r\n"
                               "Season = Lakeview2006  // can't be more than 19 characters\r\n"
                               "{\r\n"
                               "  FullSeasonName = Lakeview Festival 2006\r\n"
                               "  SceneOrder\r\n"
                               "  {\r\n"
                               "    lakeview_oval // the oval\r\n"
                               "  }\r\n"
                               "}\r\n";
    install.Dir().WriteFile("rFm/OW2000.rfm", Bytes("OW2000.rfm") + blocks);
    prompts.ItemAnswers = {2};
    Main().OpenSeasonFile(Path("OW2000.rfm"));
    ASSERT_EQ(prompts.Choices.size(), 1u);
    EXPECT_EQ(prompts.Choices[0].Text, "Which season of \"OW2000.rfm\" is to be opened?");
    // A long name follows in brackets, as for Lakeview2006, while Trainer1, which has no
    // FullSeasonName line, stands alone. The comment after "Lakeview2006" in the file is not taken
    // as part of the name. Places count from 0, so the queued answer 2 is the last entry.
    EXPECT_EQ(prompts.Choices[0].Items,
              (QStringList{"Summer Cup", "Trainer1", "Lakeview2006 (Lakeview Festival 2006)"}));
    EXPECT_EQ(Chosen(), std::vector<std::string>{"Lakeview 500, Lakeview Speedway"});

    // Cancelled, the list changes nothing.
    Main().OpenSeasonFile(Path("OW2000.rfm"));
    // The one queued answer was used up by the first opening, so this question gets none. Choices
    // is not cleared in between, hence the count of 2.
    EXPECT_EQ(prompts.Choices.size(), 2u);
    EXPECT_EQ(Chosen(), std::vector<std::string>{"Lakeview 500, Lakeview Speedway"});
}

TEST_F(SeasonLines, AModFileWithoutASeasonSaysSo) {
    // The block has a name and both braces but nothing between them, and still does not count as a
    // whole season.
    install.Dir().WriteFile("rFm/Plain.rfm", "Mod Name = Plain\r\nSeason = Cut\r\n{\r\n}\r\n");
    Main().OpenSeasonFile(Path("Plain.rfm"));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_TRUE(prompts.Messages[0].Text.endsWith("Plain.rfm\" holds no whole season."))
        << prompts.Messages[0].Text.toStdString();
}

} // namespace

namespace {

// Two versions of one circuit: the same EventName and VenueName, each its own scene.
class TwinTracks : public MainWindowTest {
  protected:
    // The files have to be there before LoadCatalogues, and the mod has to be chosen before the
    // steps forward. Two steps lead to the page with the track list, which the first test reads at
    // once.
    TwinTracks() {
        install.AddMod("F1.rfm", {.ModName = "Formula One", .VehicleFilter = "F1"});
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long",
                         "Mills Raceway");
        install.AddTrack("Mills/Mills_Long_B/Mills_Long_B.gdb", "Mills_Long_B", "Mills Long",
                         "Mills Raceway");
        LoadCatalogues();
        ChooseMod(0);
        main->GoForward();
        main->GoForward();
    }
    std::string Season(const std::string& name) const {
        return install.Dir().ReadFile("rFm/" + name);
    }
    // Gives the lines between the braces of SceneOrder, or nothing when there is no such line.
    // begin + 2 passes the heading and its opening brace, end() - 2 drops the two closing braces:
    // SceneOrder, {, mills_long_b, }, } gives mills_long_b. This holds only while SceneOrder is
    // the last block of the file and SplitLines gives no empty line after the last line end.
    std::vector<std::string> SceneOrder(const std::string& name) const {
        const std::vector<std::string> lines = SplitLines(Season(name));
        const auto begin = std::find(lines.begin(), lines.end(), "SceneOrder");
        return begin == lines.end() ? std::vector<std::string>()
                                    : std::vector<std::string>(begin + 2, lines.end() - 2);
    }
};

TEST_F(TwinTracks, TheSecondChosenIsSavedWithItsOwnScene) {
    ASSERT_EQ(ListLines(), (QStringList{"Mills Long, Mills Raceway (Mills_Long)",
                                        "Mills Long, Mills Raceway (Mills_Long_B)"}));
    // The second row is chosen first: a lookup by event and venue alone would give the same scene
    // for both lines, and saving in list order would turn them round.
    Find<QListWidget>(*main, "TrackList")->setCurrentRow(1);
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    SaveSeason("Twins");
    EXPECT_EQ(SceneOrder("Twins.aos"), (std::vector<std::string>{"Mills_Long_B", "Mills_Long"}));
}

TEST_F(TwinTracks, ASeasonNamingTheSecondOpensAndSavesItsOwnScene) {
    // The scene is in lower case, which tells a line kept as written from one written in the
    // installation's spelling.
    install.Dir().WriteFile("rFm/League.aos", "RFM = Formula One\r\nSeason = League\r\n{\r\n"
                                              "SceneOrder\r\n{\r\nmills_long_b\r\n}\r\n}\r\n");
    main->OpenSeasonFile(install.ProgramPath("rFm/League.aos"));
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(main->View().State.ChosenTracks,
              std::vector<std::string>{"Mills Long, Mills Raceway (Mills_Long_B)"});

    // Unchanged, the line stays as it was written; with a track more, each is written in the
    // installation's own spelling.
    prompts.YesNoAnswers = {true};
    SaveSeason("League");
    EXPECT_EQ(SceneOrder("League.aos"), std::vector<std::string>{"mills_long_b"});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
    main->ChangeTrackTab();
    Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    prompts.YesNoAnswers = {true};
    SaveSeason("League");
    EXPECT_EQ(SceneOrder("League.aos"), (std::vector<std::string>{"Mills_Long_B", "Mills_Long"}));
}

} // namespace
