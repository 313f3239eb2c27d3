// Opening a saved season: its mod, classes, pace car, points and tracks are put into the wizard
// in that order, as the user would choose them, and the wizard shows the chosen tracks.
#include "ui/mainwindow.h"

#include "app/seasontexts.h"
#include "app/showntext.h"
#include "platform/compare.h"
#include "season/seasonmatch.h"
#include "season/seasonreader.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QUrl>

namespace {

// The first local file of the drag that is a season file by its name.
QString SeasonFileOf(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return QString();
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".aos"), Qt::CaseInsensitive)) {
            return url.toLocalFile();
        }
    }
    return QString();
}

void ShowOpenProblem(const std::string& text, Prompter::Icon icon = Prompter::Icon::Information) {
    Prompts().ShowMessage(QStringFromAnsi(text), QString::fromLatin1(AppTitle), icon);
}

// Takes a drag that carries a season file: accepts it and, when it is dropped, opens the file.
// False for any other event or drag, which is left to the widget it went to.
bool TakeSeasonDrag(MainWindow& main, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (SeasonFileOf(drag->mimeData()).isEmpty()) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = SeasonFileOf(drop->mimeData());
        if (path.isEmpty()) {
            return false;
        }
        drop->acceptProposedAction();
        Guarded([&main, &path] { main.OpenSeasonFile(AnsiFromQString(path)); });
        return true;
    }
    default:
        return false;
    }
}

// Text boxes take a dropped file as text (its address); a season file dropped on one opens as
// it does anywhere else on the window.
class SeasonDropOnText : public QObject {
  public:
    explicit SeasonDropOnText(MainWindow* main) : QObject(main), main_(main) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return TakeSeasonDrag(*main_, event);
    }

  private:
    MainWindow* main_;
};

} // namespace

void MainWindow::SetUpSeasonOpening() {
    setAcceptDrops(true);
    auto* dropOnText = new SeasonDropOnText(this);
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(dropOnText);
    }
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    open->setObjectName(QStringLiteral("OpenSeasonShortcut"));
    ConnectGuarded(open, &QShortcut::activated, this, &MainWindow::OpenSeason);
}

void MainWindow::OpenSeason() {
    Prompter::OpenFileRequest request;
    request.StartFolder = QStringFromAnsi(State.RFactorPath + "rfm\\");
    request.FilterLabel = QStringFromAnsi(State.OpenTexts.FileFilter);
    request.FilterPattern = QStringLiteral("*.aos");
    request.MustExist = true;
    request.Title = QStringLiteral("Choose a season file");
    const std::optional<QString> path = Prompts().OpenFile(request);
    if (path) {
        OpenSeasonFile(AnsiFromQString(*path));
    }
}

void MainWindow::OpenSeasonArguments(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) {
        return;
    }
    OpenSeasonFile(AnsiFromQString(QFileInfo(arguments.at(1)).absoluteFilePath()));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    TakeSeasonDrag(*this, event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    TakeSeasonDrag(*this, event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    TakeSeasonDrag(*this, event);
}

void MainWindow::OpenSeasonFile(const std::string& path) {
    const SeasonOpenTexts& texts = State.OpenTexts;
    SeasonFileContent season;
    try {
        season = ReadSeasonFile(path);
    } catch (const SeasonFileError& error) {
        ShowOpenProblem(FillIn(error.Why() == SeasonFileError::Reason::NotSeasonFile
                                   ? texts.NotSeasonFile
                                   : texts.BlockNotClosed,
                               ShownText(error.File()), error.Block()),
                        Prompter::Icon::Error);
        return;
    }
    // Names in the messages are cut to what a window can show.
    std::vector<std::string> problems;

    // 1. The mod, with the whole mod change; a mod that is not installed keeps the current one.
    std::vector<std::string> mods;
    for (int i = 0; i < ModList->count(); ++i) {
        mods.push_back(WholeText(ModList, i));
    }
    const int mod = FindNameIgnoringCase(mods, season.ModName);
    if (mod >= 0) {
        ModList->setCurrentIndex(mod);
        // A mod change that fails part way (a logo that cannot be shown, a scoring value that
        // does not convert) is reported as it is when the user chooses the mod; the season's own
        // classes, pace car, points and tracks still follow.
        try {
            ChangeMod();
        } catch (const std::exception& error) {
            ShowErrorReport(error);
        }
    } else if (!season.ModName.empty()) {
        problems.push_back(FillIn(texts.ModMissing, ShownText(season.ModName)));
    }

    // 2. The classes exactly as the season has them.
    ClassesEdit->setText(QStringFromAnsi(season.VehicleFilter));

    // 3. The pace car by its vehicle file; a season saved without one selects none.
    if (season.SafetyCar.empty()) {
        PaceCarList->setCurrentIndex(-1);
    } else if (const int car = FindByFileName(State.PaceCarFiles, season.SafetyCar);
               car >= 0 && car < PaceCarList->count()) {
        PaceCarList->setCurrentIndex(car);
    } else {
        problems.push_back(FillIn(texts.PaceCarMissing, ShownText(season.SafetyCar)));
    }

    // 4. The points of the places; the pole-position and fastest-lap points stay as they are.
    Points.Rows.clear();
    for (const std::string& points : season.PlacePoints) {
        Points.Rows.push_back({std::to_string(Points.Rows.size() + 1), points});
    }
    RedrawPoints();

    // 5. The tracks in the season's order.
    SceneOrderMatch tracks =
        MatchSceneOrder(season.SceneNames, State.AllTracks, State.TrackSceneNames);
    State.ChosenTracks = std::move(tracks.Chosen);
    if (!tracks.Missing.empty()) {
        std::string names;
        for (const std::string& scene : tracks.Missing) {
            names += (names.empty() ? "" : ", ") + scene;
        }
        problems.push_back(
            FillIn(tracks.Missing.size() == 1 ? texts.TrackMissing : texts.TracksMissing,
                   std::to_string(tracks.Missing.size()), ShownText(names)));
    }

    // 6. Step 3 with the chosen tracks; saving proposes the season's name.
    WizardStep = 2;
    BackButton->setEnabled(true);
    ForwardButton->hide();
    SaveSeasonButton->show();
    ShowStepPage();
    {
        const QSignalBlocker blocker(TrackTabs);
        TrackTabs->setCurrentIndex(1);
    }
    ChangeTrackTab();
    OpenedSeasonName = season.SeasonName;

    for (const std::string& problem : problems) {
        ShowOpenProblem(problem);
    }
}
