// Step 2 of the main window: the points system shown, and its buttons to load, edit and save it.

#include "ui/mainwindow.h"

#include "points/pointsfiles.h"
#include "ui/errorreport.h"
#include "ui/foldernames.h"
#include "ui/keyrules.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/typedname.h"
#include "ui/windowstyle.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <tuple>
#include <utility>

namespace {

// A points field of step 2 with its label on the right, both never shown: the pole-position and
// fastest-lap points travel through them.
std::pair<QSpinBox*, QLabel*> HiddenPointsField(QWidget* page, const char* fieldName,
                                                const char* labelName, int top,
                                                const QString& caption) {
    auto* field = Control<QSpinBox>(page, fieldName, QRect(215, top, 40, 29));
    field->setRange(PointsTable::MinPoints, PointsTable::MaxPoints);
    field->setValue(0);
    field->hide();
    auto* label = Control<QLabel>(page, labelName, Unplaced, caption);
    label->move(261, top + 3);
    label->adjustSize();
    label->hide();
    return {field, label};
}

} // namespace

void MainWindow::BuildPointsPage() {
    PointsGrid = Control<QTreeWidget>(PointsPage, "PointsGrid", QRect(16, 24, 193, 163));
    PointsGrid->setColumnCount(2);
    PointsGrid->setHeaderLabels({QStringLiteral(u"Platz"), QStringLiteral(u"Punkte")});
    PointsGrid->setColumnWidth(0, 85);
    PointsGrid->setColumnWidth(1, 85);
    PointsGrid->setRootIsDecorated(false);
    PointsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PointsGrid->header()->setStretchLastSection(false);
    // Rows of one height in every window style, so that the eight rows of a stock scoring block
    // show without a scroll bar (the Windows style pads its rows).
    PointsGrid->setItemDelegate(new LineHeightDelegate(16, PointsGrid));

    LoadPointsButton =
        Control<QPushButton>(PointsPage, "LoadPointsButton", QRect(224, 103, 301, 23),
                             QStringLiteral(u"Punktesystem laden"));
    LoadPointsButton->setFont(DesignFont(13));
    EditPointsButton =
        Control<QPushButton>(PointsPage, "EditPointsButton", QRect(224, 132, 301, 23),
                             QStringLiteral(u"Punktesystem editieren"));
    EditPointsButton->setFont(DesignFont(13));
    SavePointsButton =
        Control<QPushButton>(PointsPage, "SavePointsButton", QRect(224, 161, 301, 23),
                             QStringLiteral(u"Punktesystem speichern"));
    SavePointsButton->setFont(DesignFont(13));

    std::tie(PolePointsField, PolePointsLabel) =
        HiddenPointsField(PointsPage, "PolePointsField", "PolePointsLabel", 29,
                          QStringLiteral(u"Punkt(e) für die Pole-Position"));
    std::tie(FastestLapPointsField, FastestLapPointsLabel) =
        HiddenPointsField(PointsPage, "FastestLapPointsField", "FastestLapPointsLabel", 64,
                          QStringLiteral(u"Punkt(e) für die schnellste Rennrunde"));

    FrameWhenFocused(PointsGrid);

    ConnectGuarded(LoadPointsButton, &QPushButton::clicked, this, &MainWindow::LoadPoints);
    ConnectGuarded(EditPointsButton, &QPushButton::clicked, this, &MainWindow::EditPoints);
    ConnectGuarded(SavePointsButton, &QPushButton::clicked, this, &MainWindow::SavePoints);
}

void MainWindow::LoadPoints() {
    // A file copied in by hand may hold characters that no program path can hold: the table
    // stays as it is.
    const std::optional<std::string> file =
        OpenFileOrSay({.StartFolder = QStringFromAnsi(PointsFolder(State.AppDir)),
                       .FilterLabel = QStringLiteral(u"Points"),
                       .FilterPattern = QStringLiteral(u"*.points"),
                       .MustExist = true,
                       .Title = QStringLiteral(u"Choose a points file")},
                      QStringLiteral(u"points file"));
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
    SavePointsFile(State.AppDir, *name + ".points", Points,
                   [this] { return Ask(QStringFromAnsi(State.Messages.Save.OverwritePoints)); });
}
