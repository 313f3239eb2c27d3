#pragma once

#include "fakeprompter.h"

#include <QString>
#include <gtest/gtest.h>

// A name the name dialogs must refuse, and a word of the rule the message gives.
struct RefusedName {
    QString Name;
    const char* Rule; // UTF-8
    int FaultAt;      // the first character that breaks a rule; -1 when the whole name does
};

// The names both name dialogs refuse: device names, characters Windows refuses in file names,
// control characters, a trailing dot or blank, and letters the code page (1252) cannot hold.
inline const RefusedName kRefusedNames[] = {
    {"NUL", "devices", -1},
    {"com1.old", "devices", -1},
    {"CON", "devices", -1},
    {"Lpt2.cup", "devices", -1},
    {QString::fromUtf8("\xC3\xB6ster<Cup>|\xE2\x82\xAC "), "< > :", 5},
    {"Two\nLines", "control characters", 3},
    {"Cup\r\n}\r\nSceneOrder", "{ }", 3}, // the brace is the first rule it breaks
    {"}{", "{ }", 0},
    {"Mine.", "end with a dot", 4},
    {"Cup ", "end with a dot", 3},
    {QString::fromUtf8("Cup \xCE\xA9\xC5\x82"), "\xCE\xA9 \xC5\x82 cannot be written", 4},
    {QString::fromUtf8("\xCE\xA9\xCE\xA9"), "character \xCE\xA9 cannot be written", 0},
};

// Exactly one box was shown since the prompts were cleared: the general error report's, naming
// the name and the rule.
inline void ExpectRefusal(const FakePrompter& prompts, const RefusedName& refused) {
    SCOPED_TRACE(refused.Name.toStdString());
    ASSERT_EQ(prompts.Messages.size(), 1u);
    const FakePrompter::Shown& shown = prompts.Messages[0];
    EXPECT_FALSE(shown.Question);
    EXPECT_EQ(shown.IconShown, Prompter::Icon::Error);
    EXPECT_EQ(shown.Caption, "Vexo's Calendora");
    EXPECT_TRUE(shown.Text.startsWith("\"" + refused.Name + "\" cannot be used as a file name: "))
        << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains(QString::fromUtf8(refused.Rule))) << shown.Text.toStdString();
}

// The dialog came back holding the refused name, with the fault selected: the first character
// that breaks a rule, or the whole name.
template <class Shown> inline void ExpectNameBack(const Shown& again, const RefusedName& refused) {
    SCOPED_TRACE(refused.Name.toStdString());
    ASSERT_TRUE(again.Shown) << "the dialog did not come back";
    EXPECT_EQ(again.Text, refused.Name);
    if (refused.FaultAt < 0) {
        EXPECT_EQ(again.Selected, refused.Name);
    } else {
        EXPECT_EQ(again.SelectionStart, refused.FaultAt);
        EXPECT_EQ(again.Selected, refused.Name.mid(refused.FaultAt, 1));
    }
}
