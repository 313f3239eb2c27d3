// Where windows appear: centred on the screen, or on the window they belong to.

#include "windowtest.h"

#include "ui/dialogplace.h"
#include "ui/splashwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

struct CentreCase {
    QRect Area;
    QSize Box;
    QPoint TopLeft;
};

// An odd pixel left over goes to the right and below.
const CentreCase kCentres[] = {
    {{0, 0, 100, 100}, {50, 50}, {25, 25}},
    {{0, 0, 100, 100}, {51, 51}, {24, 24}},
    {{100, 40, 1820, 1000}, {537, 360}, {741, 360}},
    {{0, 0, 100, 100}, {200, 50}, {-50, 25}}, // larger than the area: over both edges alike
};

TEST(CentredIn, LeavesTheSameRoomOnBothSides) {
    for (const CentreCase& c : kCentres) {
        EXPECT_EQ(CentredIn(c.Area, c.Box), c.TopLeft)
            << "area " << c.Area.width() << "x" << c.Area.height() << "+" << c.Area.left() << "+"
            << c.Area.top() << ", box " << c.Box.width() << "x" << c.Box.height();
    }
}

int DistanceBetweenCentres(const QRect& a, const QRect& b) {
    return (a.center() - b.center()).manhattanLength();
}

class CentreOnScreen : public WindowTest {};

TEST_F(CentreOnScreen, TheMainWindowOpensInTheMiddleOfTheFreeScreenArea) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(DistanceBetweenCentres(main->geometry(), free), 1);
}

TEST_F(CentreOnScreen, TheSplashWindowShowsInTheMiddleOfTheWholeScreen) {
    SplashWindow splash;
    splash.ShowNow();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(DistanceBetweenCentres(splash.geometry(), screen), 1);
}

} // namespace
