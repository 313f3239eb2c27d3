// The calendar export dialog: the preview follows every choice, the calendar is copied, saved in
// its format or as a picture, and step 3 opens it from the track menu and with Ctrl+E.
#include "keypress.h"
#include "mainwindow_fixture.h"

#include "ui/calendarexportdialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Tests drive the dialog through its own fields and read the result from the preview.
// ShowWinterCup gives them a season whose times and laps are known, and ChooseFormat must follow
// where a test looks for the text of one format.
class CalendarExportTest : public MainWindowTest {
  protected:
    // The base class is constructed first, so its windows are there when the reference is bound.
    // The fixture does not own the dialog.
    CalendarExportTest() : dialog(*windows().CalendarExport) {}

    // Two rounds from 21 March 2027, 19:00 in Berlin, weekly: the second after the clocks went
    // forward.
    void ShowWinterCup() {
        std::vector<CalendarTrack> tracks(2);
        tracks[0] = {
            "Mills Long Circuit", "Mills Raceway", "Northfield", "Mills_Long", 4.21, 20, {}};
        // This track covers the awkward cases: quotes and a comma in the name, which CSV has to
        // escape, and no length.
        tracks[1] = {
            "Kestrel \"Ring\", North", "Kestrel Park", "", "KestrelRing", std::nullopt, 12, {}};
        dialog.SetSeason("Winter Cup", "GT Masters", tracks);
        // The time is the wall clock of the zone chosen below, whatever zone the test machine is
        // in.
        Find<QDateTimeEdit>(dialog, "FirstRoundEdit")
            ->setDateTime(QDateTime(QDate(2027, 3, 21), QTime(19, 0)));
        Find<QComboBox>(dialog, "ZoneList")->setCurrentText(QStringLiteral(u"Europe/Berlin"));
        Find<QSpinBox>(dialog, "EveryField")->setValue(7);
    }

    void ChooseFormat(CalendarFormat format) {
        const auto& formats = CalendarFormats();
        // The place in CalendarFormats() serves as the index in the box, so both must keep the
        // same order. A format missing there would give an index past the last item.
        Find<QComboBox>(dialog, "FormatList")
            ->setCurrentIndex(
                int(std::find(formats.begin(), formats.end(), format) - formats.begin()));
    }

    QString PreviewText() const { return Find<QPlainTextEdit>(dialog, "Preview")->toPlainText(); }

    CalendarExportDialog& dialog;
};

TEST_F(CalendarExportTest, OffersEveryFormatInItsOrder) {
    // Asserted, since the item read next needs a full list.
    ASSERT_EQ(Find<QComboBox>(dialog, "FormatList")->count(), int(CalendarFormats().size()));
    EXPECT_EQ(Find<QComboBox>(dialog, "FormatList")->itemText(4), QStringLiteral(u"iCalendar"));
    // No season or field is set in this test, so these are the dialog's starting values: weekly
    // rounds and the laps of each track.
    EXPECT_EQ(Find<QSpinBox>(dialog, "EveryField")->value(), 7);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "TrackLapsButton")->isChecked());
}

TEST_F(CalendarExportTest, PreviewFollowsTheDateTheZoneAndTheFormat) {
    ShowWinterCup();
    ChooseFormat(CalendarFormat::Csv);
    // Berlin is one hour ahead of UTC on 21 March, so 19:00 there is 18:00Z.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u"2027-03-21T18:00:00Z")))
        << PreviewText().toStdString();
    // By 28 March Berlin is two hours ahead, so 19:00 is 17:00Z. The rounds are seven calendar
    // days apart at the same local time, not 168 hours, which would give 20:00.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u"2027-03-28,19:00,Europe/Berlin,"
                                                      "2027-03-28T17:00:00Z")))
        << PreviewText().toStdString();

    Find<QComboBox>(dialog, "ZoneList")->setCurrentText(QStringLiteral(u"America/New_York"));
    // New York has been on summer time since 14 March, four hours behind UTC, so 19:00 there is
    // 23:00Z. The local time stays as entered when the zone changes.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u"2027-03-21T23:00:00Z")))
        << PreviewText().toStdString();

    Find<QSpinBox>(dialog, "EveryField")->setValue(14);
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u"2027-04-04,19:00")))
        << PreviewText().toStdString();

    ChooseFormat(CalendarFormat::Text);
    // ChosenCalendar must hold a value here, which it does while the zone is known.
    EXPECT_EQ(PreviewText(), QString::fromStdString(CalendarText(*dialog.ChosenCalendar())));
    // Checked against fixed words as well, since the comparison above would also pass if
    // CalendarText itself were wrong.
    EXPECT_TRUE(PreviewText().startsWith(QStringLiteral(u"Winter Cup (GT Masters)\nTimes in "
                                                        "America/New_York\n")));
}

