#include "ui/program.h"

#include "app/language.h"
#include "app/settings.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "rfactor/column.h"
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

} // namespace

Program::Program(std::string appDir, MillisecondClock splashClock)
    : appDir_(std::move(appDir)), splashClock_(std::move(splashClock)) {}

Program::~Program() = default;

ScanProgressFn Program::SplashProgress() {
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
    main_->LoadCatalogues(load);
}

void Program::FinishStart() {
    MainWindow& main = *main_;
    Guarded([&] { windows_.Options->LoadOptions(); });
    Guarded([&] { windows_.Options->ApplySelectedLanguage(); });
    SeedRandom(ClockSeed());
    windows_.RandomCount->SetCatalogueSize(main.CatalogueTrackCount());
    Guarded([&] { main.SetTrackDetailsShown(ReadTrackDetailsShown(main.ProgramFolder()), false); });
}

bool Program::Start() {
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

    std::string rFactorPath = NoPath;
    Guarded([&] { rFactorPath = ReadStoredRFactorPath(appDir_); });
    bool askForFolder = rFactorPath == NoPath;
    if (!askForFolder && !DirectoryExists(FolderPart(rFactorPath))) {
        ReportMissingRFactorFolder(rFactorPath);
        askForFolder = true;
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
                    setup.StoreOptions();
                    rFactorPath = setup.ChosenFolder();
                    chosen = true;
                    setup.ApplySelectedLanguage();
                });
            }
        }
    }
    // A stored folder without its closing separator is that folder, not its parent.
    main.SetRFactorFolder(FolderPart(WithClosingSeparatorWhenFolder(rFactorPath)));
    if (!chosen) {
        splash_.reset();
        return false;
    }

    LoadCatalogues();
    FinishStart();

    splash_->hide();
    splash_.reset();
    return true;
}
