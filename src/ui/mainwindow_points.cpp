// The step-2 buttons of the main window: load, edit and save the points system.

#include "ui/mainwindow.h"

#include "points/pointsfiles.h"
#include "ui/errorreport.h"
#include "ui/foldernames.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/typedname.h"

#include <QDir>

void MainWindow::LoadPoints() {
    Prompter::OpenFileRequest request;
    request.StartFolder = QStringFromAnsi(PointsFolder(State.AppDir));
    request.FilterLabel = QStringLiteral(u"Points");
    request.FilterPattern = QStringLiteral(u"*.points");
    request.MustExist = true;
    request.Title = QStringLiteral(u"Choose a points file");
    const std::optional<QString> path = Prompts().OpenFile(request);
    if (!path) {
        return;
    }
    // A file copied in by hand may hold characters that no program path can hold: the table
    // stays as it is.
    const std::optional<std::string> file = ChosenFileOrSay(*path, QStringLiteral(u"points file"));
    if (!file) {
        return;
    }
    try {
        LoadPointsFile(*file, Points);
    } catch (...) {
        // A load that fails part way keeps the rows read before the failing line; the list
        // shows them before the error is reported.
        RedrawPoints();
        throw;
    }
    RedrawPoints();
}

void MainWindow::EditPoints() {
    PointsEditor& editor = *windows_->PointsEdit;
    editor.ShowTable(Points);
    if (editor.exec() != QDialog::Accepted) {
        return;
    }
    Points = editor.EditedTable();
    RedrawPoints();
}

void MainWindow::SavePoints() {
    PointsNameDialog& dialog = *windows_->PointsName;
    dialog.OfferName(QStringFromAnsi(State.DefaultPointsName));
    std::optional<std::string> name;
    while (!name) {
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        name = TypedFileName(dialog.TypedName());
        if (!name) {
            dialog.MarkRefusedName(); // the name comes back for mending
        }
    }
    SavePointsFile(State.AppDir, *name + ".points", Points, [this] {
        return Prompts().AskYesNo(QStringFromAnsi(State.Messages.at(OverwritePointsMessage)),
                                  QString::fromLatin1(AppTitle), Prompter::Icon::Question);
    });
}
