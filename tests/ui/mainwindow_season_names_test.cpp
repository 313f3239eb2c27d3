// The season's name as typed in the name dialog: names that cannot be files everywhere or that
// the code page cannot hold are refused, and a name longer than the game takes is asked about.

#include "keypress.h"
#include "mainwindow_fixture.h"
#include "refusednames.h"

#include "platform/filesystem.h"
#include "support/codepagescope.h"
#include "support/systemfixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <filesystem>
#include <memory>

namespace {

class SeasonNames : public MainWindowTest {
  protected:
    SeasonNames() {
        install.AddMod(
            "F1.rfm",
            {.ModName = "Formula One", .VehicleFilter = "F1", .Scoring = {"FirstPlace = 10"}});
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long",
                         "Mills Raceway");
        LoadCatalogues();
        ChooseMod(0);
        main->SetChosenTracks({"Mills Long, Mills Raceway"});
        MessageTexts messages = main->View().State.Messages;
        messages.Save.LongSeasonName = "Longer than 19: save anyway?";
        messages.Save.KeepAsLongName = "Keep %1 as the long name and save as %2?";
        main->SetMessages(messages);
    }

    // Clicks the save button and confirms the name dialog with the name. When the dialog shows
    // again (after No to a question), then gives what it offered and cancels it.
    // Saves under the name; the name the dialog holds when it comes back (then cancelled), null
    // when it does not.
    QString SaveAs(const QString& name) { return SaveSeasonRefused(name).Text; }

    // The season file saved under the short name holds the two name lines, one after the other
    // at the start of the season's block.
    void ExpectNameLines(const std::string& shortName, const std::string& longName) const {
        const std::string text = install.Dir().ReadFile("rFm/" + shortName + ".aos");
        EXPECT_NE(text.find("\r\nSeason = " + shortName + "\r\n{\r\nFullSeasonName = " + longName +
                            "\r\n"),
                  std::string::npos)
            << text;
    }

    std::vector<std::string> ModFolder() const {
        std::vector<std::string> names;
        for (const FindEntry& entry : FindEntries(install.RFactorPath() + "rfm\\", "*.*", 0)) {
            names.push_back(entry.Name);
        }
        return names;
    }
};

TEST_F(SeasonNames, NamesWindowsRefusesOrTheCodePageCannotHoldComeBackAndNothingIsWritten) {
    for (const RefusedName& c : kRefusedNames) {
        prompts.Messages.clear();
        ExpectNameBack(SaveSeasonRefused(c.Name), c);
        ExpectRefusal(prompts, c);
        EXPECT_EQ(ModFolder(), std::vector<std::string>{"F1.rfm"}) << c.Name.toStdString();
    }
}

// A brace in the classes would end the season block: refused before the name is asked, and
// nothing is written.
TEST_F(SeasonNames, ClassesWithABraceAreRefusedAndNothingIsWritten) {
    for (const QString& classes :
         {QStringLiteral(u"} OR: {"), QStringLiteral(u"F1 {"), QStringLiteral(u"F1 }")}) {
        prompts.Messages.clear();
        Find<QLineEdit>(*main, "ClassesEdit")->setText(classes);
        Find<QPushButton>(*main, "SaveSeasonButton")
            ->click(); // no dialog answer queued: none may be shown
        ASSERT_EQ(prompts.Messages.size(), 1u) << classes.toStdString();
        const FakePrompter::Shown& shown = prompts.Messages[0];
        EXPECT_EQ(shown.IconShown, Prompter::Icon::Error);
        EXPECT_TRUE(shown.Text.startsWith("\"" + classes +
                                          "\" cannot be used as the classes of a season: "))
            << shown.Text.toStdString();
        EXPECT_TRUE(shown.Text.contains(QStringLiteral(u"{ or }"))) << shown.Text.toStdString();
        EXPECT_EQ(ModFolder(), std::vector<std::string>{"F1.rfm"}) << classes.toStdString();
    }
}

