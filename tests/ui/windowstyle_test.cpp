// The design's font sizes: Tahoma at the sizes the windows were drawn with, one step smaller for
// the wider fallback font.

#include "windowtest.h"

#include "ui/windowstyle.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct SizeCase {
    DesignPixels Size;
    bool TahomaInstalled;
    int PixelSize;
};

class DesignFontTest : public WindowTest {};

const SizeCase kSizes[] = {
    {16, true, 16},  {13, true, 13},  {11, true, 11},
    {16, false, 13}, {13, false, 11}, {11, false, 10},
};

TEST_F(DesignFontTest, DesignSizesWithTahomaSmallerWithout) {
    for (const SizeCase& c : kSizes) {
        EXPECT_EQ(DrawnPixelSize(c.Size, c.TahomaInstalled), c.PixelSize)
            << "size " << c.Size.Pixels() << ", Tahoma installed " << c.TahomaInstalled;
    }
}

// A font the database only substitutes for Tahoma does not count as Tahoma: the answer agrees
// with the family the font engine really draws.
TEST_F(DesignFontTest, TahomaInstalledOnlyWhenItIsDrawn) {
    const QString drawn = QFontInfo(DesignFont(13)).family();
    EXPECT_EQ(TahomaInstalled(), drawn.compare(QStringLiteral(u"Tahoma"), Qt::CaseInsensitive) == 0)
        << "drawn family " << drawn.toStdString();
}

TEST_F(DesignFontTest, MainWindowUsesTheSizesForTheInstalledFont) {
    const bool tahoma = TahomaInstalled();
    EXPECT_EQ(main->font().family(), "Tahoma");
    EXPECT_EQ(main->font().pixelSize(), DrawnPixelSize(16, tahoma));
    EXPECT_EQ(Find<QPushButton>(*main, "OptionsButton")->font().pixelSize(),
              DrawnPixelSize(13, tahoma));
    EXPECT_EQ(Find<QLabel>(*main, "TrackMenuHint")->font().pixelSize(), DrawnPixelSize(11, tahoma));
}

} // namespace
