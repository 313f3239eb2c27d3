/*
 * Turns folder and file names into program paths in the active code page, or shows a message and
 * returns nullopt. Names chosen in the file dialog are brought to native separators and passed to
 * ProgramPathOf, which decides whether a path can name them. A typed folder skips that step: its
 * characters are checked and the text is converted as it stands. The messages share the helpers
 * that describe the allowed characters and the environment variable for another code page.
 */
#include "ui/foldernames.h"

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/systemcodepage.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"

#include <QDir>

namespace {

// "Western European characters (code page 1252)"
QString AllowedCharacters() {
    return QStringLiteral(u"%1 characters (code page %2)")
        .arg(QLatin1String(CodePageScript(ActiveCodePage())))
        .arg(ActiveCodePage());
}

// The way out when the folder is where it must be: another code page, named at start.
QString OtherCodePageWayOut() {
    // Begins with a space because the messages append it straight after a full stop.
    return QStringLiteral(u" Or start Calendora with the environment variable %1 set to the "
                          "number of a code page that holds the name (for example 1250, 1251 or "
                          "1253).")
        .arg(QLatin1String(kCodePageVariable));
}

void SayRFactorFolderRefused(const QString& shownFolder) {
    // All three texts go into one arg call, so a folder name that itself holds "%2" is not taken
    // for a placeholder.
    ShowError(
        QStringLiteral(u"Calendora cannot work with the rFactor folder \"%1\": its name must use "
                       "only %2. Nothing was stored.%3")
            .arg(shownFolder, AllowedCharacters(), OtherCodePageWayOut()));
}

QString Shown(const std::string& nativeFolder) {
    return QDir::toNativeSeparators(QStringFromNative(nativeFolder));
}

} // namespace

std::optional<std::string> ProgramFolderOrSay(const std::string& nativeFolder) {
    std::optional<std::string> folder = ProgramPathOf(nativeFolder);
    if (!folder) {
        ShowError(QStringLiteral(
                      u"Calendora cannot work from the folder \"%1\": move it to a folder whose "
                      "name uses only %2.%3")
                      .arg(Shown(nativeFolder), AllowedCharacters(), OtherCodePageWayOut()));
    }
    return folder;
}

std::optional<std::string> ChosenFolderOrSay(const QString& chosenFile) {
    // Only the folder part is tested, so a file name the code page cannot express does not matter
    // here.
    const std::string nativeFolder =
        FolderPart(NativeFromQString(QDir::toNativeSeparators(chosenFile)));
    std::optional<std::string> folder = ProgramPathOf(nativeFolder);
    if (!folder) {
        SayRFactorFolderRefused(Shown(nativeFolder));
    }
    return folder;
}

std::optional<std::string> ChosenFileOrSay(const QString& chosenFile, const QString& what) {
    const QString shown = QDir::toNativeSeparators(chosenFile);
    std::optional<std::string> file = ProgramPathOf(NativeFromQString(shown));
    if (!file) {
        // The characters listed come from the whole path, so one in a parent folder's name is
        // shown as well.
        ShowError(ErrorReportText(
            QStringLiteral(u"The %1 \"%2\" cannot be opened: its name and its folder's must use "
                           "only %3 (these cannot be written: %4). Move or rename it.%5")
                .arg(what, shown, AllowedCharacters(),
                     Unexpressible(chosenFile).join(QLatin1Char(' ')), OtherCodePageWayOut())));
    }
    return file;
}

std::optional<std::string> OpenFileOrSay(const Prompter::OpenFileRequest& request,
                                         const QString& what) {
    const std::optional<QString> path = Prompts().OpenFile(request);
    // A cancelled dialog ends here without a message.
    if (!path) {
        return std::nullopt;
    }
    return ChosenFileOrSay(*path, what);
}

std::optional<std::string> TypedFolderOrSay(const QString& typedFolder) {
    // The typed name itself must be expressible; no other name for the same folder is looked for.
    if (!Unexpressible(typedFolder).isEmpty()) {
        SayRFactorFolderRefused(typedFolder);
        return std::nullopt;
    }
    return AnsiFromQString(typedFolder);
}