TEST_F(CalendarExportTest, LapsFollowTheRule) {
    ShowWinterCup();
    ChooseFormat(CalendarFormat::Csv);
    EXPECT_FALSE(Find<QDoubleSpinBox>(dialog, "DistanceField")->isEnabled());
    // The 20 laps are the track's own, from ShowWinterCup.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u",4.21,20,Mills_Long")))
        << PreviewText().toStdString();

    Find<QRadioButton>(dialog, "DistanceButton")->setChecked(true);
    EXPECT_TRUE(Find<QDoubleSpinBox>(dialog, "DistanceField")->isEnabled());
    Find<QDoubleSpinBox>(dialog, "DistanceField")->setValue(100);
    // 100 / 4.21 is about 23.75, shown as 24 laps: 23 would make only 96.83.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u",4.21,24,Mills_Long")))
        << PreviewText().toStdString();
    // A track of unknown length gets no laps for a distance.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u",,,KestrelRing")))
        << PreviewText().toStdString();

    Find<QRadioButton>(dialog, "NoLapsButton")->setChecked(true);
    // Only the laps go; the column stays empty and the length is still given.
    EXPECT_TRUE(PreviewText().contains(QStringLiteral(u",4.21,,Mills_Long")))
        << PreviewText().toStdString();
}

TEST_F(CalendarExportTest, AnUnknownZoneIsSaidAndNothingCanBeExported) {
    ShowWinterCup();
    // The box takes a text that is not among its items only if it is editable, so this stands for
    // a name typed by hand.
    Find<QComboBox>(dialog, "ZoneList")->setCurrentText(QStringLiteral(u"Europe/Atlantis"));
    // The message takes the place of the calendar, so no old preview is left that looks valid.
    EXPECT_EQ(PreviewText(), QStringLiteral(u"Unknown time zone \"Europe/Atlantis\""));
    EXPECT_FALSE(Find<QPushButton>(dialog, "CopyButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "SaveButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "PictureButton")->isEnabled());

    // A known zone must bring the buttons back without the dialog being opened again.
    Find<QComboBox>(dialog, "ZoneList")->setCurrentText(QStringLiteral(u"Europe/Berlin"));
    EXPECT_TRUE(Find<QPushButton>(dialog, "SaveButton")->isEnabled());
}

TEST_F(CalendarExportTest, CopyPutsTheCalendarOnTheClipboard) {
    ShowWinterCup();
    ChooseFormat(CalendarFormat::Markdown);
    // Emptied first, so that text left by an earlier test cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    Find<QPushButton>(dialog, "CopyButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), PreviewText());
    // The heading sign shows that the copy is in the chosen format and that the two texts compared
    // above are not both empty.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral(u"# Winter Cup")));
}

TEST_F(CalendarExportTest, SaveAsWritesTheFormatToTheFileChosen) {
    ShowWinterCup();
    ChooseFormat(CalendarFormat::BBCode);
    // One answer for two saves: the first click uses it up and the second finds none, which counts
    // as cancelling.
    prompts.FileAnswers = {QString::fromStdString(app / "cup.txt")};
    Find<QPushButton>(dialog, "SaveButton")->click();
    // Asserted, so that a missing request ends the test before the first one is read.
    ASSERT_EQ(prompts.SaveRequests.size(), 1u);
    // The pattern and the suggested name follow the format, yet the file is written under the name
    // chosen, which here does not end like the pattern.
    EXPECT_EQ(prompts.SaveRequests[0].FilterPattern, QStringLiteral(u"*.bbcode.txt"));
    EXPECT_EQ(prompts.SaveRequests[0].SuggestedName, QStringLiteral(u"Winter Cup.bbcode.txt"));
    EXPECT_EQ(QString::fromStdString(app.ReadFile("cup.txt")), PreviewText());

    // Cancelled: nothing is written.
    Find<QPushButton>(dialog, "SaveButton")->click();
    EXPECT_EQ(prompts.SaveRequests.size(), 2u);
    // The suggested name is the likely place for a file written in spite of the cancelled prompt.
    EXPECT_FALSE(app.Exists("Winter Cup.bbcode.txt"));
}

TEST_F(CalendarExportTest, SavesTheTableAsAPicture) {
    ShowWinterCup();
    prompts.FileAnswers = {QString::fromStdString(app / "cup.png")};
    Find<QPushButton>(dialog, "PictureButton")->click();
    ASSERT_EQ(prompts.SaveRequests.size(), 1u);
    EXPECT_EQ(prompts.SaveRequests[0].SuggestedName, QStringLiteral(u"Winter Cup.png"));
    QImage picture;
    // The format is named, so the content must really be PNG and not just carry the ending.
    ASSERT_TRUE(picture.load(QString::fromStdString(app / "cup.png"), "PNG"));
    // Lower bounds only, as the exact size depends on the font of the system.
    EXPECT_GT(picture.width(), 300);
    EXPECT_GT(picture.height(), 80);
    // Black letters on white.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
    bool ink = false;
    // Both loops test the flag, so the search ends at the first dark pixel. Lightness runs to 255,
    // and the limit of 100 keeps pale lines or soft letter edges from counting as ink.
    for (int y = 0; y < picture.height() && !ink; ++y) {
        for (int x = 0; x < picture.width() && !ink; ++x) {
            ink = picture.pixelColor(x, y).lightness() < 100;
        }
    }
    EXPECT_TRUE(ink);
}

