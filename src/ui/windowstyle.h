#pragma once

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

class QWidget;

// The windows are designed in Tahoma with character heights of 16, 13 and 11 pixels. Where
// Tahoma is missing, the wider fallback font would not fit the captions into their controls at
// those sizes, so each is drawn one step smaller (13, 11 and 10 pixels).
enum class DesignFont { Normal, Small, Tiny };

// The character height in pixels of a design size, with or without Tahoma installed.
int DesignPixelSize(DesignFont size, bool tahomaInstalled);
// Whether the font database holds Tahoma itself (a substitute for it does not count). Needs the
// application object; asked once.
bool TahomaInstalled();

// Tahoma (or what the font database gives for it) at a fixed character height in pixels.
QFont Tahoma(int pixelSize);
// Tahoma at a design size: the design's height where Tahoma is installed, else the smaller one.
QFont Tahoma(DesignFont size);

// What every window shares: its object name, its title, a fixed client size, a white background
// and the design font. Title bars carry only the system menu and the close box.
enum class WindowKind { Main, Dialog, Frameless };
void SetUpWindow(QWidget* window, WindowKind kind, const char* objectName, const QString& title,
                 int width, int height);

// A white background for a panel or frame inside a window.
void MakeWhite(QWidget* widget);

// The flat frame of a panel: one plain line in the text colour around it.
class QFrame;
void DrawFlatFrame(QFrame* panel);

// Lists whose lines have a fixed height, as the design gives it.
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
