#include "ui/tselect1.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// Every line of the check list is 19 pixels high.
class LineHeightDelegate : public QStyledItemDelegate {
  public:
    LineHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

// Tahoma with a character height of 16 pixels; the pixel size is chosen so that the captions
// fit their buttons also with the wider fallback font.
constexpr int kFontPixels = 13;

} // namespace

Tselect1::Tselect1(QWidget* parent) : QDialog(parent) {
    setObjectName("Tselect1");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8("Erlaubte Fahrzeuge auswählen"));
    setFixedSize(425, 184);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(kFontPixels);
    setFont(f);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(0, 0, 425, 153);
    CheckListBox1->setItemDelegate(new LineHeightDelegate(19, CheckListBox1));
    CheckListBox1->setUniformItemSizes(true);

    Button1 = new QPushButton(QString::fromUtf8("Übernehmen"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(288, 159, 137, 25);
    Button1->setAutoDefault(false);

    Button2 = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(0, 159, 137, 25);
    Button2->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}
