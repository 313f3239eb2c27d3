// Opening a saved season: its mod, classes, pace car, points and tracks are put into the wizard
// in that order, as the user would choose them, and the wizard shows the chosen tracks.
#include "ui/mainwindow.h"

#include "app/showntext.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/fillin.h"
#include "rfactor/column.h"
#include "rfactor/mods.h"
#include "season/seasonmatch.h"
#include "season/seasonreader.h"
#include "season/seasonrules.h"
#include "ui/errorreport.h"
#include "ui/eventhook.h"
#include "ui/foldernames.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"
#include "ui/wholetext.h"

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

#include <utility>

namespace {

bool IsModFile(const std::string& path) {
    return EndsWithIgnoreCaseAZ(path, ".rfm");
}

// The first local file of the drag that is a season file by its name. (A mod file dropped is
// not taken: a drag from the mod folder easily carries one by mistake.)
QString SeasonFileOf(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return QString();
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            EndsWithIgnoreCaseAZ(NativeFromQString(url.toLocalFile()), ".aos")) {
            return url.toLocalFile();
        }
    }
    return QString();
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
        Guarded([&main, &path] {
            if (const std::optional<std::string> file =
                    ChosenFileOrSay(path, QStringLiteral(u"season file"))) {
                main.OpenSeasonFile(*file);
            }
        });
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void MainWindow::SetUpSeasonOpening() {
    setAcceptDrops(true);
    // Text boxes take a dropped file as text (its address); a season file dropped on one opens as
    // it does anywhere else on the window.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        HookEvents(box, [this](QObject& /*watched*/, QEvent& event) {
            return TakeSeasonDrag(*this, &event);
        });
    }
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    open->setObjectName(QStringLiteral(u"OpenSeasonShortcut"));
    ConnectGuarded(open, &QShortcut::activated, this, &MainWindow::OpenSeason);
}

void MainWindow::OpenSeason() {
    if (const std::optional<std::string> file = OpenFileOrSay(
            {.StartFolder = QStringFromAnsi(ModFolder(State.RFactorPath)),
             .FilterLabel = QStringFromAnsi(State.Messages.Open.FileFilter),
             .FilterPattern = QStringLiteral(u"*.aos *.rfm"), // a mod file opens one of its seasons
             .MustExist = true,
             .Title = QStringLiteral(u"Choose a season file")},
            QStringLiteral(u"season file"))) {
        OpenSeasonFile(*file);
    }
}

void MainWindow::OpenSeasonArguments(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) {
        return;
    }
    if (const std::optional<std::string> file = ChosenFileOrSay(
            QFileInfo(arguments.at(1)).absoluteFilePath(), QStringLiteral(u"season file"))) {
        OpenSeasonFile(*file);
    }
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

namespace {

// The language's text for the reason a file cannot be opened as a season.
const std::string& ReasonText(SeasonFileError::Reason reason, const SeasonOpenTexts& texts) {
    using Reason = SeasonFileError::Reason;
    static constexpr std::pair<Reason, std::string SeasonOpenTexts::*> kTexts[] = {
        {Reason::NotSeasonFile, &SeasonOpenTexts::NotSeasonFile},
        {Reason::TooLarge, &SeasonOpenTexts::TooLarge},
        {Reason::Utf16, &SeasonOpenTexts::Utf16},
        {Reason::HoldsNul, &SeasonOpenTexts::HoldsNul},
        {Reason::BlockNotClosed, &SeasonOpenTexts::BlockNotClosed},
        {Reason::NoSceneOrder, &SeasonOpenTexts::NoSceneOrder},
    };
    for (const auto& [listed, text] : kTexts) {
        if (listed == reason) {
            return texts.*text;
        }
    }
    return texts.NotSeasonFile;
}

// The message for a file that cannot be opened as a season.
std::string SeasonFileErrorText(const SeasonFileError& error, const SeasonOpenTexts& texts) {
    return FillIn(ReasonText(error.Why(), texts), ShownText(ShownPath(error.File())),
                  error.Detail());
}

} // namespace

void MainWindow::OpenSeasonFile(const std::string& path) {
    if (IsModFile(path)) {
        OpenModSeason(path);
        return;
    }
    Season season;
    try {
        season = ReadSeasonFile(path);
    } catch (const SeasonFileError& error) {
        ShowError(QStringFromAnsi(SeasonFileErrorText(error, State.Messages.Open)));
        return;
    }
    ApplyOpenedSeason(std::move(season), path);
}

