#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Every message box, file dialog and shell "open" of the program goes through this one interface,
// so that window tests can answer Yes or No, pick a file or cancel, and read what was shown.
class Prompter {
  public:
    enum class Icon { Information, Question, Error };
    virtual ~Prompter() = default;

    // A message box with one OK button.
    virtual void ShowMessage(const QString& text, const QString& caption, Icon icon) = 0;
    // A message box with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& text, const QString& caption, Icon icon) = 0;

    struct OpenFileRequest {
        QString StartFolder;   // empty: the system's default
        QString FilterLabel;   // "Points"
        QString FilterPattern; // "*.points"
        bool MustExist = true;
        QString Title{}; // the dialog's title: "Choose rFactor.exe"
    };
    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFile(const OpenFileRequest& request) = 0;

    struct SaveFileRequest {
        QString FilterLabel;   // "iCalendar"
        QString FilterPattern; // "*.ics"
        QString SuggestedName; // the file name offered
    };
    // The path to write to, or nothing when the user cancelled. The dialog asks before a file is
    // replaced.
    virtual std::optional<QString> SaveFile(const SaveFileRequest& request) = 0;

    // A list to choose one line from, with OK and Cancel; the chosen line, or nothing when the
    // user cancelled.
    virtual std::optional<int> ChooseItem(const QString& text, const QString& caption,
                                          const QStringList& items) = 0;

    // Asks the shell to "open" a document or a web address; false when nothing on the system
    // could open it.
    virtual bool ShellOpen(const QString& target, const QString& workingFolder) = 0;
};

// The one instance the windows use; set once at start-up (tests set a scripted fake).
Prompter& Prompts();
void SetPrompts(Prompter* prompter);
