// Step 1 of the main window: the mod list, the allowed vehicle classes, the pace cars, and the
// points view of step 2 that a mod change refills.
#include "ui/mainwindow.h"

#include "platform/errors.h"
#include "points/pointsfiles.h"
#include "rfactor/column.h"
#include "rfactor/logo.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "season/seasonrules.h"
#include "ui/allowedmodsdialog.h"
#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"
#include "ui/wholetext.h"
#include "ui/windowstyle.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QTreeWidget>
#include <exception>
#include <functional>
#include <utility>

namespace {

// The logo's pixels, decoded below the windows, as a picture to show.
QPixmap LogoPixmap(const std::string& path) {
    const TgaImage logo = LoadLogoPicture(path);
    const QImage view(logo.Rgba.data(), logo.Width, logo.Height, qsizetype(logo.Width) * 4,
                      QImage::Format_RGBA8888);
    return QPixmap::fromImage(view.copy());
}

// The steps of a mod change each run, whatever an earlier one met, so that the window never
// shows one mod beside another mod's classes, pace cars or points. A step that fails leaves the
// parts empty that the rule of PartsEmptiedByFailure names; the problems are reported together
// once every step has run.
class ModChangeSteps {
  public:
    explicit ModChangeSteps(std::function<void(WizardPart)> empty) : empty_(std::move(empty)) {}

    template <typename Step> void Run(ModChangeStep kind, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            const bool unreadable = dynamic_cast<const ReadError*>(&error) != nullptr;
            for (const WizardPart part : PartsEmptiedByFailure(kind, unreadable)) {
                empty_(part);
            }
            Note(error.what());
        }
    }

    // One report for every problem met, each named once (an unreadable mod file fails several
    // steps with the same message).
    void ReportProblems() const {
        if (!problems_.isEmpty()) {
            throw Error(AnsiFromQString(problems_.join(QLatin1Char('\n'))));
        }
    }

  private:
    void Note(const char* text) {
        const QString problem = ErrorReportText(QStringFromAnsi(text));
        if (!problems_.contains(problem)) {
            problems_.append(problem);
        }
    }
    std::function<void(WizardPart)> empty_;
    QStringList problems_;
};

} // namespace

void MainWindow::BuildModPage() {
    ModList = Control<QComboBox>(ModPage, "ModList", QRect(8, 24, 346, 27));
    ModList->setEditable(false);
    ModList->setItemDelegate(new LineHeightDelegate(19, ModList));

    ClassesBox = Control<QGroupBox>(ModPage, "ClassesBox", QRect(8, 64, 345, 65),
                                    QStringLiteral(u"Erlaubte Fahrzeugklassen"));
    ClassesBox->setFont(DesignFont(13));
    ClassesEdit = Control<QLineEdit>(ClassesBox, "ClassesEdit", QRect(8, 24, 298, 24));
    AddModClassesButton = Control<QPushButton>(ClassesBox, "AddModClassesButton",
                                               QRect(312, 25, 25, 25), QStringLiteral(u"+"));

    ModLogoFrame = Control<QFrame>(ModPage, "ModLogoFrame", QRect(360, 22, 169, 169));
    DrawFlatFrame(ModLogoFrame);
    ModLogoFrame->setAutoFillBackground(true);
    // The design's place is inside the panel's frame; at the panel's own 0,0 the logo would
    // cover the frame's top and left lines.
    ModLogo =
        Control<QLabel>(ModLogoFrame, "ModLogo",
                        QRect(0, 0, 165, 165).translated(ModLogoFrame->contentsRect().topLeft()));
    ModLogo->setAlignment(Qt::AlignCenter);
    ModLogo->setScaledContents(false);

    PaceCarBox = Control<QGroupBox>(ModPage, "PaceCarBox", QRect(8, 136, 345, 57),
                                    QStringLiteral(u"Pacecar auswählen"));
    PaceCarBox->setFont(DesignFont(13));
    PaceCarList = Control<QComboBox>(PaceCarBox, "PaceCarList", QRect(8, 24, 329, 24));
    PaceCarList->setEditable(false);
    PaceCarList->setItemDelegate(new LineHeightDelegate(16, PaceCarList));

    // Combo boxes change with the wheel only when focused: a wheel over the unfocused mod list
    // would change the mod and replace the hand-typed classes.
    WheelOnlyWhenFocused(ModList);
    WheelOnlyWhenFocused(PaceCarList);

    // Only a choice by the user runs the mod change; start-up and the options dialog run it
    // themselves after selecting a line.
    ConnectGuarded(ModList, &QComboBox::activated, this, &MainWindow::ChangeMod);
    ConnectGuarded(AddModClassesButton, &QPushButton::clicked, this, &MainWindow::AddModClasses);
}

