#include "ui/randomcountdialog.h"

#include "ui/windowstyle.h"

#include "ui/errorreport.h"
#include "ui/mainwindow.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kLineEditMargin = 2; // the edit box's own space left and right of its text
constexpr int kCursorWidth = 1;
constexpr int kSmallestPixels = 8;

// A count typed above the largest becomes the largest as it is typed, so the field shows what
// OK will take; an ordinary spin box refuses the key and keeps the count before it.
class CountSpinBox : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;

  protected:
    QValidator::State validate(QString& input, int& pos) const override {
        bool number = false;
        const int typed = input.trimmed().toInt(&number);
        if (number && typed > maximum()) {
            input = QString::number(maximum());
            pos = int(input.size());
            return QValidator::Acceptable;
        }
        return QSpinBox::validate(input, pos);
    }
};

} // namespace

RandomCountDialog::RandomCountDialog(MainWindow* main) : QDialog(main), main_(main) {
    // The caption is never visible (no title bar); it is kept as the window's title.
    SetUpWindow(this, WindowKind::Frameless, "RandomCountDialog",
                QStringLiteral(u"Strecken zufällig auswählen"), 449, 75);

    CountPanel = Control<QFrame>(this, "CountPanel", QRect(0, 0, 449, 75));
    DrawFlatFrame(CountPanel);
    CountPanel->setAutoFillBackground(true);

    CountLabel =
        Control<QLabel>(CountPanel, "CountLabel", QRect(8, 13, 373, 19),
                        QStringLiteral(u"Wieviele Strecken sollen zufällig ausgewählt werden?"));
    CountLabel->setAlignment(Qt::AlignCenter);

    CountField = Control<CountSpinBox>(CountPanel, "CountField", QRect(387, 10, 52, 29));
    CountField->setRange(1, 125);
    CountField->setValue(1);

    BackButton = Control<QPushButton>(CountPanel, "BackButton", QRect(16, 40, 129, 25),
                                      QStringLiteral(u"Abbrechen"));

    ApplyButton = Control<QPushButton>(CountPanel, "ApplyButton", QRect(304, 40, 135, 25),
                                       QStringLiteral(u"OK"));
    // Enter in the number field confirms; on a focused button it presses that button.
    ApplyButton->setDefault(true);

    ConnectGuarded(ApplyButton, &QPushButton::clicked, this, &RandomCountDialog::ApplyCount);
    ConnectGuarded(BackButton, &QPushButton::clicked, this, &RandomCountDialog::GoBack);
}

void RandomCountDialog::ShowOverMainWindow() {
    show();
    main_->setEnabled(false);
    // Disabling the main window disables its child windows too; the dialog must stay usable.
    setEnabled(true);
    raise();
    activateWindow();
    CountField->setFocus();
    CountField->selectAll();
}

void RandomCountDialog::SetCatalogueSize(int tracks) {
    // A spin box cannot hold a maximum below its minimum of 1.
    CountField->setRange(1, std::max(1, tracks));
    ShowLargestCount();
}

void RandomCountDialog::ShowLargestCount() {
    CountField->setToolTip(QStringLiteral(u"1 - %1").arg(CountField->maximum()));
}

int RandomCountDialog::RequestedCount() const {
    bool ok = false;
    const int typed = CountField->cleanText().trimmed().toInt(&ok);
    if (!ok) {
        return CountField->minimum();
    }
    return std::clamp(typed, CountField->minimum(), CountField->maximum());
}

void RandomCountDialog::ApplyCount() {
    main_->AddRandomTracks(RequestedCount());
    ReturnToMainWindow();
    main_->ShowChosenTracks();
}

void RandomCountDialog::GoBack() {
    ReturnToMainWindow();
}

void RandomCountDialog::ReturnToMainWindow() {
    main_->setEnabled(true);
    hide();
    // The keyboard goes back to where the command came from.
    main_->activateWindow();
    main_->FocusTrackList();
}

void RandomCountDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowLargestCount(); // also when the largest was set on the field itself
    FitCountField();
}

void RandomCountDialog::FitCountField() {
    // The field is narrow beside its arrows: its text is drawn as large as the window's font
    // allows while the largest count still shows whole (a wider fallback font than the design's
    // would cut the first digit of "1150").
    const QLineEdit* edit = CountField->findChild<QLineEdit*>();
    if (!edit) {
        return;
    }
    const QString widest(QString::number(CountField->maximum()).size(), QLatin1Char('8'));
    const int room = edit->contentsRect().width() - 2 * kLineEditMargin - kCursorWidth;
    QFont font = this->font();
    while (font.pixelSize() > kSmallestPixels &&
           QFontMetrics(font).horizontalAdvance(widest) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    CountField->setFont(font);
}

void RandomCountDialog::reject() {
    Guarded([this] { GoBack(); });
}
