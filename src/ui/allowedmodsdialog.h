#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

// The allowed-mods dialog: one tick box per mod, in the order of the mod list. Its ticks live as
// long as the dialog and are changed only by the user, by the main window's mod change, and by a
// reload of the catalogues that keeps the season.
class AllowedModsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AllowedModsDialog(QWidget* parent);

    // The mod lines: appended unticked, in order, each keeping its whole name.
    void AddMods(const std::vector<std::string>& names);
    void ClearMods();
    // Ticks exactly the lines that carry the mod name.
    void TickOnly(const std::string& modName);
    // Whether each line is ticked, in line order.
    std::vector<bool> Ticked() const;
    // Ticks line i as ticked[i] says; lines past the end stay as they are.
    void SetTicked(const std::vector<bool>& ticked);

  protected:
    // Enter presses the focused button; Enter in the list confirms nothing.
    void keyPressEvent(QKeyEvent* event) override; // abort

  private:
    // The controls, by their object names.
    QListWidget* ModList = nullptr;
    QPushButton* ApplyButton = nullptr; // apply: closes the dialog as accepted
    QPushButton* BackButton = nullptr;
};