void MainWindow::EmptyWizardPart(WizardPart part) {
    switch (part) {
    case WizardPart::Logo:
        ModLogo->clear();
        break;
    case WizardPart::PaceCarList:
        PaceCarList->clear();
        State.PaceCars.clear();
        break;
    case WizardPart::PaceCarChoice:
        PaceCarList->setCurrentIndex(-1);
        break;
    case WizardPart::Points:
        Points = PointsTable();
        break;
    }
}

void MainWindow::ChangeMod() {
    const int i = ModList->currentIndex();
    if (i < 0) {
        return;
    }
    const Mod& mod = State.Mods.at(std::size_t(i));
    const std::string modPath = ModFilePath(State.RFactorPath, mod.File);
    ModChangeSteps steps([this](WizardPart part) { EmptyWizardPart(part); });

    // 1. The logo; a mod without one shows none (the previous mod's picture would read as this
    // mod's), and so does one that cannot be shown.
    steps.Run(ModChangeStep::Logo, [&] {
        if (mod.LogoFile.empty()) {
            ModLogo->clear();
        } else {
            ModLogo->setPixmap(LogoPixmap(mod.LogoFile));
        }
    });

    // 2. The mod's own vehicle filter replaces whatever the box held.
    SetWholeText(*ClassesEdit, QStringFromAnsi(mod.Filter),
                 QStringLiteral(u"The classes of the mod"));

    // 3. Exactly the allowed-mods lines that carry the chosen mod's name are ticked.
    windows_->AllowedMods->TickOnly(WholeText(ModList, i));

    // 4. The pace cars, none selected. The list and PaceCars stay in step even when a vehicle
    // file cannot be read: both are then left empty.
    EmptyWizardPart(WizardPart::PaceCarList);
    steps.Run(ModChangeStep::PaceCars, [&] {
        State.PaceCars = LoadPaceCars(State.RFactorPath, modPath);
        PaceCarList->addItems(ShownLines(Column(State.PaceCars, &PaceCar::Name)));
    });
    PaceCarList->setCurrentIndex(-1);

    // 5. The mod's scoring block. What was read of it before an error stays; a mod file that
    // could not be read at all leaves no points rather than the previous mod's.
    steps.Run(ModChangeStep::Points, [&] { LoadScoringFromMod(modPath, Points); });
    RedrawPoints();

    // 6. The mod's own pace car.
    if (PaceCarList->count() > 0) {
        steps.Run(ModChangeStep::DefaultPaceCar, [&] {
            PaceCarList->setCurrentIndex(PickDefaultPaceCar(modPath, State.PaceCars));
        });
    }

    steps.ReportProblems();
}

void MainWindow::ShowModLine(int line) {
    // Only a choice by the user runs the mod change by the list's signal.
    const QSignalBlocker blocker(ModList);
    ModList->setCurrentIndex(line);
}

void MainWindow::SelectModLine(int line) {
    ShowModLine(line);
    ChangeMod();
}

std::vector<std::string> MainWindow::ModLines() const {
    std::vector<std::string> lines;
    for (int line = 0; line < ModList->count(); ++line) {
        lines.push_back(WholeText(ModList, line));
    }
    return lines;
}

void MainWindow::AddModClasses() {
    AllowedModsDialog* dialog = windows_->AllowedMods;
    if (dialog->exec() != QDialog::Accepted) {
        return;
    }
    SetWholeText(*ClassesEdit, QStringFromAnsi(JoinVehicleFilters(State.Mods, dialog->Ticked())),
                 QStringLiteral(u"The classes of the allowed mods"));
}

void MainWindow::LoadModCatalogue(const ScanProgressFn& onProgress) {
    State.Mods = LoadMods(State.RFactorPath, ShowReadProblem, onProgress);
    const std::vector<std::string> names = Column(State.Mods, &Mod::Name);
    const int firstMod = ModList->count();
    for (const QString& line : ShownLines(names)) {
        ModList->addItem(line);
    }
    KeepWholeTexts(ModList, firstMod, names);
    windows_->AllowedMods->AddMods(names);
    ShowModLine(-1); // the caller chooses the line; loading selects none
}

void MainWindow::ClearModCatalogue() {
    ModList->clear();
    windows_->AllowedMods->ClearMods();
}

void MainWindow::ShowNoMod() {
    ModLogo->clear();
    ClassesEdit->clear();
    PaceCarList->clear();
    State.PaceCars.clear();
    Points = PointsTable();
    RedrawPoints();
}

void MainWindow::RedrawPoints() {
    PointsGrid->clear();
    for (const PointsRow& row : Points.Rows) {
        new QTreeWidgetItem(PointsGrid,
                            {QStringFromAnsi(row.PositionLabel), QStringFromAnsi(row.PointsText)});
    }
    PolePointsField->setValue(Points.PolePositionPoints());
    FastestLapPointsField->setValue(Points.FastestLapPoints());
}
