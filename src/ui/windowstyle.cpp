#include "ui/windowstyle.h"

#include "ui/dialogplace.h"

#include <QFontDatabase>
#include <QFrame>
#include <QPalette>
#include <QWidget>

int DesignPixelSize(DesignFont size, bool tahomaInstalled) {
    switch (size) {
    case DesignFont::Normal:
        return tahomaInstalled ? 16 : 13;
    case DesignFont::Small:
        return tahomaInstalled ? 13 : 11;
    case DesignFont::Tiny:
        return tahomaInstalled ? 11 : 10;
    }
    return 0;
}

bool TahomaInstalled() {
    static const bool installed =
        QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
    return installed;
}

QFont Tahoma(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    // Where Tahoma is missing, the common sans font that the smaller sizes are made for, on every
    // system alike (Linux's own fallback for Tahoma; under Wine the font list has no such rule).
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

QFont Tahoma(DesignFont size) {
    return Tahoma(DesignPixelSize(size, TahomaInstalled()));
}

void MakeWhite(QWidget* widget) {
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    widget->setAutoFillBackground(true);
}

void DrawFlatFrame(QFrame* panel) {
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
}

void SetUpWindow(QWidget* window, WindowKind kind, const char* objectName, const QString& title,
                 int width, int height) {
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
    }
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowTitle(title);
    window->setFixedSize(width, height);
    MakeWhite(window);
    window->setFont(Tahoma(DesignFont::Normal));
}
