#include "ui/optionsdialog.h"

#include "ui/windowstyle.h"

#include "app/browsestart.h"
#include "app/settings.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "rfactor/column.h"
#include "ui/dialogplace.h"
#include "ui/errorreport.h"
#include "ui/foldernames.h"
#include "ui/keyrules.h"
#include "ui/languageapply.h"
#include "ui/mainwindow.h"
#include "ui/prompter.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

OptionsDialog::OptionsDialog(MainWindow* main) : QDialog(main), main_(main) {
    SetUpWindow(this, WindowKind::Dialog, "OptionsDialog", QStringLiteral(u"Optionen..."), 313,
                160);
    setModal(true);

    OptionsPanel = Control<QFrame>(this, "OptionsPanel", QRect(0, 0, 313, 126));
    OptionsPanel->setAutoFillBackground(true);

    LanguageBox = Control<QGroupBox>(OptionsPanel, "LanguageBox", QRect(8, 4, 297, 56),
                                     QStringLiteral(u"Sprache wählen"));
    LanguageList = Control<QComboBox>(LanguageBox, "LanguageList", QRect(8, 22, 281, 24));
    LanguageList->setEditable(false);
    WheelOnlyWhenFocused(LanguageList);

    FolderBox = Control<QGroupBox>(OptionsPanel, "FolderBox", QRect(8, 64, 297, 56),
                                   QStringLiteral(u"rFactor-Pfad"));
    FolderEdit = Control<QComboBox>(FolderBox, "FolderEdit", QRect(8, 22, 248, 24));
    FolderEdit->setEditable(true);
    // The text is taken exactly as typed: Enter adds no line, nothing is completed.
    FolderEdit->setInsertPolicy(QComboBox::NoInsert);
    FolderEdit->setCompleter(nullptr);
    WheelOnlyWhenFocused(FolderEdit);
    BrowseButton = Control<QPushButton>(FolderBox, "BrowseButton", QRect(262, 22, 27, 24),
                                        QStringLiteral(u"..."));

    CancelButton = Control<QPushButton>(this, "CancelButton", QRect(8, 131, 97, 25),
                                        QStringLiteral(u"Abbrechen"));
    OkButton =
        Control<QPushButton>(this, "OkButton", QRect(208, 131, 97, 25), QStringLiteral(u"OK"));
    OkButton->setDefault(true);

    ConnectGuarded(FolderEdit, &QComboBox::editTextChanged, this, &OptionsDialog::FollowFolderText);
    ConnectGuarded(BrowseButton, &QPushButton::clicked, this, &OptionsDialog::BrowseFolder);
    // OK guards its own body as well: the dialog closes whatever happened inside.
    ConnectGuarded(OkButton, &QPushButton::clicked, this, &OptionsDialog::ConfirmOptions);
    ConnectGuarded(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::CentreOnDesktop() {
    centreOnDesktop_ = true;
}

void OptionsDialog::PlaceOnDesktop() {
    // The whole window, frame included; the frame is known once the window has been shown. An
    // explicit place: the dialog no longer centres on its parent.
    CentreOnScreen(this, frameGeometry().size(), ScreenArea::Available);
}

void OptionsDialog::setVisible(bool visible) {
    if (visible && centreOnDesktop_) {
        PlaceOnDesktop();
    }
    QDialog::setVisible(visible);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centreOnDesktop_) {
        PlaceOnDesktop();
    }
    Guarded([this] { PrepareToShow(); });
}

void OptionsDialog::UpdateOkButton() {
    OkButton->setEnabled(!FolderEdit->currentText().isEmpty());
}

void OptionsDialog::PrepareToShow() {
    UpdateOkButton();
}

void OptionsDialog::FollowFolderText() {
    UpdateOkButton();
}

void OptionsDialog::ShowHistory() {
    const QString text = FolderEdit->currentText();
    const QSignalBlocker blocker(FolderEdit);
    FolderEdit->clear();
    for (const std::string& folder : history_) {
        FolderEdit->addItem(QStringFromAnsi(folder));
    }
    FolderEdit->setCurrentIndex(-1);
    FolderEdit->setEditText(text);
}

void OptionsDialog::LoadOptions(const std::string& storedLanguage) {
    const OptionsFromSettings options =
        LoadOptionsFromSettings(main_->ProgramFolder(), main_->RFactorFolder(), storedLanguage,
                                Column(main_->Languages(), &LanguageEntry::Name));

    FolderEdit->setEditText(QStringFromAnsi(options.PathText));
    if (options.History) {
        history_ = *options.History;
        historyState_ = HistoryState::Read;
        ShowHistory();
        if (options.HistoryIndex >= 0) {
            FolderEdit->setCurrentIndex(options.HistoryIndex);
        }
    }
    LanguageList->setCurrentIndex(options.LanguageIndex);
    UpdateOkButton();
    if (!options.HistoryProblem.empty() && historyState_ != HistoryState::Unreadable) {
        // Everything else is in place; the history stays as it is for the whole run. (A first
        // run's browse may have told this already.)
        historyState_ = HistoryState::Unreadable;
        throw ReadError(options.HistoryProblem);
    }
}

void OptionsDialog::BrowseFolder() {
    Prompter::OpenFileRequest request;
    request.Title = QStringLiteral(u"Choose rFactor.exe");
    request.StartFolder =
        QStringFromAnsi(BrowseStartFolder(AnsiFromQString(FolderEdit->currentText())));
    request.FilterLabel = QStringLiteral(u"rfactor.exe");
    request.FilterPattern = QStringLiteral(u"rFactor.exe");
    request.MustExist = false;
    const std::optional<QString> chosen = Prompts().OpenFile(request);
    if (!chosen) {
        return;
    }
    const std::optional<std::string> chosenFolder = ChosenFolderOrSay(*chosen);
    if (!chosenFolder) {
        return; // told; the path box and the history stay as they were
    }
    const std::string& folder = *chosenFolder;
    FolderEdit->setEditText(QStringFromAnsi(folder));
    OkButton->setEnabled(true);

    bool changed = false;
    try {
        changed = AddFolderToHistory(main_->ProgramFolder(), history_, historyState_, folder);
    } catch (...) {
        // paths.rF could not be read or written: the list shows what it holds for this run.
        ShowHistory();
        throw;
    }
    if (changed) {
        ShowHistory();
    }
}

void OptionsDialog::ShowLanguages(const std::vector<LanguageEntry>& languages) {
    for (const LanguageEntry& language : languages) {
        LanguageList->addItem(QStringFromAnsi(language.Name));
    }
}

void OptionsDialog::SelectLanguage(int line) {
    LanguageList->setCurrentIndex(line);
}

int OptionsDialog::SelectedLanguage() const {
    const int line = LanguageList->currentIndex();
    return line < int(main_->Languages().size()) ? line : -1;
}

void OptionsDialog::ApplySelectedLanguage() {
    // With no language selected the texts in place stay.
    const int language = SelectedLanguage();
    if (language >= 0 && windows_) {
        ApplyLanguage(*windows_, main_->Languages()[std::size_t(language)].FileName);
    }
}

void OptionsDialog::ConfirmOptions() {
    const std::optional<std::string> typedFolder = TypedFolderOrSay(FolderEdit->currentText());
    if (!typedFolder) {
        return; // told; the dialog stays open with the text as typed
    }
    typedFolder_ = *typedFolder;
    accept();
}

std::string OptionsDialog::ChosenFolder() const {
    // A typed existing folder is that folder, with or without its closing separator.
    return WithClosingSeparatorWhenFolder(typedFolder_);
}

std::string OptionsDialog::StoreOptions() const {
    const std::string& appDir = main_->ProgramFolder();
    const int language = SelectedLanguage();
    std::string lang = language >= 0 ? main_->Languages()[std::size_t(language)].Name
                                     : StoredLanguageOr(appDir, "English");
    SaveSettings(appDir, lang, typedFolder_);
    return lang;
}
