// What a handler throws, however an event reaches it, ends in the general error report, and the
// window goes on working.

#include "mouseclick.h"
#include "windowtest.h"

#include "ui/errorreport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A shell that refuses everything, as one without a program for web pages does.
class RefusingShell : public FakePrompter {
  public:
    // The base call comes first so the request is recorded before the throw; a test can then count
    // the attempts even though each one fails.
    bool ShellOpen(const QString& target, const QString& workingFolder) override {
        FakePrompter::ShellOpen(target, workingFolder);
        throw std::runtime_error("No program opens " + target.toStdString());
    }
};

// A QLabel has no click() as a button has, so the mouse click itself is sent, at a point inside
// the banner.
void ClickBanner(MainWindow& main) {
    Click(*Find<QLabel>(main, "Banner"), QPointF(10, 10));
}

struct WayIn {
    const char* Name;
    std::function<void(MainWindow&)> Reach;
};

const WayIn kWaysIn[] = {
    {"ReadmeButton", [](MainWindow& main) { Find<QPushButton>(main, "ReadmeButton")->click(); }},
    {"Banner", ClickBanner},
};

class HandlerGuard : public WindowTest {};

TEST_F(HandlerGuard, WhatAWindowHandlerThrowsIsReportedAndTheWindowGoesOn) {
    for (const WayIn& way : kWaysIn) {
        SCOPED_TRACE(way.Name);
        // Made afresh for each way in, so both counts start at zero. Its constructor installs it
        // as the prompter, so the reports land in shell.Messages and not in the fixture's prompts.
        RefusingShell shell;
        // The second attempt shows that the first throw left the handler connected: the counts
        // must go from 1 to 2.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            way.Reach(*main);
            // An assertion that stops the test, because back() on an empty vector is undefined.
            ASSERT_EQ(shell.ShellOpens.size(), size_t(attempt));
            EXPECT_TRUE(shell.ShellOpens.back().Target.endsWith(
                QStringLiteral(u"Vexo Calendora - readme.htm")));
            ASSERT_EQ(shell.Messages.size(), size_t(attempt));
            const FakePrompter::Shown& shown = shell.Messages.back();
            EXPECT_FALSE(shown.Question);
            EXPECT_EQ(shown.Caption, QStringLiteral(u"Vexo's Calendora"));
            EXPECT_EQ(shown.IconShown, Prompter::Icon::Error);
            EXPECT_TRUE(shown.Text.startsWith(QStringLiteral(u"No program opens ")))
                << shown.Text.toStdString();
            // The thrown text ends in "readme.htm" without a full stop, so the report must have
            // added it.
            EXPECT_TRUE(shown.Text.endsWith(QLatin1Char('.'))) << shown.Text.toStdString();
        }
    }
}

// A small window whose handlers take the signal's argument or none, and throw on request.
class Probe : public QWidget {
  public:
    Probe() {
        button = new QPushButton(this);
        edit = new QLineEdit(this);
        // Pressed leaves out the bool that clicked carries, while Typed takes the signal's text.
        ConnectGuarded(button, &QPushButton::clicked, this, &Probe::Pressed);
        ConnectGuarded(edit, &QLineEdit::textEdited, this, &Probe::Typed);
        ConnectGuarded(edit, &QLineEdit::returnPressed, this, [this] {
            // Counted before the throw, so the test can tell that the handler ran.
            ++entered;
            throw 42; // not an exception of the library
        });
    }
    void Pressed() {
        ++pressed;
        throw std::runtime_error("Pressed");
    }
    void Typed(const QString& text) {
        typed = text;
        throw std::runtime_error("Typed \"" + text.toStdString() + "\"");
    }

    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
    int pressed = 0;
    int entered = 0;
    QString typed;
};

TEST_F(HandlerGuard, ConnectedHandlersGetTheSignalsArgumentsAndAreGuarded) {
    Probe probe;
    probe.button->click();
    probe.button->click();
    // Emitted by hand, since QLineEdit does not send textEdited when a program sets its text.
    emit probe.edit->textEdited(QStringLiteral(u"Monza"));
    emit probe.edit->returnPressed();
    EXPECT_EQ(probe.pressed, 2);
    EXPECT_EQ(probe.typed, QStringLiteral(u"Monza"));
    EXPECT_EQ(probe.entered, 1);
    // One report for each throw, in order: "Pressed" gains a full stop, the text ending in a
    // quotation mark stays as thrown, and the int, which carries no message, becomes "Unknown
    // error."
    EXPECT_EQ(prompts.MessageTexts(),
              (QStringList{QStringLiteral(u"Pressed."), QStringLiteral(u"Pressed."),
                           QStringLiteral(u"Typed \"Monza\""), QStringLiteral(u"Unknown error.")}));
}

} // namespace
