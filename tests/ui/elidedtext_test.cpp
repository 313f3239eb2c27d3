// A label's text cut to its width, with the whole text as its tooltip only when it was cut.

#include "ui/elidedtext.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QChar kEllipsis(0x2026);

struct ElideCase {
    Qt::TextElideMode Mode;
    bool KeepsStart; // the text's first word is still shown
    bool KeepsEnd;   // and its last
};

const ElideCase kCases[] = {
    {Qt::ElideRight, true, false},
    {Qt::ElideMiddle, true, true},
};

TEST(ShowElided, AFittingTextIsShownWholeWithoutATooltip) {
    QLabel label;
    label.resize(400, 15);
    label.setToolTip(QStringLiteral(u"left from before"));
    for (const ElideCase& c : kCases) {
        ShowElided(label, QStringLiteral(u"Mills"), c.Mode);
        EXPECT_EQ(label.text(), QStringLiteral(u"Mills"));
        EXPECT_TRUE(label.toolTip().isEmpty());
    }
}

TEST(ShowElided, AWiderTextIsCutWhereTheModeSaysAndIsItsTooltip) {
    const QString whole =
        QStringLiteral(u"Beginning ") + QString(40, QLatin1Char('x')) + QStringLiteral(u" Ending");
    for (const ElideCase& c : kCases) {
        SCOPED_TRACE(int(c.Mode));
        QLabel label;
        label.resize(label.fontMetrics().horizontalAdvance(whole) / 2, 15);
        ShowElided(label, whole, c.Mode);
        EXPECT_TRUE(label.text().contains(kEllipsis)) << label.text().toStdString();
        EXPECT_LT(label.text().size(), whole.size());
        EXPECT_EQ(label.text().startsWith(QStringLiteral(u"Beginning")), c.KeepsStart);
        EXPECT_EQ(label.text().endsWith(QStringLiteral(u"Ending")), c.KeepsEnd);
        EXPECT_EQ(label.toolTip(), whole);
    }
}

} // namespace
