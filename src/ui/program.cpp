#include "ui/program.h"

#include "app/language.h"
#include "app/settings.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "rfactor/listing.h"
#include "ui/errorreport.h"
#include "ui/languageapply.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/tcount1.h"
#include "ui/tmain1.h"
#include "ui/tp1.h"
#include "ui/tsave1.h"
#include "ui/tsave2.h"
#include "ui/tselect1.h"
#include "ui/tsetup1.h"
#include "ui/tsplash.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>
#include <vector>

namespace {

const char* const PreferredLanguage = "English by Vexo";
const char* const PreferredMod = "All Tracks and Vehicles";

// The first line equal to the text, ignoring case as the locale sees it; -1 when none is.
int FindLine(const QComboBox& list, const char* text) {
    std::vector<std::string> lines;
    lines.reserve(std::size_t(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        lines.push_back(A(list.itemText(i)));
    }
    return FindIgnoreCaseLocale(lines, text);
}

// Said on a first start in a program folder that cannot be written: the settings chosen in the
// options dialog could not be kept there.
void ReportUnwritableProgramFolder(const std::string& appDir) {
    Ui().ShowMessage(
        QStringLiteral("The program folder \"%1\" cannot be written to. Calendora keeps its "
                       "settings in its own folder, so it cannot be used from there.\n\nCopy the "
                       "whole program folder to a place where you can write (for example your "
                       "Documents folder) and start it from there.")
            .arg(Q(appDir)),
        QString::fromLatin1(AppTitle), Prompter::Icon::Error);
}

} // namespace

Program::Program(std::string appDir, MillisecondClock splashClock)
    : appDir_(std::move(appDir)), splashClock_(std::move(splashClock)) {}

Program::~Program() = default;

void Program::CreateWindows() {
    main_ = std::make_unique<Tmain1>();
    windows_.Main = main_.get();
    main_->State.SetupCancelled = false;
    windows_.Save1 = new Tsave1(main_.get());
    windows_.Select1 = new Tselect1(main_.get());
    windows_.Save2 = new Tsave2(main_.get());
    windows_.Setup1 = new Tsetup1(main_.get());
    windows_.P1 = new Tp1(main_.get());
    windows_.Count1 = new Tcount1(main_.get());
    main_->SetWindows(&windows_);
    windows_.Setup1->SetWindows(&windows_);
}

void Program::ListLanguages() {
    ApplicationState& state = main_->State;
    std::vector<std::string> files;
    ListFiles(state.AppDir + "langs\\", "*.txt", files, true);
    state.Languages.clear();
    for (const std::string& file : files) {
        state.Languages.push_back({file, ReadLanguageName(file)});
        windows_.Setup1->ComboBox2->addItem(Q(state.Languages.back().Name));
    }
}

ScanProgressFn Program::SplashProgress() {
    return [this](const ScanProgress& progress) {
        if (splash_) {
            splash_->ShowProgress(progress);
        }
    };
}

void Program::LoadMods() {
    Tmain1& main = *main_;
    Guarded([&] { main.LoadModCatalogue(SplashProgress()); });
    if (main.ComboBox1->count() > 0) {
        const int preferred = FindLine(*main.ComboBox1, PreferredMod);
        Guarded([&] { SelectModLine(main, std::max(preferred, 0)); });
    }
}

void Program::LoadTracks() {
    Tmain1& main = *main_;
    main.State.AllTracks.clear();
    main.State.ChosenTracks.clear();
    Guarded([&] { main.LoadTrackCatalogue(SplashProgress()); });
    Guarded([&] { TakeTrackList(main); });
}

void Program::FinishStart() {
    Tmain1& main = *main_;
    Guarded([&] { windows_.Setup1->LoadOptions(); });
    const int language = windows_.Setup1->ComboBox2->currentIndex();
    if (language >= 0 && language < static_cast<int>(main.State.Languages.size())) {
        Guarded([&] { ApplyLanguage(windows_, main.State.Languages[language].FileName); });
    } // with no language selected the built-in texts stay
    SeedRandom(ClockSeed());
    // The count dialog accepts up to one count per catalogue track. A spin box cannot hold a
    // maximum below its minimum of 1, so an empty catalogue leaves the range at 1..1; a random
    // choice from an empty catalogue adds nothing anyway.
    const int tracks = main.ListBox1->count();
    windows_.Count1->SpinEdit1->setRange(1, std::max(1, tracks));
}

bool Program::Start() {
    splash_ = std::make_unique<Tsplash>(splashClock_);
    splash_->ShowNow();

    CreateWindows();
    ApplicationState& state = main_->State;
    state.Starting = true;
    state.AppDir = appDir_;

    Guarded([&] { ListLanguages(); });
    {
        QComboBox& languages = *windows_.Setup1->ComboBox2;
        languages.setCurrentIndex(FindLine(languages, PreferredLanguage));
    }
    Guarded([&] { ApplyLanguage(windows_, std::string()); });

    state.RFactorPath = NoPath;
    Guarded([&] { state.RFactorPath = ReadStoredRFactorPath(state.AppDir); });
    if (state.RFactorPath == NoPath) {
        if (!FolderIsWritable(state.AppDir)) {
            splash_.reset();
            ReportUnwritableProgramFolder(state.AppDir);
            return false;
        }
        Tsetup1& setup = *windows_.Setup1;
        setup.CentreOnDesktop();
        state.SetupCancelled = true;
        setup.exec();
        if (!state.SetupCancelled) {
            state.RFactorPath = A(setup.ComboBox1->currentText());
        }
    }
    state.RFactorPath = FolderPart(state.RFactorPath);
    if (state.SetupCancelled) {
        splash_.reset();
        return false;
    }

    LoadMods();
    LoadTracks();
    FinishStart();
    state.Starting = false;

    splash_->hide();
    splash_.reset();
    return true;
}
