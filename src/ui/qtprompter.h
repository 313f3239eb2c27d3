#pragma once

#include "ui/prompter.h"

class QFileDialog;

// Sets a file-open dialog up as the request asks: its one file type, shown by its label and
// matched without regard to case, the title, the starting folder, and whether the file must
// exist.
void PrepareOpenDialog(QFileDialog& dialog, const Prompter::OpenFileRequest& request);

// Qt's message boxes, file dialog and desktop services behind the Prompter interface.
class QtPrompter : public Prompter {
  public:
    void ShowMessage(const QString& text, const QString& caption, Icon icon) override;
    bool AskYesNo(const QString& text, const QString& caption, Icon icon) override;
    std::optional<QString> OpenFile(const OpenFileRequest& request) override;
    std::optional<QString> SaveFile(const SaveFileRequest& request) override;
    std::optional<int> ChooseItem(const QString& text, const QString& caption,
                                  const QStringList& items) override;
    bool ShellOpen(const QString& target, const QString& workingFolder) override;
};
