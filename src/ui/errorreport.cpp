#include "ui/errorreport.h"

#include "platform/filesystem.h"
#include "ui/prompter.h"
#include "ui/qtext.h"

#include <stdexcept>

QString ErrorReportText(const QString& errorText) {
    // The last character decides: one that sorts after "." (letters, digits...) gets a full stop
    // added; "Done." or a text ending in ")", "!" or a closing quote stays as it is.
    if (!errorText.isEmpty() && errorText.back() > QLatin1Char('.')) {
        return errorText + QLatin1Char('.');
    }
    return errorText;
}

void ShowError(const QString& text, const QString& caption) {
    Prompts().ShowMessage(text, caption, Prompter::Icon::Error);
}

void ShowNotice(const QString& text) {
    Prompts().ShowMessage(text, QLatin1String(AppTitle), Prompter::Icon::Information);
}

bool Ask(const QString& text, Prompter::Icon icon) {
    return Prompts().AskYesNo(text, QLatin1String(AppTitle), icon);
}

void ShowErrorReport(const std::exception& error) {
    ShowError(ErrorReportText(QStringFromAnsi(error.what())));
}

void ShowReadProblem(const std::string& item) {
    ShowError(QStringFromAnsi("Problem while reading \"" + ShownPath(item) + "\"!"),
              QStringLiteral(u"Vexo Calendora"));
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorReport(error);
    } catch (...) {
        ShowErrorReport(std::runtime_error("Unknown error"));
    }
}