// A line edit holds 32,767 characters: longer classes are refused with a message, never cut.
// A league pack brought a link rFm/Cup.aos that leads out of the installation: saving a season
// named Cup is refused before any question, saying where the link leads, and the file it leads
// to stays as it was. A link to a season inside rFm is written through, after the question.
TEST_F(SeasonNames, ASeasonLinkLeadingOutOfTheModFolderIsRefusedOneInsideWrittenThrough) {
    install.Dir().WriteFile("victim.txt", "not a season");
    install.Dir().WriteFile("rFm/league/Kept.aos", "old season");
    if (!MakeFileLink("../victim.txt", install.Dir() / "rFm/Cup.aos") ||
        !MakeFileLink("league/Kept.aos", install.Dir() / "rFm/Kept.aos")) {
        GTEST_SKIP() << kNoLinks;
    }
    prompts.Messages.clear();
    prompts.YesNoAnswers = {true};
    SaveAs("Cup");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_FALSE(prompts.Messages[0].Question);
    EXPECT_TRUE(
        prompts.Messages[0].Text.contains(QStringLiteral(u"victim.txt\", outside its folder")))
        << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(install.Dir().ReadFile("victim.txt"), "not a season");

    prompts.Messages.clear();
    prompts.YesNoAnswers = {true};
    SaveAs("Kept");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_TRUE(prompts.Messages[0].Question); // the usual replace question, answered Yes
    EXPECT_NE(install.Dir().ReadFile("rFm/league/Kept.aos").find("SceneOrder"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(install.Dir() / "rFm/Kept.aos"));
}

using LongClasses = MainWindowTest;

TEST_F(LongClasses, ClassesLongerThanTheFieldHoldsAreRefusedNotCut) {
    install.AddMod("Long.rfm", {.ModName = "Long", .VehicleFilter = std::string(40000, 'L')});
    install.AddMod("Most.rfm", {.ModName = "Most", .VehicleFilter = std::string(32767, 'M')});
    LoadCatalogues();
    prompts.Messages.clear();
    ChooseMod(0);
    ASSERT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), QStringLiteral(u"Long"));
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QString());
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_TRUE(prompts.Messages[0].Text.contains(QStringLiteral(
        "The classes of the mod cannot be shown: 40000 characters are more than the 32767 that "
        "the field holds, and no part of it is taken.")))
        << prompts.Messages[0].Text.toStdString();

    prompts.Messages.clear();
    ChooseMod(1);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QString(32767, QLatin1Char('M')));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(SeasonNames, ANameInTheLettersOfTheActiveCodePageIsSavedInItsBytes) {
    const QString cup = QString::fromUtf8("\xD0\x9A\xD1\x83\xD0\xB1\xD0\xBE\xD0\xBA 2024");
    {
        const ScopedCodePage codePage(1251);
        SaveAs(cup);
        EXPECT_TRUE(prompts.Messages.empty());
        // The file's name is the name in UTF-8, its lines hold the code page's bytes.
        const std::string text =
            install.Dir().ReadFile("rFm/\xD0\x9A\xD1\x83\xD0\xB1\xD0\xBE\xD0\xBA 2024.aos");
        EXPECT_NE(text.find("\r\nSeason = \xCA\xF3\xE1\xEE\xEA 2024\r\n"), std::string::npos)
            << text;
    }
    {
        const ScopedCodePage codePage(1252);
        prompts.Messages.clear();
        SaveAs(cup + "!");
        ExpectRefusal(
            prompts,
            {cup + "!", "\xD0\x9A \xD1\x83 \xD0\xB1 \xD0\xBE \xD0\xBA cannot be written", 0});
        EXPECT_FALSE(
            install.Dir().Exists("rFm/\xD0\x9A\xD1\x83\xD0\xB1\xD0\xBE\xD0\xBA 2024!.aos"));
    }
}

TEST_F(SeasonNames, ALongerNameIsAskedAboutAndNoShowsTheDialogAgainWithTheName) {
    const QString nineteen = "Nineteen characters";
    ASSERT_EQ(nineteen.size(), 19);
    EXPECT_EQ(SaveAs(nineteen), QString());
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(install.Dir().Exists("rFm/Nineteen characters.aos"));

    const QString twenty = "Twenty characters 20";
    prompts.YesNoAnswers = {false, false};
    EXPECT_EQ(SaveAs(twenty), twenty);
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_TRUE(prompts.Messages[0].Question);
    EXPECT_EQ(prompts.Messages[0].Text, "Longer than 19: save anyway?");
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    // No offers to keep the typed text as the long name under a shortened name.
    EXPECT_TRUE(prompts.Messages[1].Question);
    EXPECT_EQ(prompts.Messages[1].Text,
              "Keep Twenty characters 20 as the long name and save as Twenty characters 2?");
    EXPECT_FALSE(install.Dir().Exists("rFm/Twenty characters 20.aos"));
    EXPECT_FALSE(install.Dir().Exists("rFm/Twenty characters 2.aos"));

    // Yes writes what the season layout gives: the whole name in both lines.
    prompts.Messages.clear();
    prompts.YesNoAnswers = {true};
    EXPECT_EQ(SaveAs(twenty), QString());
    EXPECT_EQ(prompts.Messages.size(), 1u);
    ExpectNameLines("Twenty characters 20", "Twenty characters 20");
}

