#pragma once

#include "ui/prompter.h"

// Qt's message boxes, file dialog and desktop services behind the Prompter interface.
class QtPrompter : public Prompter {
  public:
    void ShowMessage(const QString& text, const QString& caption, Icon icon) override;
    bool AskYesNo(const QString& text, const QString& caption, Icon icon) override;
    std::optional<QString> OpenFile(const OpenFileRequest& request) override;
    void ShellOpen(const QString& target, const QString& workingFolder) override;
};
