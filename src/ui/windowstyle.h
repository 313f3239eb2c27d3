#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <optional>
#include <utility>

class QAction;
class QMenu;
class QWidget;

// The windows are designed in Tahoma with character heights of 16, 13 and 11 pixels. Where
// Tahoma is missing, the wider fallback font would not fit the captions into their controls at
// those sizes, so each is drawn one step smaller (13, 11 and 10 pixels).
class DesignPixels {
  public:
    // Only the design's own heights exist; any other fails to compile.
    consteval DesignPixels(int pixels) : pixels_(pixels) {
        if (pixels != 16 && pixels != 13 && pixels != 11) {
            throw "not a character height of the design";
        }
    }
    constexpr int Pixels() const { return pixels_; }

  private:
    int pixels_;
};

// The character height in pixels that a design height is drawn with, with or without Tahoma.
int DrawnPixelSize(DesignPixels designPixels, bool tahomaInstalled);
// Whether the font database holds Tahoma itself (a substitute for it does not count). Needs the
// application object; asked once.
bool TahomaInstalled();

// The font of a control designed at the given character height: Tahoma at that height where it
// is installed, else the fallback font one step smaller.
QFont DesignFont(DesignPixels designPixels);

// A control made in its parent with its object name (its role, the same as its member) and its
// place in the design. The arguments after the place go to the control's constructor before the
// parent (a caption, say). Controls placed by their own size, or never shown, are made Unplaced.
inline constexpr std::nullopt_t Unplaced = std::nullopt;
template <typename W, typename... Args>
W* Control(QWidget* parent, const char* name, const std::optional<QRect>& place, Args&&... args) {
    auto* control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    if (place) {
        control->setGeometry(*place);
    }
    return control;
}

// A command of a menu, and a separator line, with their object names.
QAction* MenuItem(QMenu* menu, const char* name, const QString& caption);
QAction* Separator(QMenu* menu, const char* name);

// What every window shares: its object name, its title, a fixed client size, a white background
// and the design font. Title bars carry only the system menu and the close box. A splash has no
// frame, takes neither the keyboard nor the mouse and places itself.
enum class WindowKind { Main, Dialog, Frameless, Splash };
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
