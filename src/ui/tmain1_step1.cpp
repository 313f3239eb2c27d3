// Step 1 of the main window: the mod list, the allowed vehicle classes, the pace cars, and the
// points view of step 2 that a mod change refills.
#include "ui/tmain1.h"

#include "platform/errors.h"
#include "platform/textfile.h"
#include "points/pointsfiles.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/tselect1.h"

#include <QByteArray>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// The picture loader reads TGA files only with the TGA 2.0 footer; many logos are older TGA
// files without one, which are read with the footer added.
bool DecodeTga(std::string bytes, QImage& image) {
    static const std::string kSignature("TRUEVISION-XFILE.\0", 18);
    const bool hasFooter =
        bytes.size() >= kSignature.size() &&
        bytes.compare(bytes.size() - kSignature.size(), kSignature.size(), kSignature) == 0;
    if (!hasFooter) {
        bytes.append(8, '\0'); // no extension area, no developer area
        bytes += kSignature;
    }
    return image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()),
                              "TGA");
}

// A logo that exists but cannot be decoded is an error that names the file.
QPixmap LoadLogo(const std::string& path) {
    QImage image;
    if (!DecodeTga(ReadWholeFile(path), image)) {
        throw Error("The picture \"" + path + "\" cannot be shown: its format is not readable");
    }
    return QPixmap::fromImage(image);
}

} // namespace

void Tmain1::ComboBox1Change() {
    const int i = ComboBox1->currentIndex();
    if (i < 0) {
        return;
    }
    const std::string& modFile = State.ModFiles.at(std::size_t(i));
    const std::string modPath = ModFilePath(State.RFactorPath, modFile);

    // 1. The logo; without one the previous picture stays.
    const std::string logo = FindModLogo(State.RFactorPath, modFile);
    if (!logo.empty()) {
        Image1->setPixmap(LoadLogo(logo));
    }

    // 2. The mod's own vehicle filter replaces whatever the box held.
    Edit1->setText(Q(ReadVehicleFilter(State.RFactorPath, modFile)));

    // 3. Exactly the allowed-mods lines that carry the chosen mod's name are ticked.
    const QString modName = ComboBox1->itemText(i);
    QListWidget* ticks = windows_->Select1->CheckListBox1;
    for (int line = 0; line < ticks->count(); ++line) {
        QListWidgetItem* item = ticks->item(line);
        item->setCheckState(item->text() == modName ? Qt::Checked : Qt::Unchecked);
    }

    // 4. The pace cars, none selected. The list and PaceCarFiles stay parallel even when a
    // vehicle file cannot be read: both are then left empty.
    ComboBox2->clear();
    std::vector<std::string> paceCars;
    try {
        LoadPaceCars(State.RFactorPath, modPath, paceCars, State.PaceCarFiles);
    } catch (...) {
        State.PaceCarFiles.clear();
        throw;
    }
    for (const std::string& name : paceCars) {
        ComboBox2->addItem(Q(name));
    }
    ComboBox2->setCurrentIndex(-1);

    // 5. The mod's scoring block. What was read before an error is in the table, so it is shown.
    try {
        LoadScoringFromMod(modPath, Points);
    } catch (...) {
        RedrawPoints();
        throw;
    }
    RedrawPoints();

    // 6. The mod's own pace car.
    if (ComboBox2->count() > 0) {
        ComboBox2->setCurrentIndex(PickDefaultPaceCar(modPath, State.PaceCarFiles));
    }
}

void Tmain1::Button1Click() {
    Tselect1* dialog = windows_->Select1;
    if (dialog->exec() != QDialog::Accepted) {
        return;
    }
    std::vector<bool> ticked;
    for (int line = 0; line < dialog->CheckListBox1->count(); ++line) {
        ticked.push_back(dialog->CheckListBox1->item(line)->checkState() == Qt::Checked);
    }
    Edit1->setText(Q(JoinVehicleFilters(State.RFactorPath, State.ModFiles, ticked)));
}

void Tmain1::LoadModCatalogue() {
    std::vector<std::string> names;
    LoadMods(State.RFactorPath, names, State.ModFiles, ShowReadProblem);
    QListWidget* ticks = windows_->Select1->CheckListBox1;
    for (const std::string& name : names) {
        ComboBox1->addItem(Q(name));
        auto* item = new QListWidgetItem(Q(name), ticks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The caller chooses the line; loading selects none.
    ComboBox1->setCurrentIndex(-1);
}

void Tmain1::ClearModCatalogue() {
    ComboBox1->clear();
    windows_->Select1->CheckListBox1->clear();
}

void Tmain1::RedrawPoints() {
    ListView1->clear();
    for (const PointsRow& row : Points.Rows) {
        new QTreeWidgetItem(ListView1, {Q(row.PositionLabel), Q(row.PointsText)});
    }
    SpinEdit1->setValue(Points.PolePositionPoints());
    SpinEdit2->setValue(Points.FastestLapPoints());
}
