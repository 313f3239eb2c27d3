#include "ui/qtprompter.h"

#include "platform/filesystem.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace {

QMessageBox::Icon ToQt(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Error:
        return QMessageBox::Critical;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

// The file dialog's patterns are matched with case told apart on Linux; Windows ignores case, and
// an installation inside a Wine prefix may spell rFactor.exe in any case. Each letter becomes a
// set of both cases ("rFactor.exe" -> "[rR][fF]...").
QString CaseInsensitivePattern(const QString& pattern) {
#ifdef _WIN32
    return pattern;
#else
    QString result;
    for (QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += QStringLiteral(u"[") + c.toLower() + c.toUpper() + QStringLiteral(u"]");
        } else {
            result += c;
        }
    }
    return result;
#endif
}

QWidget* DialogParent() {
    return QApplication::activeWindow();
}

// A box or file dialog waits for the user: while the busy cursor of a long piece of work is up
// (the options dialog's reload), the box shows the normal pointer, and the busy cursor returns
// when the box closes and the work goes on.
class NormalCursor {
  public:
    NormalCursor() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~NormalCursor() {
        if (busy_) {
            QApplication::restoreOverrideCursor();
        }
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

  private:
    bool busy_;
};

} // namespace

void QtPrompter::ShowMessage(const QString& text, const QString& caption, Icon icon) {
    const NormalCursor pointer;
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, DialogParent());
    box.exec();
}

bool QtPrompter::AskYesNo(const QString& text, const QString& caption, Icon icon) {
    const NormalCursor pointer;
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Yes | QMessageBox::No, DialogParent());
    // Every question asks before something is replaced or kept as it stands: Enter and Escape
    // give No, which changes nothing.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void PrepareOpenDialog(QFileDialog& dialog, const Prompter::OpenFileRequest& request) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The list of file types shows the label alone; the pattern behind it matches any case.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilter(request.FilterLabel + " (" +
                         CaseInsensitivePattern(request.FilterPattern) + ")");
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    if (!request.Title.isEmpty()) {
        dialog.setWindowTitle(request.Title);
    }
    if (!request.StartFolder.isEmpty()) {
        dialog.setDirectory(QStringFromNative(NativePath(AnsiFromQString(request.StartFolder))));
    }
}

std::optional<QString> QtPrompter::OpenFile(const OpenFileRequest& request) {
    const NormalCursor pointer;
    const QPointer<QWidget> owner = DialogParent();
    QFileDialog dialog(owner);
    PrepareOpenDialog(dialog, request);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The window the dialog was opened from takes the keyboard again (under Wine the system's
    // file dialog leaves no window active, and shortcuts such as Alt+S do nothing until a click).
    if (owner) {
        owner->activateWindow();
    }
    if (!accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Qt gives "/" on every system; the program's paths, settings.ini and paths.rF hold the
    // system's own separators ("\" on Windows), as a user types them.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

std::optional<QString> QtPrompter::SaveFile(const SaveFileRequest& request) {
    const NormalCursor pointer;
    QFileDialog dialog(DialogParent());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.FilterLabel + " (" + request.FilterPattern + ")");
    dialog.setDefaultSuffix(request.FilterPattern.section(QLatin1Char('.'), -1));
    dialog.selectFile(request.SuggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

std::optional<int> QtPrompter::ChooseItem(const QString& text, const QString& caption,
                                          const QStringList& items) {
    const NormalCursor pointer;
    bool chosen = false;
    const QString item =
        QInputDialog::getItem(DialogParent(), caption, text, items, 0, false, &chosen);
    if (!chosen) {
        return std::nullopt;
    }
    const int line = int(items.indexOf(item));
    return line >= 0 ? std::optional<int>(line) : std::nullopt;
}

bool QtPrompter::ShellOpen(const QString& target, const QString& /*workingFolder*/) {
    // A web address opens as it is; anything else is a document of the program's own.
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1) {
        return QDesktopServices::openUrl(url);
    }
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QStringFromNative(NativePath(AnsiFromQString(target)))));
}
