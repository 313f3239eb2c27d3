#include "ui/typedname.h"

#include "platform/filenames.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"

#include <QStringList>

namespace {

void ShowRefusal(const QString& text) {
    Prompts().ShowMessage(ErrorReportText(text), QString::fromLatin1(AppTitle),
                          Prompter::Icon::Error);
}

} // namespace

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
    ShowRefusal(
        QString::fromStdString(FileNameRefusal(typed.toStdString(), problem.toStdString())));
    return std::nullopt;
}

bool TypedClassesFit(const QString& classes) {
    if (!classes.contains(QLatin1Char('{')) && !classes.contains(QLatin1Char('}'))) {
        return true;
    }
    ShowRefusal(QStringLiteral("\"%1\" cannot be used as the classes of a season: the classes must "
                               "not contain { or }, which would end a block of the season file")
                    .arg(classes));
    return false;
}
