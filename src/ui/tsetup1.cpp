#include "ui/tsetup1.h"

#include "ui/windowstyle.h"

#include "app/settings.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "ui/dialogplace.h"
#include "ui/errorreport.h"
#include "ui/foldernames.h"
#include "ui/keyrules.h"
#include "ui/languageapply.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/tmain1.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The busy cursor while the catalogues are read, restored however the reload ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, one restore for each set; a copy would restore once
    // too often.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

Tsetup1::Tsetup1(Tmain1* main) : QDialog(main), main_(main) {
    SetUpWindow(this, WindowKind::Dialog, "Tsetup1", QStringLiteral(u"Optionen..."), 313, 160);
    setModal(true);

    general = Control<QFrame>(this, "general", QRect(0, 0, 313, 126));
    general->setAutoFillBackground(true);

    GroupBox1 = Control<QGroupBox>(general, "GroupBox1", QRect(8, 4, 297, 56),
                                   QStringLiteral(u"Sprache wählen"));
    ComboBox2 = Control<QComboBox>(GroupBox1, "ComboBox2", QRect(8, 22, 281, 24));
    ComboBox2->setEditable(false);
    WheelOnlyWhenFocused(ComboBox2);

    GroupBox2 = Control<QGroupBox>(general, "GroupBox2", QRect(8, 64, 297, 56),
                                   QStringLiteral(u"rFactor-Pfad"));
    ComboBox1 = Control<QComboBox>(GroupBox2, "ComboBox1", QRect(8, 22, 248, 24));
    ComboBox1->setEditable(true);
    // The text is taken exactly as typed: Enter adds no line, nothing is completed.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    WheelOnlyWhenFocused(ComboBox1);
    Button1 =
        Control<QPushButton>(GroupBox2, "Button1", QRect(262, 22, 27, 24), QStringLiteral(u"..."));

    BitBtn2 =
        Control<QPushButton>(this, "BitBtn2", QRect(8, 131, 97, 25), QStringLiteral(u"Abbrechen"));
    BitBtn1 = Control<QPushButton>(this, "BitBtn1", QRect(208, 131, 97, 25), QStringLiteral(u"OK"));
    BitBtn1->setDefault(true);

    ConnectGuarded(ComboBox1, &QComboBox::editTextChanged, this, &Tsetup1::ComboBox1Change);
    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tsetup1::Button1Click);
    // OK guards its own body as well: the dialog closes whatever happened inside.
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, &Tsetup1::BitBtn1Click);
    ConnectGuarded(BitBtn2, &QPushButton::clicked, this, &Tsetup1::BitBtn2Click);
}

void Tsetup1::CentreOnDesktop() {
    centreOnDesktop_ = true;
}

void Tsetup1::PlaceOnDesktop() {
    // The whole window, frame included; the frame is known once the window has been shown. An
    // explicit place: the dialog no longer centres on its parent.
    CentreOnScreen(this, frameGeometry().size(), ScreenArea::Available);
}

void Tsetup1::setVisible(bool visible) {
    if (visible && centreOnDesktop_) {
        // Places the window before it appears, so that it does not show up elsewhere first.
        // showEvent places it again, when the size of the frame is known.
        PlaceOnDesktop();
    }
    QDialog::setVisible(visible);
}

void Tsetup1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centreOnDesktop_) {
        PlaceOnDesktop();
    }
    // Guarded, because an exception must not travel out of an event handler into Qt.
    Guarded([this] { FormShow(); });
}

void Tsetup1::keyPressEvent(QKeyEvent* event) {
    // Left to QDialog, Escape would reject the dialog without passing through BitBtn2Click, and
    // State.SetupCancelled would keep its old value.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tsetup1::UpdateOkButton() {
    // Tests for emptiness only; whether the text is a usable folder is decided by TypedFolderOrSay
    // when OK is pressed.
    BitBtn1->setEnabled(!ComboBox1->currentText().isEmpty());
}

void Tsetup1::FormShow() {
    UpdateOkButton();
}

void Tsetup1::ComboBox1Change() {
    UpdateOkButton();
}

void Tsetup1::ShowHistory() {
    const QString text = ComboBox1->currentText();
    // Clearing and refilling change the edit text as well. Blocking the signals keeps those
    // passing states from reaching UpdateOkButton; the button stays right, since the text at the
    // end is the one from the start.
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    for (const std::string& folder : history_) {
        ComboBox1->addItem(QStringFromAnsi(folder));
    }
    // Adding the first line to an empty combo box selects it. Taking the selection back also
    // empties the edit text, so the saved text has to be set after this.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(text);
}

