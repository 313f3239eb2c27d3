#pragma once

#include "fakeprompter.h"

#include <QString>
#include <gtest/gtest.h>

// A name the name dialogs must refuse, and a word of the rule the message gives.
struct RefusedName {
    QString Name;
    const char* Rule; // UTF-8
};

// The names both name dialogs refuse: device names, characters Windows refuses in file names,
// control characters, a trailing dot or blank, and letters the code page (1252) cannot hold.
inline const RefusedName kRefusedNames[] = {
    {"NUL", "devices"},
    {"com1.old", "devices"},
    {"CON", "devices"},
    {"Lpt2.cup", "devices"},
    {QString::fromUtf8("\xC3\xB6ster<Cup>|\xE2\x82\xAC "), "< > :"},
    {"Two\nLines", "control characters"},
    {"Cup\r\n}\r\nSceneOrder", "{ }"}, // the brace is the first rule it breaks
    {"}{", "{ }"},
    {"Mine.", "end with a dot"},
    {"Cup ", "end with a dot"},
    {QString::fromUtf8("Cup \xCE\xA9\xC5\x82"), "\xCE\xA9 \xC5\x82 cannot be written"},
    {QString::fromUtf8("\xCE\xA9\xCE\xA9"), "character \xCE\xA9 cannot be written"},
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
