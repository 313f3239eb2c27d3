// How long the window is blocked on a huge installation: start-up to the main window, a mod
// change, a keystroke in the track filter, select all, and a season save with every track chosen,
// beside the I/O floor of the same installation. Runs the real windows on Qt's offscreen
// platform and measures wall-clock time with std::chrono.
//
//   responsiveness_bench [--mods=N] [--tracks=N] [--venues=N] [--pacecars=N] [--reps=N]
//                        [--only=NAME[,NAME...]] [--root=FOLDER] [--keep]
//
// NAME is one of floor, scan, startup, process, modchange, filter, details, selectall, save,
// reload, pointsapply. "process" times whole processes in turns: this program started afresh
// until its main window is painted (--startup-once=PROGRAMFOLDER, the child it runs) and the
// lean floor's own process (floor_ratios --floor-once, beside this program).
// Without --root
// an installation (by default 20,000 track folders and 1,000 mods) is generated into a fresh
// temporary folder, removed at exit unless --keep is given. A program folder with settings.ini
// and the language files is made beside it, so start-up runs as on a machine where the program
// has been set up before.

#include "generate_installation.h"
#include "io_floor.h"
#include "lean_floor.h"

#include "points/pointsfiles.h"
#include "points/pointstable.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/pointseditor.h"
#include "ui/program.h"
#include "ui/prompter.h"
#include "ui/seasonnamedialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifndef CALENDORA_LANGS_DIR
#error "CALENDORA_LANGS_DIR must name the folder of the language files"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---------------------------------------------------------------------------------------------
// Answers for the message boxes: every question is answered Yes; messages are counted, since
// none should appear on a well-formed installation.

class ScriptedPrompter : public Prompter {
  public:
    int Questions = 0;
    std::vector<QString> Shown;

    void ShowMessage(const QString& text, const QString&, Icon) override { Shown.push_back(text); }
    bool AskYesNo(const QString&, const QString&, Icon) override {
        ++Questions;
        return true;
    }
    std::optional<QString> OpenFile(const OpenFileRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const SaveFileRequest&) override { return std::nullopt; }
    std::optional<int> ChooseItem(const QString&, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    bool ShellOpen(const QString&, const QString&) override { return true; }
};

// Counts the paint events of one widget, to show that a figure includes the repaint.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    int Paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        return false;
    }

  private:
    QWidget* widget_;
};

// ---------------------------------------------------------------------------------------------
// The floor (io_floor.h, as catalogue_bench's BM_IoFloor: POSIX reads into one reused buffer).

iofloor::FloorResult IoFloor(const fs::path& root) {
    iofloor::PosixReader reader;
    return iofloor::IoFloor(root, reader);
}

// The catalogue work of start-up through the layers below the windows (as catalogue_bench's
// BM_CatalogueScan): the mods, what choosing the first mod reads, the tracks. The difference
// to the start-up figure is what the windows add.
std::size_t CatalogueScan(const std::string& rfactorPath) {
    const std::vector<Mod> mods = LoadMods(rfactorPath, [](const std::string&) {});
    if (!mods.empty()) {
        const std::string modFile = ModFilePath(rfactorPath, mods.front().File);
        const std::vector<PaceCar> paceCars = LoadPaceCars(rfactorPath, modFile);
        if (!paceCars.empty()) {
            (void)PickDefaultPaceCar(modFile, paceCars);
        }
        PointsTable points;
        LoadScoringFromMod(modFile, points);
    }
    const std::vector<Track> tracks = LoadTracks(
        rfactorPath, [] {}, [](const std::string&) {});
    return tracks.size();
}

// ---------------------------------------------------------------------------------------------
// Figures

struct Figure {
    std::string Name;
    std::string Note;
    std::vector<double> Ms;
};