void Tsetup1::LoadOptions() {
    ApplicationState& state = main_->State;
    std::vector<std::string> names;
    for (const LanguageEntry& language : state.Languages) {
        names.push_back(language.Name);
    }
    const OptionsFromSettings options =
        LoadOptionsFromSettings(state.AppDir, state.RFactorPath, names);

    // Has to come before ShowHistory, which keeps whatever text is in the box at that moment.
    ComboBox1->setEditText(QStringFromAnsi(options.PathText));
    if (options.History) {
        history_ = *options.History;
        historyState_ = HistoryState::Read;
        ShowHistory();
        if (options.HistoryIndex >= 0) {
            // Selecting a line also replaces the path text with that line.
            ComboBox1->setCurrentIndex(options.HistoryIndex);
        }
    }
    ComboBox2->setCurrentIndex(options.LanguageIndex);
    UpdateOkButton();
    // Told once: the state is changed before the throw, and an Unreadable state found here keeps a
    // second message away.
    if (!options.HistoryProblem.empty() && historyState_ != HistoryState::Unreadable) {
        // Everything else is in place; the history stays as it is for the whole run. (A first
        // run's browse may have told this already.)
        historyState_ = HistoryState::Unreadable;
        throw ReadError(options.HistoryProblem);
    }
}

void Tsetup1::Button1Click() {
    const std::optional<QString> chosen = Prompts().OpenFile(
        {QString(), QStringLiteral("rfactor.exe"), QStringLiteral("rFactor.exe"), false});
    if (!chosen) {
        return;
    }
    const std::optional<std::string> chosenFolder = ChosenFolderOrSay(*chosen);
    if (!chosenFolder) {
        return; // told; the path box and the history stay as they were
    }
    const std::string& folder = *chosenFolder;
    // The path box takes the folder before the history is touched, so a failing history file does
    // not lose the choice.
    ComboBox1->setEditText(QStringFromAnsi(folder));
    BitBtn1->setEnabled(true);

    bool changed = false;
    try {
        changed = AddFolderToHistory(main_->State.AppDir, history_, historyState_, folder);
    } catch (...) {
        // paths.rF could not be read or written: the list shows what it holds for this run.
        ShowHistory();
        // Passed on to the guard around the click handler once the list is up to date.
        throw;
    }
    if (changed) {
        ShowHistory();
    }
}

void Tsetup1::ShowLanguages(const std::vector<LanguageEntry>& languages) {
    // Appends without clearing: a second call would double the lines, and those past the end of
    // State.Languages would count as no selection.
    for (const LanguageEntry& language : languages) {
        ComboBox2->addItem(QStringFromAnsi(language.Name));
    }
}

void Tsetup1::SelectLanguage(int line) {
    ComboBox2->setCurrentIndex(line);
}

int Tsetup1::SelectedLanguage() const {
    const int line = ComboBox2->currentIndex();
    return line < int(main_->State.Languages.size()) ? line : -1;
}

void Tsetup1::ApplySelectedLanguage() {
    // With no language selected the texts in place stay.
    const int language = SelectedLanguage();
    // windows_ is null until SetWindows has been called; until then nothing is applied.
    if (language >= 0 && windows_) {
        ApplyLanguage(*windows_, main_->State.Languages[std::size_t(language)].FileName);
    }
}

void Tsetup1::BitBtn1Click() {
    const std::optional<std::string> typedFolder = TypedFolderOrSay(ComboBox1->currentText());
    if (!typedFolder) {
        return; // told; the dialog stays open with the text as typed
    }
    Guarded([this, &typedFolder] {
        ApplicationState& state = main_->State;
        const int language = SelectedLanguage();
        const std::string lang = language >= 0 ? state.Languages[std::size_t(language)].Name
                                               : StoredLanguageOr(state.AppDir, "English");
        SaveSettings(state.AppDir, lang, *typedFolder);
        state.SetupCancelled = false;
        // A typed existing folder is that folder, with or without its closing separator.
        const std::string path = WithClosingSeparatorWhenFolder(*typedFolder);
        const bool sameFolder = path == state.RFactorPath;
        state.RFactorPath = path;
        if (!state.Starting) {
            const BusyCursor busy;
            Tmain1::CatalogueLoad reload;
            reload.KeepSeason = sameFolder;
            main_->LoadCatalogues(reload);
        }
        ApplySelectedLanguage();
    });
    accept();
}

void Tsetup1::BitBtn2Click() {
    // Set before reject, so that whoever reacts to the closing already finds the flag.
    main_->State.SetupCancelled = true;
    reject();
}