TEST_F(SeasonNames, ALongerNameCanBecomeTheLongNameOfAShortenedOne) {
    prompts.YesNoAnswers = {false, true};
    EXPECT_EQ(SaveAs("Lienz Festival 2006 Winter Cup"), QString());
    ExpectNameLines("Lienz Festival 2006", "Lienz Festival 2006 Winter Cup");
}

TEST_F(SeasonNames, TheLongNameFollowsTheNameUntilOneIsTyped) {
    ModalAnswer answer([&](QDialog&) {
        EXPECT_EQ(Find<QLineEdit>(*seasonName, "LongNameEdit")->text(), "rFactor Season");
        Find<QLineEdit>(*seasonName, "NameEdit")->setText("Cup");
        EXPECT_EQ(Find<QLineEdit>(*seasonName, "LongNameEdit")->text(), "Cup");
        Find<QLineEdit>(*seasonName, "LongNameEdit")->setText("The Open Wheel Cup");
        emit Find<QLineEdit>(*seasonName, "LongNameEdit")
            ->textEdited(Find<QLineEdit>(*seasonName, "LongNameEdit")->text());
        Find<QLineEdit>(*seasonName, "NameEdit")->setText("Cup 2007");
        EXPECT_EQ(Find<QLineEdit>(*seasonName, "LongNameEdit")->text(), "The Open Wheel Cup");
        Find<QPushButton>(*seasonName, "SaveButton")->click();
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    ASSERT_TRUE(answer.Answered());
    ExpectNameLines("Cup 2007", "The Open Wheel Cup");
    // The next season starts again with both names the usual one.
    ModalAnswer again([&](QDialog&) {
        EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->text(), "rFactor Season");
        EXPECT_EQ(Find<QLineEdit>(*seasonName, "LongNameEdit")->text(), "rFactor Season");
        Find<QPushButton>(*seasonName, "AbortButton")->click();
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    EXPECT_TRUE(again.Answered());
}

TEST_F(SeasonNames, ALongNameWithABraceIsRefusedAndNothingIsWritten) {
    ModalAnswer answer([&](QDialog&) {
        Find<QLineEdit>(*seasonName, "LongNameEdit")->setText("Cup }");
        emit Find<QLineEdit>(*seasonName, "LongNameEdit")
            ->textEdited(Find<QLineEdit>(*seasonName, "LongNameEdit")->text());
        Find<QPushButton>(*seasonName, "SaveButton")->click();
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    ASSERT_TRUE(answer.Answered());
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_TRUE(prompts.Messages[0].Text.startsWith(
        "\"Cup }\" cannot be used as the long name of a season: it must not contain { or }"))
        << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(ModFolder(), std::vector<std::string>{"F1.rfm"});
}

TEST_F(SeasonNames, ANameAsLongAsTheFolderTakesIsSaved) {
    const QString name(238, QLatin1Char('S'));
    prompts.YesNoAnswers = {true};
    SaveAs(name);
    ASSERT_EQ(prompts.Messages.size(), 1u); // the length question only
    EXPECT_TRUE(install.Dir().Exists("rFm/" + std::string(238, 'S') + ".aos"));
    EXPECT_EQ(ModFolder().size(), 2u);
}

} // namespace

namespace {

// Characters the name box does not take are left out with a note under the box that names them,
// typed or pasted.
TEST_F(SeasonNames, TheCharactersTheNameBoxLeavesOutAreNamedUnderIt) {
    QString typed;
    QString noteAfterTyping;
    QString pasted;
    QString noteAfterPasting;
    QString note; // the text of the language in place, "%1" for the characters
    ModalAnswer answer([&](QDialog& dialog) {
        note = Find<QLabel>(dialog, "LeftOutNote")->text();
        auto* box = Find<QLineEdit>(dialog, "NameEdit");
        box->setFocus();
        box->clear();
        for (const QChar c : QStringLiteral(u"Mike's Cup")) {
            PressKey(box, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        }
        typed = box->text();
        noteAfterTyping = QToolTip::text();
        box->clear();
        box->insert(QStringLiteral(u"a*b?c*")); // as a paste arrives
        emit box->textEdited(box->text());
        pasted = box->text();
        noteAfterPasting = QToolTip::text();
        Find<QPushButton>(dialog, "AbortButton")->click();
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(typed, QStringLiteral(u"Mikes Cup"));
    ASSERT_TRUE(note.contains(QStringLiteral(u"%1")));
    EXPECT_EQ(noteAfterTyping, note.arg(QStringLiteral(u"'")));
    EXPECT_EQ(pasted, QStringLiteral(u"abc"));
    EXPECT_EQ(noteAfterPasting, note.arg(QStringLiteral(u"*?")));
}

} // namespace
