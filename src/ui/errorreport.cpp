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

void ShowErrorReport(const std::exception& error) {
    Prompts().ShowMessage(ErrorReportText(QStringFromAnsi(error.what())),
                          QString::fromLatin1(AppTitle), Prompter::Icon::Error);
}

void ShowReadProblem(const std::string& item) {
    Prompts().ShowMessage(QStringFromAnsi("Problem while reading \"" + ShownPath(item) + "\"!"),
                          QStringLiteral(u"Vexo Calendora"), Prompter::Icon::Error);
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