void MainWindow::OpenModSeason(const std::string& path) {
    const SeasonOpenTexts& texts = State.Messages.Open;
    std::vector<Season> seasons;
    try {
        seasons = ReadModSeasons(path);
    } catch (const SeasonFileError& error) {
        ShowError(QStringFromAnsi(SeasonFileErrorText(error, texts)));
        return;
    }
    if (seasons.empty()) {
        ShowError(QStringFromAnsi(FillIn(texts.NoModSeason, ShownText(path))));
        return;
    }
    std::size_t chosen = 0;
    if (seasons.size() > 1) {
        QStringList names;
        for (const Season& season : seasons) {
            names << QStringFromAnsi(
                ShownText(season.LongName == season.ShortName
                              ? season.ShortName
                              : season.ShortName + " (" + season.LongName + ")"));
        }
        const std::optional<int> line = Prompts().ChooseItem(
            QStringFromAnsi(FillIn(texts.ChooseModSeason, ShownText(FileNamePart(path)))),
            QLatin1String(AppTitle), names);
        if (!line || *line < 0 || std::size_t(*line) >= seasons.size()) {
            return;
        }
        chosen = std::size_t(*line);
    }
    // The season belongs to the mod whose file it stands in; the mod file itself is never
    // written, so saving proposes a new season file of the season's name.
    Season season = std::move(seasons[chosen]);
    season.Mod = ReadModName(path);
    ApplyOpenedSeason(std::move(season), std::string());
}

void MainWindow::ApplyOpenedSeason(Season season, const std::string& path) {
    const SeasonOpenTexts& texts = State.Messages.Open;

    // 1. The mod, with the whole mod change; a mod that is not installed keeps the current one
    // with its own classes.
    const ModOpening mod = OpenSeasonMod(season, ModLines());
    if (mod.ModLine >= 0) {
        // A mod change that fails part way (a logo that cannot be shown, a scoring value that
        // does not convert) is reported as it is when the user chooses the mod; the season's own
        // classes, pace car, points and tracks still follow.
        Guarded([&] { SelectModLine(mod.ModLine); });
    }

    // 2. The classes exactly as the season has them, when they belong to its mod.
    if (mod.TakesClasses) {
        SetWholeText(*ClassesEdit, QStringFromAnsi(season.VehicleFilter),
                     QStringLiteral(u"The classes of the season"));
    }

    // 3. The pace car by its vehicle file; without a SafetyCar line the mod's own stays chosen.
    const PaceCarOpening paceCar =
        OpenSeasonPaceCar(season, Column(State.PaceCars, &PaceCar::File));
    if (paceCar.Line >= 0 && paceCar.Line < PaceCarList->count()) {
        PaceCarList->setCurrentIndex(paceCar.Line);
    } else if (paceCar.None) {
        PaceCarList->setCurrentIndex(-1);
    }

    // 4. The points of the places; the pole-position and fastest-lap points stay as they are.
    TakeModPointsWhenNone(season, Points);
    Points.Rows = season.Points.Rows;
    RedrawPoints();

    // 5. The tracks in the season's order.
    const SceneMatch tracks = MatchSeasonScenes(season, Column(State.AllTracks, &Track::Scene));
    State.ChosenTracks.clear();
    for (const TrackIndex track : season.Tracks) {
        State.ChosenTracks.push_back(State.TrackLines.at(track));
    }
    ForgetTrackChanges(); // another season: the changes of the one before are not undone into it

    // 6. Step 3 with the chosen tracks.
    GoToStep(LastStep);
    {
        const QSignalBlocker blocker(TrackTabs);
        TrackTabs->setCurrentIndex(1);
    }
    ChangeTrackTab();

    const std::string message = OpeningMessage(
        season, mod, paceCar, tracks,
        {texts.ModMissing, texts.PaceCarMissing, texts.TrackMissing, texts.TracksMissing},
        [](std::string_view name) { return ShownText(name); });
    // What the wizard shows is the season saving writes back: the mod, classes and pace car as
    // the season named them while they are the ones it names.
    Opened = {std::move(season), path, mod.ModLine, paceCar.Line};
    if (!message.empty()) {
        ShowNotice(QStringFromAnsi(message));
    }
}
