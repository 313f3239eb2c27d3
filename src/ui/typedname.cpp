#include "ui/typedname.h"

#include "platform/filenames.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"

#include <QStringList>

std::optional<std::string> TypedFileName(const QString& typed) {
    QString problem;
    const QStringList characters = Unexpressible(typed);
    if (!characters.isEmpty()) {
        problem =
            (characters.size() == 1 ? QStringLiteral("the character %1 cannot be written in %2")
                                    : QStringLiteral("the characters %1 cannot be written in %2"))
                .arg(characters.join(QLatin1Char(' ')), WorkingCodePageText());
    } else if (const std::string rule = BrokenFileNameRule(AnsiFromQString(typed)); !rule.empty()) {
        problem = QStringFromAnsi(rule);
    } else {
        return AnsiFromQString(typed);
    }
    Prompts().ShowMessage(
        ErrorReportText(
            QStringLiteral("\"%1\" cannot be used as a file name: %2").arg(typed, problem)),
        QString::fromLatin1(AppTitle), Prompter::Icon::Error);
    return std::nullopt;
}
