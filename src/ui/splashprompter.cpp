/*
 * Puts the splash window out of the way around each blocking prompt, then leaves the prompt itself
 * to the prompter that was current at construction. The guard is a local object, so the splash
 * also returns when the inner call throws.
 */
#include "ui/splashprompter.h"

#include "ui/splashwindow.h"

// inner_ is bound before the body runs; once SetPrompts(this) has run, Prompts() would name this
// object and every call would forward to itself.
SplashPrompter::SplashPrompter(SplashWindow* splash) : inner_(Prompts()), splash_(splash) {
    SetPrompts(this);
}

SplashPrompter::~SplashPrompter() {
    SetPrompts(&inner_);
}

void SplashPrompter::ShowMessage(const QString& text, const QString& caption, Icon icon) {
    const SplashAside aside(splash_);
    inner_.ShowMessage(text, caption, icon);
}

bool SplashPrompter::AskYesNo(const QString& text, const QString& caption, Icon icon) {
    const SplashAside aside(splash_);
    // The answer is computed before aside is destroyed, so the splash reappears only after the
    // dialog has ended.
    return inner_.AskYesNo(text, caption, icon);
}

std::optional<QString> SplashPrompter::OpenFile(const OpenFileRequest& request) {
    const SplashAside aside(splash_);
    return inner_.OpenFile(request);
}

std::optional<QString> SplashPrompter::SaveFile(const SaveFileRequest& request) {
    const SplashAside aside(splash_);
    return inner_.SaveFile(request);
}

std::optional<int> SplashPrompter::ChooseItem(const QString& text, const QString& caption,
                                              const QStringList& items) {
    const SplashAside aside(splash_);
    return inner_.ChooseItem(text, caption, items);
}

bool SplashPrompter::ShellOpen(const QString& target, const QString& workingFolder) {
    return inner_.ShellOpen(target, workingFolder); // asks nothing; the shell's window comes later
}
