// The season files of the sample installation, byte for byte. Each case starts the program over a
// copy of sample/ as it starts for a user, builds a season through the windows' own handlers,
// saves it and compares the file written with the one kept in tests/data/seasons/; every file
// kept there has its case.
//
// To write the files anew (after a change that means to change them), run the window tests with
// CALENDORA_SEASONS_OUT naming a folder: every case also writes its file there.

#include "findcontrol.h"
#include "samplerun.h"

#include "platform/filesystem.h"
#include "ui/mainwindow.h"
#include "ui/pointseditor.h"
#include "ui/qtext.h"
#include "ui/valuelisteditor.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidgetItem>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A line as a reader can see it: line ends and bytes outside printable ASCII escaped.
std::string Visible(std::string_view line) {
    std::string shown;
    for (const unsigned char c : line) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += char(c);
        }
    }
    return shown;
}

// The line (with its end) holding the byte at `at`.
std::string_view LineAt(std::string_view text, std::size_t at) {
    const std::size_t begin = at == 0 ? 0 : text.rfind('\n', at - 1) + 1; // npos + 1 is 0
    const std::size_t end = text.find('\n', at);
    return text.substr(begin, end == std::string_view::npos ? end : end - begin + 1);
}

// Where two files part: the first line that differs in each, or "" when they are equal.
std::string Difference(std::string_view expected, std::string_view actual) {
    const auto [e, a] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    if (e == expected.end() && a == actual.end()) {
        return {};
    }
    const auto at = std::size_t(e - expected.begin());
    const auto line = 1 + std::count(expected.begin(), e, '\n');
    return "first difference at byte " + std::to_string(at) + ", line " + std::to_string(line) +
           " (sizes " + std::to_string(expected.size()) + " and " + std::to_string(actual.size()) +
           ")\n  expected: \"" + Visible(LineAt(expected, at)) + "\"\n  written:  \"" +
           Visible(LineAt(actual, at)) + "\"";
}

TEST(SeasonDifference, NamesTheFirstDifferingLineWithItsEnds) {
    EXPECT_EQ(Difference("a\r\nb\r\n", "a\r\nb\r\n"), "");
    EXPECT_EQ(Difference("a\r\nb = 1\r\nc\r\n", "a\r\nb = 2\r\nc\r\n"),
              "first difference at byte 7, line 2 (sizes 13 and 13)\n"
              "  expected: \"b = 1\\r\\n\"\n  written:  \"b = 2\\r\\n\"");
    EXPECT_EQ(Difference("a\r\n", "a\n"), "first difference at byte 1, line 1 (sizes 3 and 2)\n"
                                          "  expected: \"a\\r\\n\"\n  written:  \"a\\n\"");
    EXPECT_EQ(Difference("a\r\n", "a\r\n\xE4"),
              "first difference at byte 3, line 2 (sizes 3 and 4)\n"
              "  expected: \"\"\n  written:  \"\\xE4\"");
}

struct SeasonCase {
    const char* Season;   // the name typed, and the kept file's name without ".aos"
    const char* Language; // as settings.ini names it
    const char* Mod;
    std::function<void(SampleTest&)> Step1; // after the mod is chosen
    std::function<void(SampleTest&)> Points;
    std::function<void(SampleTest&)> Tracks;
};

void PrintTo(const SeasonCase& c, std::ostream* os) {
    *os << c.Season;
}

void AllTracks(SampleTest& run) {
    Find<QAction>(run.Main(), "ChooseAllAction")->trigger();
}

const char* const English = "English by Vexo";
const char* const German = "Deutsch by Vexo";

// Goes through the three steps of the main window and saves the season.
void Build(SampleTest& run, const SeasonCase& c) {
    run.StartOverSample(c.Language);
    run.ChooseMod(c.Mod);
    if (c.Step1) {
        c.Step1(run);
    }
    Find<QPushButton>(run.Main(), "ForwardButton")->click();
    if (c.Points) {
        c.Points(run);
    }
    Find<QPushButton>(run.Main(), "ForwardButton")->click();
    c.Tracks(run);
    run.SaveSeason(QString::fromLatin1(c.Season));
}

