/*
 * Checks typed season and points names before they go into a file name or a season file. Each
 * check builds a problem text, where empty means nothing is wrong, and a refusal shows one message
 * and returns nothing or false. MarkNameFault runs separately and finds the spot to mend by its
 * own scan.
 */
#include "ui/typedname.h"

#include "platform/filenames.h"
#include "ui/errorreport.h"
#include "ui/qtext.h"

#include <QLineEdit>
#include <QStringList>

namespace {

void ShowRefusal(const QString& text) {
    ShowError(ErrorReportText(text));
}

// What keeps the code page from holding the text; empty when it holds every character.
QString UnexpressibleProblem(const QString& typed) {
    const QStringList characters = Unexpressible(typed);
    if (characters.isEmpty()) {
        return QString();
    }
    return (characters.size() == 1 ? QStringLiteral(u"the character %1 cannot be written in %2")
                                   : QStringLiteral(u"the characters %1 cannot be written in %2"))
        .arg(characters.join(QLatin1Char(' ')), WorkingCodePageText());
}

bool HoldsBrace(const QString& text) {
    return text.contains(QLatin1Char('{')) || text.contains(QLatin1Char('}'));
}

} // namespace

// The code page is checked first because the file name rules are tested on the converted text,
// which stands for the typed name only when each character can be expressed.
std::optional<std::string> TypedFileName(const QString& typed) {
    QString problem = UnexpressibleProblem(typed);
    if (problem.isEmpty()) {
        problem = QStringFromAnsi(BrokenFileNameRule(AnsiFromQString(typed)));
    }
    if (problem.isEmpty()) {
        return AnsiFromQString(typed);
    }
    ShowRefusal(
        QString::fromStdString(FileNameRefusal(typed.toStdString(), problem.toStdString())));
    return std::nullopt;
}

std::optional<std::string> TypedLongName(const QString& typed) {
    QString problem = UnexpressibleProblem(typed);
    if (problem.isEmpty() && HoldsBrace(typed)) {
        problem = QStringLiteral(u"it must not contain { or }, which would end a block of the "
                                 "season file");
    }
    if (problem.isEmpty()) {
        return AnsiFromQString(typed);
    }
    // Both values go into one arg call, so a "%2" inside the typed name stays as typed instead of
    // being replaced by the problem.
    ShowRefusal(QStringLiteral(u"\"%1\" cannot be used as the long name of a season: %2")
                    .arg(typed, problem));
    return std::nullopt;
}

void MarkNameFault(QLineEdit& nameBox) {
    const QString name = nameBox.text();
    static const QString forbidden = QStringLiteral(u"\\/<>:\"|?*{}");
    // The first bad character from the left wins: "a:b." selects the colon at 1, not the final
    // dot. A dot or space counts as a fault just at the end, so it is tested after the loop.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.unicode() < 0x20 || forbidden.contains(c) || !Unexpressible(QString(c)).isEmpty()) {
            nameBox.setSelection(int(i), 1);
            return;
        }
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        nameBox.setSelection(int(name.size()) - 1, 1);
        return;
    }
    nameBox.selectAll();
}

bool TypedClassesFit(const QString& classes) {
    if (!HoldsBrace(classes)) {
        return true;
    }
    ShowRefusal(
        QStringLiteral(u"\"%1\" cannot be used as the classes of a season: the classes must "
                       "not contain { or }, which would end a block of the season file")
            .arg(classes));
    return false;
}