TEST_F(CalendarExportTest, StepThreeOpensItWithTheChosenTracks) {
    SetUpSeason({}, {"Kestrel Ring, Kestrel Park", "Mills Long, Mills Raceway"});
    // A shortcut only works in the active window, so the key press below would tell nothing
    // without this.
    ASSERT_TRUE(Activate(main));
    Find<QListWidget>(*main, "TrackList")->setFocus();
    QString preview;
    // Must be set up before the key is pressed: a modal dialog holds up the caller until it is
    // closed, so the preview is read and Close clicked from inside this callback.
    ModalAnswer answer([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialog);
        preview = PreviewText();
        Find<QPushButton>(dialog, "CloseButton")->click();
    });
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(answer.Answered());
    // Needed for the order check below: indexOf gives -1 for a missing text, which would count as
    // standing before the other track.
    EXPECT_TRUE(preview.contains(QStringLiteral(u"KestrelRing"))) << preview.toStdString();
    EXPECT_LT(preview.indexOf(QStringLiteral(u"KestrelRing")),
              preview.indexOf(QStringLiteral(u"Mills_Long")))
        << preview.toStdString();

    // The menu action gets an answer of its own, and this time only the opening matters.
    ModalAnswer fromMenu([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialog);
        Find<QPushButton>(dialog, "CloseButton")->click();
    });
    Find<QAction>(*main, "ExportCalendarAction")->trigger();
    EXPECT_TRUE(fromMenu.Answered());
    // The shortcut belongs to the action itself, so the key and the menu entry cannot drift apart.
    EXPECT_EQ(Find<QAction>(*main, "ExportCalendarAction")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_E));
}

} // namespace

#include "samplerun.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <ostream>
#include <set>

namespace {

// Every caption of the dialog that carries a mnemonic: labels, buttons and the laps box.
QStringList Captions(const CalendarExportDialog& dialog) {
    QStringList captions;
    // findChildren also goes through nested widgets, so labels inside boxes are found too.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        captions << label->text();
    }
    // The common base class takes in push buttons and radio buttons alike.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        captions << button->text();
    }
    return captions;
}

// One language with the texts expected in it. They are UTF-8 and are compared through fromUtf8, so
// umlauts can be written directly.
struct LanguageCase {
    const char* Language;
    const char* Title;
    const char* Menu;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.Language;
}

// SampleTest brings the fixture, the interface brings GetParam; TEST_P needs both.
class CalendarExportLanguages : public SampleTest,
                                public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CalendarExportLanguages, EveryLanguageGivesItsTextsWithMnemonicsOfTheirOwn) {
    const LanguageCase& c = GetParam();
    // Comes before any window is read, so that the texts are those of this language.
    StartOverSample(c.Language);
    const CalendarExportDialog& dialog = *windows().CalendarExport;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.Title));
    EXPECT_EQ(Find<QAction>(Main(), "ExportCalendarAction")->text(), QString::fromUtf8(c.Menu));
    std::set<int> keys;
    int marked = 0;
    for (const QString& caption : Captions(dialog)) {
        // The letter after "&" gives Alt and that letter, so "&Copy" gives Alt+C. A caption
        // without one gives an empty sequence and is skipped.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty()) {
            continue;
        }
        ++marked;
        // insert reports false for a key already taken. As this is no assertion that ends the
        // test, one run names each repeated caption.
        EXPECT_TRUE(keys.insert(key[0].toCombined()).second)
            << caption.toStdString() << " repeats a mnemonic";
    }
    // Without this count a translation that lost its "&" signs would pass, as the loop skips
    // captions that have none.
    EXPECT_EQ(marked, 10); // all but the laps box and Close
    // The labels lead to their fields.
    EXPECT_EQ(Find<QLabel>(dialog, "ZoneLabel")->buddy(), Find<QComboBox>(dialog, "ZoneList"));
    EXPECT_EQ(Find<QLabel>(dialog, "FormatLabel")->buddy(), Find<QComboBox>(dialog, "FormatList"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CalendarExportLanguages,
                         ::testing::Values(LanguageCase{"English by Vexo", "Export calendar",
                                                        "Export calendar..."},
                                           LanguageCase{"Deutsch by Vexo", "Kalender exportieren",
                                                        "Kalender exportieren..."}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // Test names may not hold spaces, so only the first word is kept,
                             // "English" or "Deutsch". A further language needs a first word of
                             // its own, since the names must differ.
                             return std::string(info.param.Language)
                                 .substr(0, std::string(info.param.Language).find(' '));
                         });

} // namespace