const std::vector<SeasonCase>& Cases() {
    static const std::vector<SeasonCase> cases = {
        {"All Cars", English, "All Tracks and Vehicles", {}, {}, AllTracks},
        {"GT Masters", English, "GT Masters", {}, {}, AllTracks},
        {"Open Wheel", English, "Open Wheel 2000", {}, {}, AllTracks},
        {"Touring", English, "Touring Cup", {}, {}, AllTracks},
        {"Chosen Order",
         English,
         "GT Masters",
         {},
         {},
         [](SampleTest& run) {
             run.ChooseTracks({"Seabright Street Race, Seabright Harbour Front",
                               "Mills Long Circuit, Mills Raceway",
                               "Lakeview 500, Lakeview Speedway",
                               "Hillcrest 1968, Hillcrest Circuit"});
             // The catalogue filtered by a typed text, as the filter box does.
             Find<QLineEdit>(run.Main(), "TrackFilterEdit")->setText(QStringLiteral(u"kestrel"));
             run.ChooseTracks({"Kestrel Infield, Kestrel Motorpark"});
             run.ShowChosenTracks();
             run.SelectTrack("Lakeview 500, Lakeview Speedway");
             Find<QAction>(run.Main(), "MoveTrackUpAction")->trigger();
             Find<QAction>(run.Main(), "MoveTrackUpAction")->trigger();
             run.SelectTrack("Mills Long Circuit, Mills Raceway");
             Find<QAction>(run.Main(), "MoveTrackDownAction")->trigger();
             run.SelectTrack("Hillcrest 1968, Hillcrest Circuit");
             Find<QAction>(run.Main(), "RemoveTrackAction")->trigger();
         }},
        {"Loaded Points",
         English,
         "Open Wheel 2000",
         {},
         [](SampleTest& run) {
             run.prompts.FileAnswers = {
                 QStringFromAnsi(run.app.ProgramPath() + "points\\Top 10 (25-18-15).points")};
             Find<QPushButton>(run.Main(), "LoadPointsButton")->click();
         },
         AllTracks},
        {"Edited Points",
         English,
         "Touring Cup",
         {},
         [](SampleTest& run) {
             PointsEditor& editor = *run.pointsEdit;
             ModalAnswer answer([&](QWidget*) {
                 ValueListEditor& grid = *Find<ValueListEditor>(editor, "PointsGrid");
                 grid.item(0, 1)->setText(QStringLiteral(u"20"));
                 grid.item(2, 1)->setText(QStringLiteral(u"11"));
                 Find<QAction>(editor, "DeleteLastLineAction")->trigger();
                 Find<QAction>(editor, "AddLineAction")->trigger();
                 grid.item(grid.RowCount() - 1, 1)->setText(QStringLiteral(u"1"));
                 Find<QSpinBox>(editor, "PolePointsField")->setValue(3);
                 Find<QSpinBox>(editor, "FastestLapPointsField")->setValue(2);
                 Find<QPushButton>(editor, "ApplyButton")->click();
             });
             Find<QPushButton>(run.Main(), "EditPointsButton")->click();
             EXPECT_TRUE(answer.Answered());
         },
         [](SampleTest& run) {
             run.ChooseTracks(
                 {"Riverside Club Loop, Riverside Park", "Riverside Grand Prix, Riverside Park"});
         }},
        {"Other Pace Car",
         English,
         "All Tracks and Vehicles",
         [](SampleTest& run) {
             // The line of the pace car whose file is Comet_Safety.veh.
             const std::vector<PaceCar>& cars = run.Main().View().State.PaceCars;
             const auto comet = std::find_if(cars.begin(), cars.end(), [](const PaceCar& car) {
                 return FileNamePart(car.File) == "Comet_Safety.veh";
             });
             ASSERT_NE(comet, cars.end());
             Find<QComboBox>(run.Main(), "PaceCarList")->setCurrentIndex(int(comet - cars.begin()));
             // The allowed classes as typed over.
             Find<QLineEdit>(run.Main(), "ClassesEdit")
                 ->setText(QStringLiteral(u"OR: GTM Touring"));
         },
         {},
         [](SampleTest& run) { run.ChooseTracks({"Dunmore Hillclimb, Dunmore Estate"}); }},
        {"Deutsche Saison", German, "All Tracks and Vehicles", {}, {}, AllTracks},
        {"Deutsch GT",
         German,
         "GT Masters",
         {},
         {},
         [](SampleTest& run) {
             run.ChooseTracks(
                 {"Kestrel Ring, Kestrel Motorpark", "Mills Short Circuit, Mills Raceway"});
         }},
    };
    return cases;
}

// The case's name in a test name: its letters and digits.
std::string CaseName(const ::testing::TestParamInfo<SeasonCase>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.Season)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        }
    }
    return name;
}

class SampleSeasonFile : public SampleTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(SampleSeasonFile, IsWrittenByteForByteAsKept) {
    const SeasonCase& c = GetParam();
    Build(*this, c);
    const std::string file = std::string(c.Season) + ".aos";
    const std::string written = install.Dir().ReadFile("rFm/" + file);
    ASSERT_FALSE(written.empty()) << "no season file was written";
    EXPECT_TRUE(prompts.Messages.empty()) << prompts.Messages[0].Text.toStdString();
    if (const char* const out = std::getenv("CALENDORA_SEASONS_OUT")) {
        WriteBytes(fs::path(out) / file, written);
    }
    const fs::path kept = FsPath(BesideTests("data/seasons/" + file));
    ASSERT_TRUE(fs::exists(kept)) << NativeString(kept) << " is missing";
    const std::string difference = Difference(ReadBytes(kept), written);
    EXPECT_TRUE(difference.empty()) << file << ": " << difference;
}

INSTANTIATE_TEST_SUITE_P(SampleSeasons, SampleSeasonFile, ::testing::ValuesIn(Cases()), CaseName);

TEST(SampleSeasons, EveryKeptSeasonFileHasItsCase) {
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(FsPath(BesideTests("data/seasons")))) {
        kept.push_back(NativeString(entry.path().filename()));
    }
    std::vector<std::string> built;
    for (const SeasonCase& c : Cases()) {
        built.push_back(std::string(c.Season) + ".aos");
    }
    std::sort(kept.begin(), kept.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(kept, built);
}

} // namespace
