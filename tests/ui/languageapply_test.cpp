// The language texts on the real widgets of every window: the built-in English defaults, language
// files with some or all keys, the "&" rule of captions, and switching languages in the options
// dialog.

#include "version.h"
#include "windowtest.h"

#include "samplerun.h"

#include "app/language.h"
#include "ui/allowedmodsdialog.h"
#include "ui/calendarexportdialog.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/program.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/seasonnamedialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

// The replace questions' built-in English texts, asked where a language file lacks them.
const char* const kSeasonQuestion =
    "A season file of this name exists already. Do you want to replace it?";
const char* const kPointsQuestion =
    "A points system of this name exists already. Do you want to replace it?";

// What a caption shows: a single "&" marks the shortcut letter and is not drawn, "&&" draws one.
QString WithoutShortcutMarks(const QString& caption) {
    // A mark is skipped and the character after it is copied whatever it is, so "De&utsch" gives
    // "Deutsch" and "Cars && Pacecar" gives "Cars & Pacecar".
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            ++i;
            // An "&" at the very end has no character to mark. It is dropped, and leaving the loop
            // here keeps the index inside the caption.
            if (i == caption.size()) {
                break;
            }
        }
        shown += caption[i];
    }
    return shown;
}

// Finds a window by comparing its object name with the name in the key table. A window that rows
// of the table refer to has to be in this list, otherwise ShownText reports a failure for each of
// those rows.
QWidget* WindowOf(const Windows& windows, const char* name) {
    QWidget* const all[] = {windows.Main,        windows.SeasonName,    windows.AllowedMods,
                            windows.PointsName,  windows.Options,       windows.PointsEdit,
                            windows.RandomCount, windows.CalendarExport};
    for (QWidget* window : all) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

// The text that the user reads at the row's target, as the widget draws it.
QString ShownText(const Windows& windows, const LanguageKey& row) {
    // This text is kept in the application state and not read from a control, so it is answered
    // before any window is looked up.
    if (row.Kind == TextKind::State) {
        return QStringFromAnsi(windows.Main->View().State.DefaultPointsName);
    }
    QWidget* window = WindowOf(windows, row.Window);
    if (!window) {
        // ADD_FAILURE records the problem without ending the test, so ExpectEveryText still goes
        // through the remaining rows. The same holds for the other failures below.
        ADD_FAILURE() << "no window " << row.Window;
        return {};
    }
    if (row.Kind == TextKind::WindowTitle) {
        return window->windowTitle();
    }
    // The search is for a QObject because some targets are QActions, which are not widgets. It
    // covers nested children too, so a control is found at any depth of its window.
    QObject* target = window->findChild<QObject*>(QLatin1String(row.Control));
    if (!target) {
        ADD_FAILURE() << "no control " << row.Window << "." << row.Control;
        return {};
    }
    // Decided by the kind of the row before the type of the control is tried, since the casts
    // below would return a button's caption instead of its tooltip. A tooltip row must name a
    // QWidget, because this cast is not checked at run time.
    if (row.Kind == TextKind::ToolTip) {
        return static_cast<QWidget*>(target)->toolTip();
    }
    if (auto* box = qobject_cast<QGroupBox*>(target)) {
        return WithoutShortcutMarks(box->title());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        return WithoutShortcutMarks(button->text());
    }
    if (auto* action = qobject_cast<QAction*>(target)) {
        // A menu text may carry the keys it shows after a tab.
        return WithoutShortcutMarks(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    // The format is checked on every label row because QLabel by default guesses whether a text is
    // markup, and would then draw "<b>bold</b>" as bold text without its tags.
    if (auto* label = qobject_cast<QLabel*>(target)) {
        // A label without a buddy draws its plain text as it stands; one with a buddy shows the
        // mnemonic that leads to it.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << row.Control;
        return label->buddy() ? WithoutShortcutMarks(label->text()) : label->text();
    }
    if (auto* tabs = qobject_cast<QTabBar*>(target)) {
        return WithoutShortcutMarks(tabs->tabText(row.Column));
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(target)) {
        return tree->headerItem()->text(row.Column);
    }
    if (auto* table = qobject_cast<QTableWidget*>(target)) {
        // Qt returns null for a column that was never given a header item. Such a column counts as
        // empty, so the comparison fails with a message rather than the test crashing.
        QTableWidgetItem* item = table->horizontalHeaderItem(row.Column);
        return item ? item->text() : QString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        return edit->text();
    }
    ADD_FAILURE() << "no known kind of control: " << row.Control;
    return {};
}

// What a row's value shows: captions follow the "&" rule, other texts stand as they are.
QString ExpectedShown(const LanguageKey& row, const std::string& value) {
    const QString text = QStringFromAnsi(value);
    // This has to agree with ShownText, which strips the marks from captions and tabs. For
    // GermanValue, a caption is expected as "Deutsch ... & mehr", while a window title or tooltip
    // keeps "De&utsch ... && mehr" unchanged.
    return row.Kind == TextKind::Caption || row.Kind == TextKind::TabCaption
               ? WithoutShortcutMarks(text)
               : text;
}

// Walks the whole key table and compares what each target shows with the value that valueOf gives
// for its row. Because it uses EXPECT, one run lists every wrong text, each with its key and its
// control.
void ExpectEveryText(const Windows& windows,
                     const std::function<std::string(const LanguageKey&)>& valueOf) {
    for (const LanguageKey& row : LanguageKeyTable()) {
        EXPECT_EQ(ShownText(windows, row), ExpectedShown(row, valueOf(row)))
            << "[" << row.Section << "] " << row.Key << " at " << row.Window << "." << row.Control;
    }
}

std::string BuiltIn(const LanguageKey& row) {
    return row.Default;
}

// A language file that sets every key of the table (those for which valueOf gives a value) and
// the two messages.
std::string
LanguageFile(const std::string& name,
             const std::function<std::optional<std::string>(const LanguageKey&)>& valueOf,
             const std::string& msg1, const std::string& msg2) {
    // Grouping by section writes each section header once, wherever its rows stand in the table.
    // The sections and keys come out in alphabetical order, not in table order.
    std::map<std::string, std::map<std::string, std::string>> sections;
    sections["main"]["name"] = name;
    for (const LanguageKey& row : LanguageKeyTable()) {
        if (const auto value = valueOf(row)) {
            // Several rows can share one key, as the two SaveButtons do, and then the last row's
            // value is written. The values used in these tests depend only on section and key, so
            // such rows agree on the text.
            sections[row.Section][row.Key] = *value;
        }
    }
    std::string text = "; a language file\r\n";
    for (const auto& [section, keys] : sections) {
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : keys) {
            text += key + "=" + value + "\r\n";
        }
    }
    // The messages come from the arguments and not from the map. Key 1 is the season question and
    // key 2 the points question, the order in which ReplaceQuestionsAsked returns them.
    text += "[msg]\r\n1=" + msg1 + "\r\n2=" + msg2 + "\r\n";
    return text;
}

// Section and key are part of the value, so a text that lands on the wrong control is noticed. The
// three bytes at the end are outside ASCII, which also puts the conversion from ANSI to QString to
// the test.
std::string GermanValue(const LanguageKey& row) {
    // Every value carries a shortcut mark and a doubled "&", so that each kind of target shows
    // whether it follows the rule.
    return std::string("De&utsch ") + row.Section + "." + row.Key + " && mehr \xE4\xF6\xFC";
}

// Has no "&", so it is expected unchanged on every kind of target. It differs from the German
// value of the same key, so a text left over from before a switch is noticed.
std::string EnglishValue(const LanguageKey& row) {
    return std::string("English ") + row.Section + "." + row.Key;
}

// The two replace questions the main window asks, in the order of their keys.
std::vector<std::string> ReplaceQuestionsAsked(const MainWindow& main) {
    // Read from the state, since these questions are not the text of a control that ShownText
    // could look up.
    const SaveQuestions& save = main.View().State.Messages.Save;
    return {save.OverwriteSeason, save.OverwritePoints};
}

// English lacks one key, [main] quit.
bool MissingInEnglish(const LanguageKey& row) {
    return std::string(row.Section) == "main" && std::string(row.Key) == "quit";
}

class Languages : public WindowTest {
  protected:
    // Starts with a stored folder and the stored language; the language files must be written.
    void Start(const std::string& lang) {
        // The settings go to disk before the program starts, because it takes its language from
        // them. ASSERT_TRUE can only be used in a function that returns void, so Start cannot
        // return the result itself.
        WriteSettings(RFactorPath(), lang);
        ASSERT_TRUE(StartProgram());
    }
};

TEST_F(Languages, WithoutALanguageFileEveryTextIsItsBuiltInDefault) {
    Start("English");
    // The settings name "English", but there is no file of that name. No entry is selected, which
    // shows that the texts checked next are the built-in ones.
    ASSERT_EQ(Find<QComboBox>(*options, "LanguageList")->currentIndex(), -1);
    ExpectEveryText(windows(), BuiltIn);
    const ApplicationState& state = main->View().State;
    EXPECT_EQ(state.DefaultPointsName, "My pointsystem");
    EXPECT_EQ(ReplaceQuestionsAsked(*main),
              (std::vector<std::string>{kSeasonQuestion, kPointsQuestion}));
    // Texts no key replaces.
    EXPECT_EQ(main->windowTitle(),
              QStringLiteral(u"Vexo's Calendora - Version " CALENDORA_VERSION));
    EXPECT_EQ(Find<QPushButton>(*options, "BrowseButton")->text(), QStringLiteral(u"..."));
}

// Qt's own texts (key names in menus, the buttons of its boxes, its file dialog) follow the
// language file's "locale", from the program folder's translations; without it they are Qt's
// English again.
TEST_F(Languages, QtsOwnTextsFollowTheLanguageFile) {
    const std::string german = ReadBytes(FsPath(BesideTests("translations/qtbase_de.qm")));
    ASSERT_FALSE(german.empty()) << "the build puts Qt's German translation beside the tests";
    // The program under test runs in its own folder, so the translation has to be copied there
    // before Start.
    app.WriteFile("translations/qtbase_de.qm", german);
    WriteLanguage("Deutsch.txt", "[main]\r\nname=Deutsch\r\nlocale=de\r\n");
    WriteLanguage("English.txt", "[main]\r\nname=English by Vexo\r\n");
    Start("Deutsch");
    // A lambda, so that the same three texts are asked for again after the switch: two key names
    // and a button text from Qt's own translations.
    const auto keyNames = [] {
        // NativeText is the translated form of a key sequence. PortableText would read the same in
        // every language and prove nothing.
        return QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText) + " " +
               QKeySequence(Qt::CTRL | Qt::Key_Up).toString(QKeySequence::NativeText) + " " +
               QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    EXPECT_EQ(keyNames(), QStringLiteral(u"Entf Strg+Hoch Abbrechen"));
    Find<QComboBox>(*options, "LanguageList")
        ->setCurrentIndex(Find<QComboBox>(*options, "LanguageList")
                              ->findText(QStringLiteral(u"English by Vexo")));
    // Applies the selection directly, without opening the dialog or clicking its OkButton as the
    // switching test does.
    options->ApplySelectedLanguage();
    EXPECT_EQ(keyNames(), QStringLiteral(u"Del Ctrl+Up Cancel"));
}

TEST_F(Languages, AFileWithOnlyItsNameGivesEveryBuiltInDefault) {
    WriteLanguage("Only.txt", "[main]\r\nname=Only a name\r\n");
    // The stored name differs from the file's in case only. The language is still found, and the
    // list shows the spelling of the file.
    Start("only A NAME");
    ASSERT_EQ(Find<QComboBox>(*options, "LanguageList")->count(), 1);
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->currentText(),
              QStringLiteral(u"Only a name"));
    ExpectEveryText(windows(), BuiltIn);
    EXPECT_EQ(ReplaceQuestionsAsked(*main),
              (std::vector<std::string>{kSeasonQuestion, kPointsQuestion}));
}

TEST_F(Languages, SectionAndKeyNamesIgnoreCase) {
    // The one key [save] save fills the SaveButton of both name dialogs, so both are checked
    // below.
    WriteLanguage("Save.txt", "[main]\r\nname=Sichern\r\n[SAVE]\r\nSAVE=Sichern\r\n");
    Start("Sichern");
    EXPECT_EQ(Find<QPushButton>(*seasonName, "SaveButton")->text(), QStringLiteral(u"Sichern"));
    EXPECT_EQ(Find<QPushButton>(*pointsName, "SaveButton")->text(), QStringLiteral(u"Sichern"));
    // The other keys of the section keep their defaults, each with its own row's default.
    EXPECT_EQ(Find<QPushButton>(*seasonName, "AbortButton")->text(), QStringLiteral(u"Abort"));
    EXPECT_EQ(pointsName->windowTitle(), QStringLiteral(u"Choose a name for this pointsystem"));
}

// Both buttons read the same key, yet their defaults differ. A default therefore belongs to the
// row of the table and not to the key.
TEST_F(Languages, TheTwoSaveButtonsHaveTheirOwnDefaults) {
    Start("English");
    EXPECT_EQ(Find<QPushButton>(*seasonName, "SaveButton")->text(), QStringLiteral(u"Save"));
    EXPECT_EQ(Find<QPushButton>(*pointsName, "SaveButton")->text(), QStringLiteral(u"Save season"));
}

TEST_F(Languages, TheMessagesComeFromSectionMsg) {
    // In the first two cases the question that is not in the file falls back to its own default.
    // The third shows that an empty value stays empty, and that quotes around a value are removed.
    const struct {
        const char* File;
        std::vector<std::string> Messages;
    } cases[] = {
        {"[main]\r\nname=L\r\n[msg]\r\n1=Replace the season?\r\n",
         {"Replace the season?", kPointsQuestion}},
        {"[main]\r\nname=L\r\n[msg]\r\n2=Replace the points?\r\n",
         {kSeasonQuestion, "Replace the points?"}},
        {"[main]\r\nname=L\r\n[msg]\r\n1=\r\n2=\"quoted\"\r\n", {"", "quoted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // Each case gets fresh folders and its own Program, so no language file or settings carry
        // over from the case before. Both files have to be written before Start.
        ProgramFolders run;
        run.WriteLanguage("L.txt", c.File);
        run.WriteSettings(run.RFactorPath(), "L");
        Program program(run.AppDir());
        ASSERT_TRUE(program.Start());
        EXPECT_EQ(ReplaceQuestionsAsked(*program.windows().Main), c.Messages);
    }
}

// A key that is present with nothing after "=" counts as set and blanks its text. Only a key that
// is absent, like the one for ForwardButton here, brings the default back.
TEST_F(Languages, AnEmptyValueGivesAnEmptyText) {
    WriteLanguage("Empty.txt", "[main]\r\nname=Empty\r\nquit=\r\nstep2=\r\npole=\r\n"
                               "[settings]\r\ncaption=\r\n[save]\r\ndefault2a=\r\n");
    Start("Empty");
    EXPECT_EQ(Find<QPushButton>(*main, "QuitButton")->text(), QString());
    EXPECT_EQ(Find<QGroupBox>(*main, "PointsPage")->title(), QString());
    EXPECT_EQ(Find<QLabel>(*main, "PolePointsLabel")->text(), QString());
    EXPECT_EQ(options->windowTitle(), QString());
    // The one key [save] default2a supplies both the default name in the state and the text of the
    // name field, so both are empty.
    EXPECT_EQ(main->View().State.DefaultPointsName, "");
    EXPECT_EQ(Find<QLineEdit>(*pointsName, "NameEdit")->text(), QString());
    EXPECT_EQ(Find<QPushButton>(*main, "ForwardButton")->text(), QStringLiteral(u"Forward >>"));
}

TEST_F(Languages, AValueIsCutAt2047Characters) {
    std::string lengthy;
    for (int i = 0; i < 3000; ++i) {
        // The letters run through the alphabet, so a cut at the wrong place changes the last
        // letter. The last one kept, index 2046, is 's' (2046 % 26 = 18), and the 't' after it is
        // dropped.
        lengthy += char('a' + i % 26);
    }
    WriteLanguage("Long.txt", "[main]\r\nname=Long\r\nsave2=" + lengthy +
                                  "\r\n[settings]\r\ncaption=" + lengthy + "\r\n");
    Start("Long");
    EXPECT_EQ(options->windowTitle(), QStringFromAnsi(lengthy.substr(0, 2047)));
    EXPECT_EQ(Find<QPushButton>(*main, "SavePointsButton")->text(),
              QStringFromAnsi(lengthy.substr(0, 2047)));
}

TEST_F(Languages, SwitchingFromGermanToEnglishChangesEveryText) {
    WriteLanguage("Deutsch.txt", LanguageFile(
                                     "Deutsch by Vexo",
                                     [](const LanguageKey& row) {
                                         return std::optional<std::string>(GermanValue(row));
                                     },
                                     "Saison ersetzen?", "Punkte ersetzen?"));
    WriteLanguage("English.txt", LanguageFile(
                                     "English by Vexo",
                                     [](const LanguageKey& row) {
                                         // A nullopt makes LanguageFile leave the key out
                                         // altogether, which is different from writing it with an
                                         // empty value.
                                         return MissingInEnglish(row)
                                                    ? std::nullopt
                                                    : std::optional(EnglishValue(row));
                                     },
                                     "Replace season?", "Replace points?"));
    Start("Deutsch by Vexo");
    ExpectEveryText(windows(), GermanValue);
    EXPECT_EQ(ReplaceQuestionsAsked(*main),
              (std::vector<std::string>{"Saison ersetzen?", "Punkte ersetzen?"}));
    // Lists and selections are not touched by a change of language.
    const int setupLanguage = Find<QComboBox>(*options, "LanguageList")->currentIndex();

    // Prepared before the click on OptionsButton, because the dialog is modal: the choice and the
    // click on OkButton have to happen while it is open.
    ModalAnswer modal([&](QWidget*) {
        Find<QComboBox>(*options, "LanguageList")->setCurrentIndex(1); // English by Vexo
        Find<QPushButton>(*options, "OkButton")->click();
    });
    Find<QPushButton>(*main, "OptionsButton")->click();
    ASSERT_TRUE(modal.Answered());
    // The start index must not be 1 already, or the check of the index at the end would pass
    // without any switch.
    EXPECT_NE(setupLanguage, 1);

    // The key missing in English must show its built-in default, not the German text that was
    // there before the switch.
    ExpectEveryText(windows(), [](const LanguageKey& row) {
        return MissingInEnglish(row) ? std::string(row.Default) : EnglishValue(row);
    });
    EXPECT_EQ(Find<QPushButton>(*main, "QuitButton")->text(), QStringLiteral(u"Quit"));
    EXPECT_EQ(ReplaceQuestionsAsked(*main),
              (std::vector<std::string>{"Replace season?", "Replace points?"}));
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->currentIndex(), 1);
}

TEST_F(Languages, TheStepOneFrameShowsOneAmpersand) {
    Start("English");
    QGroupBox* frame = Find<QGroupBox>(*main, "ModPage");
    frame->window()->show();
    // title() returns the caption as stored, with "&&" still doubled. The accessible name below is
    // the text after the rule is applied, with a single "&".
    EXPECT_EQ(frame->title(), QStringLiteral(u"Step 1 of 3: Choosing Mod, Cars && Pacecar"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(frame);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name),
              QStringLiteral(u"Step 1 of 3: Choosing Mod, Cars & Pacecar"));
    frame->window()->hide();
}

TEST_F(Languages, LabelsShowTheAmpersandRuleAsPlainText) {
    WriteLanguage("Amp.txt", "[main]\r\nname=Amp\r\ncount=Wie &viele && welche?\r\n"
                             "[points]\r\nright=<b>bold</b> &&\r\n");
    Start("Amp");
    // Here text() itself is already without marks: "&viele" became "viele" and "&&" became "&".
    // The tags of the other value must stay visible as typed, in both windows that use [points]
    // right.
    EXPECT_EQ(Find<QLabel>(*randomCount, "CountLabel")->text(),
              QStringLiteral(u"Wie viele & welche?"));
    EXPECT_EQ(Find<QLabel>(*main, "TrackMenuHint")->text(), QStringLiteral(u"<b>bold</b> &"));
    EXPECT_EQ(Find<QLabel>(*pointsEdit, "PointsMenuHint")->text(),
              QStringLiteral(u"<b>bold</b> &"));
}

TEST_F(Languages, LabelsThatFitTheirTextFollowIt) {
    WriteLanguage("Short.txt", "[main]\r\nname=Short\r\npole=P\r\n");
    Start("English");
    // Measured before the switch, while the label still has its built-in text, to have a width to
    // compare with.
    const int builtInWidth = Find<QLabel>(*main, "PolePointsLabel")->width();
    ModalAnswer modal([&](QWidget*) {
        // Short.txt is the only language file, so it is entry 0. Nothing was selected before, as
        // no file is called "English".
        Find<QComboBox>(*options, "LanguageList")->setCurrentIndex(0);
        Find<QPushButton>(*options, "OkButton")->click();
    });
    Find<QPushButton>(*main, "OptionsButton")->click();
    EXPECT_EQ(Find<QLabel>(*main, "PolePointsLabel")->text(), QStringLiteral(u"P"));
    EXPECT_LT(Find<QLabel>(*main, "PolePointsLabel")->width(), builtInWidth);
    // Being narrower is not enough: the label must have exactly the size that its new text asks
    // for.
    EXPECT_EQ(Find<QLabel>(*main, "PolePointsLabel")->size(),
              Find<QLabel>(*main, "PolePointsLabel")->sizeHint());
}

} // namespace
