// The step-2 buttons of the main window: load, edit and save the points system.

#include "ui/tmain1.h"

#include "points/editedrows.h"
#include "points/pointsfiles.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/tp1.h"
#include "ui/tsave2.h"
#include "ui/typedname.h"
#include "ui/valuelisteditor.h"

#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

// Reads a chosen *.points file into Points. Cancelling the file dialog, or picking a path that
// fails the character check, leaves both the table and the list as they were. That check has to
// come before the path goes through A(), which needs a text the system code page can hold.
void Tmain1::Button2Click() {
    Prompter::OpenFileRequest request;
    request.StartFolder = Q(PointsFolder(State.AppDir));
    request.FilterLabel = QStringLiteral("Points");
    request.FilterPattern = QStringLiteral("*.points");
    request.MustExist = true;
    const std::optional<QString> path = Ui().OpenFile(request);
    if (!path) {
        return;
    }
    // A file copied in by hand may hold characters that no program path can hold: the table
    // stays as it is.
    if (const QStringList missing = Unexpressible(*path); !missing.isEmpty()) {
        Ui().ShowMessage(ErrorReportText(QStringLiteral("The points file \"%1\" cannot be loaded: "
                                                        "its name holds characters (%2) that "
                                                        "cannot be written in the code page of "
                                                        "this system")
                                             .arg(QDir::toNativeSeparators(*path),
                                                  missing.join(QLatin1Char(' ')))),
                         QString::fromLatin1(AppTitle), Prompter::Icon::Error);
        return;
    }
    try {
        LoadPointsFile(A(*path), Points);
    } catch (...) {
        // A load that fails part way keeps the rows read before the failing line; the list
        // shows them before the error is reported.
        RedrawPoints();
        // Passed on so that the guard around the handlers still reports it; swallowing it here
        // would make a partly read table look like a complete one.
        throw;
    }
    RedrawPoints();
}

// The dialog works on a copy: Points is read into the grid and the two spin boxes first, and
// written back only after Accepted, so cancelling costs nothing.
void Tmain1::Button3Click() {
    Tp1& editor = *windows_->P1;
    ValueListEditor& grid = *editor.ValueListEditor1;
    // The editor object is reused for each call, so rows left from the previous time must go
    // before the current ones are appended.
    grid.Clear();
    for (const PointsRow& row : Points.Rows) {
        grid.AppendRow(row.PositionLabel, row.PointsText);
    }
    editor.SpinEdit1->setValue(Points.PolePositionPoints());
    editor.SpinEdit2->setValue(Points.FastestLapPoints());
    if (editor.exec() != QDialog::Accepted) {
        return;
    }

    Points.Rows.clear();
    Points.SetPolePositionPoints(editor.SpinEdit1->value());
    Points.SetFastestLapPoints(editor.SpinEdit2->value());
    // Parallel lists: index i in both is grid row i, so each pass must add exactly one entry to
    // each.
    std::vector<std::string> keys;
    std::vector<std::string> values;
    keys.reserve(std::size_t(grid.RowCount()));
    values.reserve(std::size_t(grid.RowCount()));
    for (int i = 0; i < grid.RowCount(); ++i) {
        keys.push_back(grid.Key(i));
        values.push_back(grid.Value(i));
    }
    Points.Rows = RowsFromEditedGrid(keys, values);
    RedrawPoints();
}

void Tmain1::Button4Click() {
    Tsave2& dialog = *windows_->Save2;
    // Set again before each showing, so a name typed last time does not come back.
    dialog.Edit1->setText(Q(State.DefaultPointsName));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Without a usable name the handler ends here and nothing is written.
    const std::optional<std::string> name = TypedFileName(dialog.Edit1->text());
    if (!name) {
        return;
    }
    // The extension is added here, so a returned name "gp" is saved as "gp.points". The callback
    // lets SavePointsFile put the overwrite question to the user and get the yes or no back,
    // without knowing about the user interface.
    SavePointsFile(State.AppDir, *name + ".points", Points, [this] {
        return Ui().AskYesNo(Q(State.Messages.at(OverwritePointsMessage)),
                             QString::fromLatin1(AppTitle), Prompter::Icon::Information);
    });
}
