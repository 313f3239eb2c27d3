#pragma once

#include "fakeprompter.h"

#include <QString>
#include <gtest/gtest.h>

// A name the name dialogs must refuse, and a word of the rule the message gives.
struct RefusedName {
    QString Name;
    const char* Rule; // UTF-8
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
