/*
 * Fits a text to the label's present width, so a later resize needs another call.
 */
#include "ui/elidedtext.h"

#include <QFontMetrics>
#include <QLabel>

void ShowElided(QLabel& label, const QString& text, Qt::TextElideMode mode) {
    const QString shown = label.fontMetrics().elidedText(text, mode, label.width());
    label.setText(shown);
    label.setToolTip(shown == text ? QString() : text);
}
