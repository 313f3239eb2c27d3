#pragma once

#include "ui/windows.h"

#include "app/language.h"
#include "app/settings.h"

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;

// The options dialog: the rFactor folder (with the history of browsed folders) and the language.
// exec() answers Accepted for OK, with a folder typed, and Rejected otherwise; the caller then
// stores the choice (StoreOptions), uses the folder and applies the language.
class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsDialog(MainWindow* main);
    // The windows that the language is applied to; set once all windows exist.
    void SetWindows(const Windows* windows) { windows_ = windows; }

    // From the first-run showing on, the dialog opens centred on the desktop instead of on the
    // main window.
    void CentreOnDesktop();

    // Fills the path box, the folder history and the language selection from State.RFactorPath,
    // paths.rF and "lang" as settings.ini stores it (once, at start-up).
    void LoadOptions(const std::string& storedLanguage);

    // The language list: one line per language, in order; the line selected (-1: none).
    void ShowLanguages(const std::vector<LanguageEntry>& languages);
    void SelectLanguage(int line);
    // Applies the selected language to every window; with none selected the texts stay.
    void ApplySelectedLanguage();

    // After OK: the folder as the program uses it (a typed existing folder with its closing
    // separator), and settings.ini written with the selected language and the typed text; the
    // language's name as written is returned.
    std::string ChosenFolder() const;
    std::string StoreOptions() const;

    // Handlers.
    void PrepareToShow();
    void FollowFolderText();
    void BrowseFolder();
    void ConfirmOptions(); // OK: closes the dialog as accepted once the typed text is a folder name

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls, by their object names.
    QFrame* OptionsPanel = nullptr;
    QGroupBox* LanguageBox = nullptr;    // language
    QComboBox* LanguageList = nullptr;   // language list, one line per State.Languages entry
    QGroupBox* FolderBox = nullptr;      // rFactor folder
    QComboBox* FolderEdit = nullptr;     // path box; its lines are the folder history
    QPushButton* BrowseButton = nullptr; // browse
    QPushButton* OkButton = nullptr;     // OK
    QPushButton* CancelButton = nullptr; // Cancel

    int SelectedLanguage() const; // the line selected, -1 for none
    void PlaceOnDesktop();
    void UpdateOkButton();
    void ShowHistory();

    const MainWindow* main_; // read only: the program folder, the rFactor folder, the languages
    const Windows* windows_ = nullptr;
    bool centreOnDesktop_ = false;
    std::string typedFolder_;                           // taken by the last OK
    std::vector<std::string> history_;                  // the lines of the path box, in order
    HistoryState historyState_ = HistoryState::NotRead; // history_ and paths.rF
};
