#pragma once

#include "ui/prompter.h"

#include <QPointer>

class SplashWindow;

// While start-up runs, every message box and file dialog goes through this one: the splash
// window stands aside while it is up (SplashAside) and comes back after. Installs itself with
// SetPrompts for its lifetime, handing each prompt on to the prompter that was there before.
class SplashPrompter : public Prompter {
  public:
    explicit SplashPrompter(SplashWindow* splash);
    ~SplashPrompter() override;
    SplashPrompter(const SplashPrompter&) = delete;
    SplashPrompter& operator=(const SplashPrompter&) = delete;

    void ShowMessage(const QString& text, const QString& caption, Icon icon) override;
    bool AskYesNo(const QString& text, const QString& caption, Icon icon) override;
    std::optional<QString> OpenFile(const OpenFileRequest& request) override;
    std::optional<QString> SaveFile(const SaveFileRequest& request) override;
    std::optional<int> ChooseItem(const QString& text, const QString& caption,
                                  const QStringList& items) override;
    bool ShellOpen(const QString& target, const QString& workingFolder) override;

  private:
    Prompter& inner_;
    QPointer<SplashWindow> splash_;
};
