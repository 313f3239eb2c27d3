/*
 * Builds a see-through start-up window and keeps it painted while the program is too busy to run
 * an event loop. ShowNow waits for the window to reach the screen, ShowProgress drops reports that
 * come too soon by clock_, and both finish in PaintNow. SplashAside objects may nest: they share
 * the counter asides_, and only the outermost pair hides and shows the window.
 */
#include "ui/splashwindow.h"

#include "ui/dialogplace.h"
#include "ui/windowstyle.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QThread>
#include <QWindow>
#include <utility>

// The pictures live in the resources of the ui library; a static library needs them registered
// by name, once, before the first picture is loaded.
static void RegisterPictures() {
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stays outside the
    // unnamed one below.
    static const bool registered = [] {
        Q_INIT_RESOURCE(calendora);
        return true;
    }();
    (void)registered;
}

namespace {

// The logo is drawn with its white background transparent.
QPixmap WithoutWhite(const QString& resource) {
    // ARGB32 stores each pixel as one QRgb, which the cast below relies on, and gives it an alpha
    // byte to clear. A picture that fails to load has height 0 and passes through as a null
    // pixmap.
    QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask ignores alpha and matches pure white only: 0xFFFFFFFF becomes transparent,
            // 0xFFFEFFFF stays.
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) {
                line[x] = qRgba(255, 255, 255, 0);
            }
        }
    }
    return QPixmap::fromImage(image);
}

QLabel* Picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& place) {
    auto* label = Control<QLabel>(parent, name, place);
    label->setPixmap(pixmap);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

SplashWindow::SplashWindow(MillisecondClock clock) : clock_(std::move(clock)) {
    RegisterPictures();
    SetUpWindow(this, WindowKind::Splash, "SplashWindow", QString(), 523, 106);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(175.0 / 255.0);

    LeftPicture =
        Picture(this, "LeftPicture", QPixmap(QStringLiteral(u":/pictures/splash_left.png")),
                QRect(0, 0, 128, 106));
    RightPicture =
        Picture(this, "RightPicture", QPixmap(QStringLiteral(u":/pictures/splash_right.png")),
                QRect(395, 0, 128, 106));
    Logo = Picture(this, "Logo", WithoutWhite(QStringLiteral(u":/pictures/logo.png")),
                   QRect(55, 8, 380, 96));
    // The logo covers x 55 to 434 and so overlaps both side pictures, which end at 127 and begin
    // at 395.
    Logo->raise();

    ProgressLabel = Control<QLabel>(this, "ProgressLabel", QRect(128, 92, 267, 14));
    ProgressLabel->setFont(DesignFont(11));
    QPalette grey = ProgressLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44));
    ProgressLabel->setPalette(grey);
    ProgressLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Raised after the logo, whose lower edge at y 103 reaches into this line's strip starting at
    // 92.
    ProgressLabel->raise();
}

void SplashWindow::ShowNow() {
    CentreOnScreen(this, size(), ScreenArea::Whole);
    show();
    QElapsedTimer waited;
    waited.start();
    // Events must be processed here or the exposure would never be noticed; user input stays
    // queued meanwhile.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    PaintNow();
    shownAt_ = clock_();
}

void SplashWindow::PaintNow() {
    // repaint() draws at once, where update() would only queue a paint event.
    repaint();
    // Hands the painted picture to the window system now: the scan that follows runs no event
    // loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashWindow::ShowProgress(const ScanProgress& progress) {
    // shownStage_ starts as Mods, so without progressShown_ the first Mods report would not count
    // as a new stage.
    const bool newStage = !progressShown_ || progress.Stage != shownStage_;
    // A report of 0 of 0 is not a finished stage and stays subject to the pacing.
    const bool stageDone = progress.Total > 0 && progress.Done == progress.Total;
    const std::chrono::milliseconds now = clock_();
    // After a painting at 1000 ms, a count at 1099 is dropped and one at 1100 is shown.
    if (!newStage && !stageDone && shownAt_ && now - *shownAt_ < std::chrono::milliseconds(100)) {
        return;
    }
    progressShown_ = true;
    shownStage_ = progress.Stage;
    shownAt_ = now;
    ProgressLabel->setText(ProgressText(progress));
    PaintNow();
}

void SplashWindow::StandAside() {
    // With two nested asides the count goes 0, 1, 2 and back; the window hides at the first step
    // and returns at the last.
    if (asides_++ == 0) {
        hide();
    }
}

void SplashWindow::ComeBack() {
    // The test for > 0 comes first, so an unmatched call changes nothing and the count never turns
    // negative.
    if (asides_ > 0 && --asides_ == 0) {
        show();
        PaintNow();
    }
}

SplashAside::SplashAside(SplashWindow* splash) : splash_(splash) {
    if (splash_) {
        splash_->StandAside();
    }
}

SplashAside::~SplashAside() {
    // Checked again because the splash may have been destroyed during the prompt, which sets the
    // QPointer to null.
    if (splash_) {
        splash_->ComeBack();
    }
}

QString SplashWindow::ProgressText(const ScanProgress& progress) {
    const QString done = QString::number(qulonglong(progress.Done));
    const QString total = QString::number(qulonglong(progress.Total));
    switch (progress.Stage) {
    case ScanStage::Mods:
        return QStringLiteral(u"Reading mods: %1 of %2").arg(done, total);
    // In this stage Done counts folders and Found counts tracks; Total is not used.
    case ScanStage::TrackSearch:
        return QStringLiteral(u"Tracks found: %1 in %2 folders")
            .arg(QString::number(qulonglong(progress.Found)), done);
    case ScanStage::TracksRead:
        return QStringLiteral(u"Reading tracks: %1 of %2").arg(done, total);
    }
    return QString();
}
