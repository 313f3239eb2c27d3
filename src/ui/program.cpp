#include "ui/program.h"

#include "app/language.h"
#include "app/settings.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "rfactor/column.h"
#include "rfactor/trackscanahead.h"
#include "ui/errorreport.h"
#include "ui/languageapply.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/splashprompter.h"
#include "ui/splashwindow.h"

#include <QDialog>

#include <exception>
#include <system_error>
#include <vector>

namespace {

const char* const PreferredLanguage = "English by Vexo";
const char* const PreferredMod = "All Tracks and Vehicles";

// The first language with the name, ignoring case as the locale sees it; -1 when none has it.
int LanguageNamed(const std::vector<LanguageEntry>& languages, const char* name) {
    return FindIgnoreCaseLocale(Column(languages, &LanguageEntry::Name), name);
}

// Said on a first start in a program folder that cannot be written: the settings chosen in the
// options dialog could not be kept there.
void ReportUnwritableProgramFolder(const std::string& appDir) {
    ShowError(
        QStringLiteral(u"The program folder \"%1\" cannot be written to. Calendora keeps its "
                       "settings in its own folder, so it cannot be used from there.\n\nCopy the "
                       "whole program folder to a place where you can write (for example your "
                       "Documents folder) and start it from there.")
            .arg(QStringFromAnsi(appDir)));
}

// Said when the folder stored in settings.ini (named as stored) is not there (a drive that is gone,
// a folder moved or removed): the options dialog opens next, so that another can be chosen.
void ReportMissingRFactorFolder(const std::string& folder) {
    ShowError(
        QStringLiteral(u"The rFactor folder \"%1\" stored in settings.ini does not exist. Please "
                       "choose the rFactor folder in the options dialog.")
            .arg(QStringFromAnsi(folder)));
}

// The rFactor folder that a stored or chosen path names: a folder without its closing separator
// is that folder, not its parent.
std::string RFactorFolderOf(const std::string& path) {
    return FolderPart(WithClosingSeparatorWhenFolder(path));
}

} // namespace

Program::Program(std::string appDir, MillisecondClock splashClock)
    : appDir_(std::move(appDir)), splashClock_(std::move(splashClock)) {}

// Defined here, where Tsplash is a complete type: the header only declares it, and a unique_ptr
// cannot delete an incomplete type.
Program::~Program() = default;

ScanProgressFn Program::SplashProgress() {
    // Looks at splash_ on each call, so progress reported after the splash window is gone does
    // nothing. The callback holds this and must not outlive the Program.
    return [this](const ScanProgress& progress) {
        if (splash_) {
            splash_->ShowProgress(progress);
        }
    };
}

void Program::LoadCatalogues() {
    MainWindow::CatalogueLoad load;
    load.OnProgress = SplashProgress();
    load.PreferredMod = PreferredMod;
    load.GoOnAfterAFailedStep = true;
    load.TracksAhead = tracksAhead_.get();
    main_->LoadCatalogues(load);
    tracksAhead_.reset();
}

void Program::FinishStart(const StoredSettings& stored) {
    MainWindow& main = *main_;
    Guarded([&] { windows_.Options->LoadOptions(stored.Language); });
    Guarded([&] { windows_.Options->ApplySelectedLanguage(); });
    SeedRandom(ClockSeed());
    windows_.RandomCount->SetCatalogueSize(main.CatalogueTrackCount());
    Guarded([&] { main.SetTrackDetailsShown(stored.TrackDetailsShown, false); });
}

bool Program::Start() {
    // settings.ini is read once, first, so that the stored folder's tracks are read while the
    // windows are made and the mods are read; a failure to read it is said where it always was,
    // and every key then has its default.
    StoredSettings stored;
    std::exception_ptr readFailure;
    try {
        stored = ReadStoredSettings(appDir_);
    } catch (...) {
        readFailure = std::current_exception();
    }
    std::string rFactorPath = stored.RFactorPath;
    const bool storedFolderThere =
        rFactorPath != NoPath && DirectoryExists(FolderPart(rFactorPath));
    if (storedFolderThere) {
        try {
            tracksAhead_ = std::make_unique<TrackScanAhead>(RFactorFolderOf(rFactorPath));
        } catch (const std::system_error&) {
            // No thread to be had: the track step reads the tracks itself, as after a new folder.
        }
    }

    splash_ = std::make_unique<SplashWindow>(splashClock_);
    splash_->ShowNow();
    const SplashPrompter prompter(splash_.get());

    main_ = CreateWindows(windows_);
    MainWindow& main = *main_;
    main.SetProgramFolder(appDir_);

    Guarded([&] { main.SetLanguages(ListLanguages(appDir_)); });
    windows_.Options->ShowLanguages(main.Languages());
    windows_.Options->SelectLanguage(LanguageNamed(main.Languages(), PreferredLanguage));
    Guarded([&] { ApplyLanguage(windows_, std::string()); });

    if (readFailure) {
        Guarded([&] { std::rethrow_exception(readFailure); });
    }
    const bool askForFolder = !storedFolderThere;
    if (askForFolder && rFactorPath != NoPath) {
        ReportMissingRFactorFolder(rFactorPath);
    }
    bool chosen = true; // a folder to start with
    if (askForFolder) {
        if (!FolderIsWritable(appDir_)) {
            splash_.reset();
            ReportUnwritableProgramFolder(appDir_);
            return false;
        }
        OptionsDialog& setup = *windows_.Options;
        setup.CentreOnDesktop();
        chosen = false;
        {
            const SplashAside aside(splash_.get());
            if (setup.exec() == QDialog::Accepted) {
                // Without settings.ini the next start would ask again: the run ends here too.
                Guarded([&] {
                    stored.Language = setup.StoreOptions();
                    rFactorPath = setup.ChosenFolder();
                    chosen = true;
                    setup.ApplySelectedLanguage();
                });
            }
        }
    }
    main.SetRFactorFolder(RFactorFolderOf(rFactorPath));
    if (!chosen) {
        splash_.reset();
        return false;
    }

    LoadCatalogues();
    FinishStart(stored);

    splash_->hide();
    splash_.reset();
    return true;
}
