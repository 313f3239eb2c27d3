/*
 * Draws the calendar's text table line by line in the system's fixed-width font onto a white image
 * sized to fit it, and returns that image encoded as PNG.
 */
#include "ui/calendarpicture.h"

#include "season/calendarformats.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int kMargin = 16;

} // namespace

std::string CalendarPicturePng(const Calendar& calendar) {
    const QStringList lines =
        QString::fromStdString(CalendarText(calendar)).split(QLatin1Char('\n'));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    // The margin counts on both sides: ten lines at a line spacing of 17 give 10 * 17 + 2 * 16 =
    // 202 pixels of height.
    QImage picture(width + 2 * kMargin, int(lines.size()) * metrics.lineSpacing() + 2 * kMargin,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the first one lies an ascent below the margin.
        int y = kMargin + metrics.ascent();
        for (const QString& line : lines) {
            painter.drawText(kMargin, y, line);
            y += metrics.lineSpacing();
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}
