#pragma once

#include "ui/prompter.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A scripted stand-in for message boxes, file dialogs and the shell. Tests queue the answers
// and read back what would have been shown. Installed with SetPrompts for the lifetime of the
// object.
class FakePrompter : public Prompter {
  public:
    struct Shown {
        QString Text;
        QString Caption;
        Icon IconShown;
        bool Question; // Yes/No rather than OK
    };
    struct Opened {
        QString Target;
        QString WorkingFolder;
    };

    FakePrompter() { SetPrompts(this); }
    ~FakePrompter() override { SetPrompts(nullptr); }

    // Answers for AskYesNo, in order; when none is queued the answer is No.
    std::deque<bool> YesNoAnswers;
    // Answers for OpenFile, in order; nullopt cancels. When none is queued the dialog is cancelled.
    std::deque<std::optional<QString>> FileAnswers;

    // Answers for ChooseItem, in order; nullopt cancels. When none is queued the list is
    // cancelled.
    std::deque<std::optional<int>> ItemAnswers;

    // Called as each box or file dialog comes up, before it is answered: a test looks at the
    // other windows then.
    std::function<void()> WhenPrompted;

    std::vector<Shown> Messages;               // every box shown, questions included
    std::vector<OpenFileRequest> FileRequests; // every file dialog asked for
    std::vector<SaveFileRequest> SaveRequests; // every save dialog asked for; answered from
                                               // FileAnswers too
    std::vector<Opened> ShellOpens;            // every shell "open"
    bool ShellCanOpen = true;                  // what each shell "open" answers
    struct Choice {
        QString Text;
        QString Caption;
        QStringList Items;
    };
    std::vector<Choice> Choices; // every list to choose from

    void ShowMessage(const QString& text, const QString& caption, Icon icon) override {
        Prompted();
        Messages.push_back({text, caption, icon, false});
    }
    bool AskYesNo(const QString& text, const QString& caption, Icon icon) override {
        Prompted();
        Messages.push_back({text, caption, icon, true});
        if (YesNoAnswers.empty()) {
            return false;
        }
        const bool answer = YesNoAnswers.front();
        YesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QString> OpenFile(const OpenFileRequest& request) override {
        Prompted();
        FileRequests.push_back(request);
        return NextFileAnswer();
    }
    std::optional<QString> SaveFile(const SaveFileRequest& request) override {
        Prompted();
        SaveRequests.push_back(request);
        return NextFileAnswer();
    }

    // The next queued file answer; cancel when none is queued.
    std::optional<QString> NextFileAnswer() {
        if (FileAnswers.empty()) {
            return std::nullopt;
        }
        // Taken out by swap: a copy trips GCC 12's false "may be used uninitialized" warning.
        std::optional<QString> answer;
        answer.swap(FileAnswers.front());
        FileAnswers.pop_front();
        return answer;
    }
    std::optional<int> ChooseItem(const QString& text, const QString& caption,
                                  const QStringList& items) override {
        Prompted();
        Choices.push_back({text, caption, items});
        if (ItemAnswers.empty()) {
            return std::nullopt;
        }
        const std::optional<int> answer = ItemAnswers.front();
        ItemAnswers.pop_front();
        return answer;
    }
    bool ShellOpen(const QString& target, const QString& workingFolder) override {
        ShellOpens.push_back({target, workingFolder});
        return ShellCanOpen;
    }

  private:
    void Prompted() const {
        if (WhenPrompted) {
            WhenPrompted();
        }
    }

  public:
    // The texts of the plain message boxes (not the questions), in order.
    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& m : Messages) {
            if (!m.Question) {
                texts << m.Text;
            }
        }
        return texts;
    }
};
