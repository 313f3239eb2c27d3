/*
 * Gives the windows their shared look: fonts chosen by whether Tahoma is installed, named menu
 * entries, white backgrounds and frames. SetUpWindow brings these together: it sets the flags for
 * the window's kind, then calls MakeWhite and DesignFont. The font helpers need the application
 * object, so it must exist before a window is set up.
 */
#include "ui/windowstyle.h"

#include "ui/dialogplace.h"

#include <QAction>
#include <QFontDatabase>
#include <QFrame>
#include <QMenu>
#include <QPalette>
#include <QWidget>

int DrawnPixelSize(DesignPixels designPixels, bool tahomaInstalled) {
    const int pixels = designPixels.Pixels();
    if (tahomaInstalled) {
        return pixels;
    }
    switch (pixels) {
    case 16:
        return 13;
    case 13:
        return 11;
    default:
        return 10; // designed at 11
    }
}

bool TahomaInstalled() {
    // Looked up at the first call and kept, so a font installed later in the run changes nothing.
    static const bool installed =
        QFontDatabase::families().contains(QStringLiteral(u"Tahoma"), Qt::CaseInsensitive);
    return installed;
}

QFont DesignFont(DesignPixels designPixels) {
    QFont font(QStringLiteral(u"Tahoma"));
    // Where Tahoma is missing, the common sans font that the smaller sizes are made for, on every
    // system alike (Linux's own fallback for Tahoma; under Wine the font list has no such rule).
    font.setFamilies({QStringLiteral(u"Tahoma"), QStringLiteral(u"DejaVu Sans")});
    font.setPixelSize(DrawnPixelSize(designPixels, TahomaInstalled()));
    return font;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

QAction* Separator(QMenu* menu, const char* name) {
    QAction* line = menu->addSeparator();
    line->setObjectName(QLatin1String(name));
    return line;
}

void MakeWhite(QWidget* widget) {
    QPalette white = widget->palette();
    // Only the Window colour changes; starting from the widget's own palette keeps its text and
    // button colours.
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    // Without this a plain child widget would not paint the white.
    widget->setAutoFillBackground(true);
}

void DrawFlatFrame(QFrame* panel) {
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
}

void SetUpWindow(QWidget* window, WindowKind kind, const char* objectName, const QString& title,
                 int width, int height) {
    // CustomizeWindowHint switches off the default title bar buttons, so only those named here
    // appear.
    const Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (kind) {
    case WindowKind::Main:
        window->setWindowFlags(Qt::Window | titleBar);
        break;
    case WindowKind::Dialog:
        window->setWindowFlags(Qt::Dialog | titleBar);
        CentreOnOwnerWhenShown(window);
        break;
    case WindowKind::Frameless:
        window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        CentreOnOwnerWhenShown(window);
        break;
    case WindowKind::Splash:
        window->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        break;
    }
    window->setObjectName(QLatin1String(objectName));
    window->setWindowTitle(title);
    window->setFixedSize(width, height);
    MakeWhite(window);
    // Child widgets without a font of their own inherit this one.
    window->setFont(DesignFont(16));
}