void Report(const Figure& f) {
    std::vector<double> sorted = f.Ms;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n == 0) {
        return;
    }
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    // A figure is in milliseconds, but one noted "ratio", which has no unit.
    const bool ratio = f.Note == "ratio";
    std::printf(ratio ? "%-34s n=%-3zu min %9.2f     median %9.2f     max %9.2f\n"
                      : "%-34s n=%-3zu min %9.1f ms  median %9.1f ms  max %9.1f ms  %s\n",
                f.Name.c_str(), n, sorted.front(), median, sorted.back(), f.Note.c_str());
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// Command line, the installation and the program folder

struct Options {
    InstallationChoice Installation;
    int Reps = 7;
    std::set<std::string> Only;
    bool Wants(const char* name) const { return Only.empty() || Only.count(name) > 0; }
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    o.Installation.Generate.TrackCount = 20000;
    o.Installation.Generate.ModCount = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (TakeInstallationChoice(arg, o.Installation) || TakeIntOption(arg, "--reps", o.Reps)) {
            continue;
        }
        if (arg.rfind("--only=", 0) == 0) {
            std::string list = arg.substr(7);
            std::size_t start = 0;
            while (start <= list.size()) {
                const std::size_t comma = std::min(list.find(',', start), list.size());
                o.Only.insert(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    o.Reps = std::max(o.Reps, 1);
    return o;
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The installation as chosen (BenchInstallation) and a program folder (program/) in a temporary
// folder of its own.
class Folders {
  public:
    explicit Folders(const Options& o) : installation_(o.Installation) {
        std::string pattern = (fs::temp_directory_path() / "calendora-resp-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        temp_ = fs::path(pattern);
        keep_ = o.Installation.Keep;
        app_ = temp_ / "program";
        fs::create_directories(app_ / "points");
        fs::copy(fs::path(CALENDORA_LANGS_DIR), app_ / "langs", fs::copy_options::recursive);
        WriteText(app_ / "settings.ini",
                  "[vexo]\r\nlang=English by Vexo\r\nrfpath=" + RFactorPath() + "\r\n");
    }
    ~Folders() {
        std::error_code ec;
        if (keep_) {
            std::fprintf(stderr, "kept the program folder in %s\n", app_.c_str());
        } else {
            fs::remove_all(temp_, ec);
        }
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    const fs::path& Root() const { return installation_.Root(); }
    std::string RFactorPath() const { return installation_.RFactorPath(); }
    std::string AppDir() const { return app_.string() + "/"; }

  private:
    BenchInstallation installation_;
    fs::path temp_;
    fs::path app_;
    bool keep_ = false;
};

void ProcessEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// A key typed into the widget, as the keyboard would deliver it.
void Type(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// ---------------------------------------------------------------------------------------------
// The measurements

// Start-up until Start() returns, then the main window shown and the pending events processed.
// The lean floor (lean_floor.h) is timed in turns with it, and the ratio of each turn reported.
void MeasureStartup(const Folders& folders, const Options& o, ScriptedPrompter& prompts) {
    Figure total{"start-up to the main window", "", {}};
    Figure start{"  of which Program::Start()", "", {}};
    Figure floor{"lean floor, in turns", "", {}};
    Figure ratio{"ratio start-up / lean floor", "ratio", {}};
    for (int rep = 0; rep < o.Reps; ++rep) {
        const auto f0 = Clock::now();
        (void)leanfloor::LeanFloor(folders.Root());
        floor.Ms.push_back(MsSince(f0));
        auto program = std::make_unique<Program>(folders.AppDir());
        const auto t0 = Clock::now();
        if (!program->Start()) {
            throw std::runtime_error("start-up ended without the main window");
        }
        start.Ms.push_back(MsSince(t0));
        MainWindow* main = program->windows().Main;
        main->show();
        ProcessEvents();
        total.Ms.push_back(MsSince(t0));
        if (rep == 0) {
            total.Note = std::to_string(main->findChild<QComboBox*>("ModList")->count()) +
                         " mods, " +
                         std::to_string(main->findChild<QListWidget*>("TrackList")->count()) +
                         " tracks listed";
        }
        ratio.Ms.push_back(total.Ms.back() / floor.Ms.back());
        main->hide();
        program.reset();
        ProcessEvents();
    }
    Report(total);
    Report(start);
    Report(floor);
    Report(ratio);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("most memory held (ru_maxrss) after the start-ups: %ld KiB\n", usage.ru_maxrss);
    if (!prompts.Shown.empty()) {
        std::fprintf(stderr, "start-up showed %zu messages, the first: %s\n", prompts.Shown.size(),
                     prompts.Shown.front().toUtf8().constData());
    }
}

// A child process run to its end: its wall-clock time from the fork and the most memory it held.
struct ChildRun {
    double Ms = 0;
    long MaxRssKiB = 0;
};

ChildRun RunChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const auto t0 = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    ChildRun run{MsSince(t0), usage.ru_maxrss};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child " + args.front() + " failed");
    }
    return run;
}

// Whole processes in turns (the order alternates): this program's start-up to the painted main
// window and the lean floor's process, each started afresh.
void MeasureStartupProcess(const Folders& folders, const Options& o) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::vector<std::string> startup{self.string(), "--startup-once=" + folders.AppDir()};
    const std::vector<std::string> floor{(self.parent_path() / "floor_ratios").string(),
                                         "--root=" + folders.Root().string(), "--floor-once"};
    Figure total{"start-up process to the painted window", "", {}};
    Figure lean{"lean floor process, in turns", "floor_ratios --floor-once", {}};
    Figure ratio{"ratio start-up process / floor process", "ratio", {}};
    long mostMemory = 0;
    for (int rep = 0; rep < o.Reps; ++rep) {
        const bool floorFirst = rep % 2 == 0;
        const ChildRun first = RunChild(floorFirst ? floor : startup);
        const ChildRun second = RunChild(floorFirst ? startup : floor);
        const ChildRun& started = floorFirst ? second : first;
        total.Ms.push_back(started.Ms);
        lean.Ms.push_back((floorFirst ? first : second).Ms);
        ratio.Ms.push_back(total.Ms.back() / lean.Ms.back());
        mostMemory = std::max(mostMemory, started.MaxRssKiB);
    }
    Report(total);
    Report(lean);
    Report(ratio);
    std::printf("most memory a start-up process held (ru_maxrss): %ld KiB\n", mostMemory);
}

// The child of MeasureStartupProcess: one start-up until the main window is painted, then the
// process ends at once, as the figure ends there.
int StartupOnce(int argc, char** argv, const std::string& appDir) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(u"Vexo's Calendora"));
    ScriptedPrompter prompts;
    SetPrompts(&prompts);
    Program program(appDir);
    if (!program.Start()) {
        return 1;
    }
    program.windows().Main->show();
    ProcessEvents();
    std::fflush(nullptr);
    ::_exit(prompts.Shown.empty() ? 0 : 2);
}

void MeasureModChange(MainWindow& main, const Options& o) {
    Figure f{"mod change", "", {}};
    QComboBox& modList = *main.findChild<QComboBox*>("ModList");
    QComboBox& paceCarList = *main.findChild<QComboBox*>("PaceCarList");
    const int mods = modList.count();
    if (mods < 2) {
        std::fprintf(stderr, "fewer than two mods: no mod change measured\n");
        return;
    }
    PaintCounter paints(&paceCarList);
    int line = modList.currentIndex();
    for (int rep = 0; rep < o.Reps; ++rep) {
        line = (line + 37) % mods; // another line each time, spread over the list
        const auto t0 = Clock::now();
        modList.setCurrentIndex(line);
        main.ChangeMod();
        ProcessEvents();
        f.Ms.push_back(MsSince(t0));
    }
    f.Note = std::to_string(paceCarList.count()) + " pace cars listed, " +
             std::to_string(main.View().Points.Rows.size()) + " points rows; " +
             std::to_string(paints.Paints) + " repaints of the pace car list";
    Report(f);
}

// Keystrokes in the filter box: typing a word letter by letter into the box that shows the
// whole catalogue, then deleting it again letter by letter; the last deletion lists everything.
void MeasureFilter(MainWindow& main, const Options& o) {
    Figure narrowing{"filter keystroke, typing", "", {}};
    Figure widening{"filter keystroke, deleting", "", {}};
    Figure whole{"filter keystroke to an empty box", "", {}};
    QListWidget& trackList = *main.findChild<QListWidget*>("TrackList");
    QLineEdit& filterEdit = *main.findChild<QLineEdit*>("TrackFilterEdit");
    PaintCounter paints(trackList.viewport());
    const QString word = QStringLiteral(u"grand");
    const Qt::Key keys[] = {Qt::Key_G, Qt::Key_R, Qt::Key_A, Qt::Key_N, Qt::Key_D};
    int fewest = trackList.count();
    for (int rep = 0; rep < o.Reps; ++rep) {
        filterEdit.setText(QString()); // the whole catalogue, untimed
        filterEdit.setFocus();
        ProcessEvents();
        for (int i = 0; i < word.size(); ++i) {
            const auto t0 = Clock::now();
            Type(&filterEdit, keys[i], word.mid(i, 1));
            ProcessEvents();
            narrowing.Ms.push_back(MsSince(t0));
            fewest = std::min(fewest, trackList.count());
        }
        for (int i = int(word.size()); i > 0; --i) {
            const auto t0 = Clock::now();
            Type(&filterEdit, Qt::Key_Backspace, QString());
            ProcessEvents();
            (i == 1 ? whole : widening).Ms.push_back(MsSince(t0));
        }
    }
    narrowing.Note = "\"g\" .. \"grand\", down to " + std::to_string(fewest) + " lines";
    widening.Note = "\"gran\" .. \"g\"";
    whole.Note = std::to_string(trackList.count()) + " lines; " + std::to_string(paints.Paints) +
                 " repaints of the list in all";
    Report(narrowing);
    Report(widening);
    Report(whole);
    filterEdit.setText(QStringLiteral(u"Filter"));
    ProcessEvents();
}

// The details pane shown, a line selected as a click selects it: the pane follows with the
// track's facts and picture (read and decoded at the first showing, from the cache after).
void MeasureDetails(MainWindow& main, const Options& o) {
    QListWidget& trackList = *main.findChild<QListWidget*>("TrackList");
    main.findChild<QTabBar*>("TrackTabs")->setCurrentIndex(0);
    main.SetTrackDetailsShown(true, false);
    ProcessEvents();
    const int lines = trackList.count();
    if (lines < 2) {
        std::fprintf(stderr, "fewer than two tracks: no details measured\n");
        return;
    }
    Figure first{"details of a selected track, first showing", "", {}};
    Figure again{"details of a selected track, shown before", "", {}};
    for (Figure* f : {&first, &again}) {
        int line = 0;
        for (int rep = 0; rep < o.Reps; ++rep) {
            line = (line + 997) % lines; // far apart in the list, the same lines each pass
            const auto t0 = Clock::now();
            trackList.setCurrentRow(line);
            ProcessEvents();
            f->Ms.push_back(MsSince(t0));
        }
        f->Note = std::to_string(lines) + " lines";
    }
    Report(first);
    Report(again);
    main.SetTrackDetailsShown(false, false);
    ProcessEvents();
}

void MeasureSelectAll(MainWindow& main, const Options& o) {
    QListWidget& trackList = *main.findChild<QListWidget*>("TrackList");
    QAction& chooseAll = *main.findChild<QAction*>("ChooseAllAction");
    for (int tab : {1, 0}) {
        main.findChild<QTabBar*>("TrackTabs")->setCurrentIndex(tab); // runs the tab switch, untimed
        ProcessEvents();
        Figure f{"select all on tab " + std::to_string(tab), "", {}};
        PaintCounter paints(trackList.viewport());
        for (int rep = 0; rep < o.Reps; ++rep) {
            main.RemoveAllTracks(); // deselect all, untimed
            ProcessEvents();
            paints.Paints = 0;
            const auto t0 = Clock::now();
            chooseAll.trigger();
            ProcessEvents();
            f.Ms.push_back(MsSince(t0));
        }
        f.Note = std::to_string(main.View().State.ChosenTracks.size()) + " chosen, " +
                 std::to_string(trackList.count()) + " lines, " + std::to_string(paints.Paints) +
                 " repaint(s) of the list";
        Report(f);
    }
}

// The save button with every track chosen: the name dialog is answered with a name, the
// overwrite question (every save after the first) with Yes.
void MeasureSave(MainWindow& main, SeasonNameDialog& dialog, const Folders& folders,
                 const Options& o, ScriptedPrompter& prompts) {
    main.ChooseAllTracks();
    QPushButton& saveButton = *main.findChild<QPushButton*>("SaveSeasonButton");
    const auto saveOnce = [&] {
        QTimer::singleShot(0, &dialog,
                           [&dialog] { dialog.findChild<QPushButton*>("SaveButton")->click(); });
        saveButton.click();
        ProcessEvents();
    };
    saveOnce(); // writes the file, so that every measured save replaces it
    const int questionsBefore = prompts.Questions;
    Figure f{"season save", "", {}};
    for (int rep = 0; rep < o.Reps; ++rep) {
        const auto t0 = Clock::now();
        saveOnce();
        f.Ms.push_back(MsSince(t0));
    }
    const fs::path file = folders.Root() / "rFm" / "Responsiveness.aos";
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    f.Note = std::to_string(main.View().State.ChosenTracks.size()) + " tracks, " +
             std::to_string(prompts.Questions - questionsBefore) + " overwrite questions, " +
             (ec ? std::string("no file") : std::to_string(size / 1024) + " KiB written");
    Report(f);
}

// The options dialog confirmed with OK during the run: the catalogues are read again and the
// language applied, behind the busy cursor.
void MeasureReload(MainWindow& main, OptionsDialog& dialog, const Options& o) {
    Figure f{"options OK (catalogue reload)", "", {}};
    QPushButton& optionsButton = *main.findChild<QPushButton*>("OptionsButton");
    for (int rep = 0; rep < o.Reps; ++rep) {
        QTimer::singleShot(0, &dialog,
                           [&dialog] { dialog.findChild<QPushButton*>("OkButton")->click(); });
        const auto t0 = Clock::now();
        optionsButton.click();
        ProcessEvents();
        f.Ms.push_back(MsSince(t0));
    }
    f.Note = std::to_string(main.findChild<QComboBox*>("ModList")->count()) + " mods, " +
             std::to_string(main.findChild<QListWidget*>("TrackList")->count()) +
             " tracks listed again";
    Report(f);
}

// The points editor opened on a table of 50,000 rows and confirmed at once: the grid is filled
// from the table, and Apply builds the table again from the grid and redraws the list.
void MeasurePointsApply(MainWindow& main, PointsEditor& editor, const Options& o) {
    constexpr int kRows = 50000;
    PointsTable points = main.View().Points;
    points.Rows.clear();
    for (int i = 0; i < kRows; ++i) {
        points.Rows.push_back({std::to_string(i + 1), std::to_string(kRows - i)});
    }
    main.SetPoints(points);
    main.RedrawPoints();
    Figure whole{"points editor, 50,000 rows, opened and confirmed", "", {}};
    Figure apply{"points editor, 50,000 rows, Apply only", "", {}};
    QPushButton& editButton = *main.findChild<QPushButton*>("EditPointsButton");
    for (int rep = 0; rep < o.Reps; ++rep) {
        Clock::time_point confirmed;
        QTimer::singleShot(0, &editor, [&] {
            confirmed = Clock::now();
            editor.findChild<QPushButton*>("ApplyButton")->click();
        });
        const auto t0 = Clock::now();
        editButton.click();
        ProcessEvents();
        whole.Ms.push_back(MsSince(t0));
        apply.Ms.push_back(MsSince(confirmed));
    }
    whole.Note = std::to_string(main.View().Points.Rows.size()) + " rows afterwards";
    apply.Note = "from the click on Apply: the table rebuilt from the grid, the list redrawn";
    Report(whole);
    Report(apply);
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 2 && std::string_view(argv[1]).starts_with("--startup-once=")) {
        return StartupOnce(argc, argv, std::string(std::string_view(argv[1]).substr(15)));
    }
    try {
        const Options options = ParseOptions(argc, argv);
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral(u"Vexo's Calendora"));
        ScriptedPrompter prompts;
        SetPrompts(&prompts);

        Folders folders(options);
        std::printf("installation %s, program folder %s, %d repetitions, %ld processors online\n",
                    folders.Root().c_str(), folders.AppDir().c_str(), options.Reps,
                    ::sysconf(_SC_NPROCESSORS_ONLN));

        // One pass of each before measuring: leaves the page cache warm.
        const iofloor::FloorResult warm = IoFloor(folders.Root());
        const std::size_t scanned = CatalogueScan(folders.RFactorPath());
        std::printf("floor: %d folders listed, %d files read, %.1f MiB; the scan lists %zu "
                    "tracks\n",
                    warm.Folders, warm.Files, double(warm.Bytes) / 1048576.0, scanned);

        if (options.Wants("floor")) {
            Figure f{"I/O floor", "list the folders, read every file once", {}};
            for (int rep = 0; rep < options.Reps; ++rep) {
                const auto t0 = Clock::now();
                const iofloor::FloorResult r = IoFloor(folders.Root());
                f.Ms.push_back(MsSince(t0));
                if (r.Files != warm.Files) {
                    throw std::runtime_error("the floor read another number of files");
                }
            }
            Report(f);
        }
        if (options.Wants("scan")) {
            Figure f{"catalogue scan (no windows)", "LoadMods, first mod, LoadTracks", {}};
            for (int rep = 0; rep < options.Reps; ++rep) {
                const auto t0 = Clock::now();
                (void)CatalogueScan(folders.RFactorPath());
                f.Ms.push_back(MsSince(t0));
            }
            Report(f);
        }
        if (options.Wants("startup")) {
            MeasureStartup(folders, options, prompts);
        }
        if (options.Wants("process")) {
            MeasureStartupProcess(folders, options);
        }

        const bool interactive = options.Wants("modchange") || options.Wants("filter") ||
                                 options.Wants("details") || options.Wants("selectall") ||
                                 options.Wants("save") || options.Wants("reload") ||
                                 options.Wants("pointsapply");
        if (interactive) {
            Program program(folders.AppDir());
            if (!program.Start()) {
                throw std::runtime_error("start-up ended without the main window");
            }
            MainWindow& main = *program.windows().Main;
            main.show();
            ProcessEvents();
            if (options.Wants("modchange")) {
                MeasureModChange(main, options);
            }
            if (options.Wants("pointsapply")) {
                MeasurePointsApply(main, *program.windows().PointsEdit, options);
            }
            main.GoForward(); // to the track page
            main.GoForward();
            ProcessEvents();
            if (options.Wants("filter")) {
                MeasureFilter(main, options);
            }
            if (options.Wants("details")) {
                MeasureDetails(main, options);
            }
            if (options.Wants("selectall")) {
                MeasureSelectAll(main, options);
            }
            if (options.Wants("save")) {
                MeasureSave(main, *program.windows().SeasonName, folders, options, prompts);
            }
            if (options.Wants("reload")) {
                MeasureReload(main, *program.windows().Options, options);
            }
            main.hide();
        }
        if (!prompts.Shown.empty()) {
            std::fprintf(stderr, "%zu messages were shown, the first: %s\n", prompts.Shown.size(),
                         prompts.Shown.front().toUtf8().constData());
        }
        SetPrompts(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "responsiveness_bench: %s\n", e.what());
        return 1;
    }
}
