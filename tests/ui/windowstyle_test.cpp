// The design's font sizes: Tahoma at the sizes the windows were drawn with, one step smaller for
// the wider fallback font.

#include "ui/tmain1.h"
#include "ui/windowstyle.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct SizeCase {
    DesignFont Size;
    bool TahomaInstalled;
    int PixelSize;
};

const SizeCase kSizes[] = {
    {DesignFont::Normal, true, 16},  {DesignFont::Small, true, 13},  {DesignFont::Tiny, true, 11},
    {DesignFont::Normal, false, 13}, {DesignFont::Small, false, 11}, {DesignFont::Tiny, false, 10},
};

TEST(DesignFontTest, DesignSizesWithTahomaSmallerWithout) {
    for (const SizeCase& c : kSizes) {
        EXPECT_EQ(DesignPixelSize(c.Size, c.TahomaInstalled), c.PixelSize)
            << "size " << static_cast<int>(c.Size) << ", Tahoma installed " << c.TahomaInstalled;
    }
}

// A font the database only substitutes for Tahoma does not count as Tahoma: the answer agrees
// with the family the font engine really draws.
TEST(DesignFontTest, TahomaInstalledOnlyWhenItIsDrawn) {
    const QString drawn = QFontInfo(Tahoma(13)).family();
    EXPECT_EQ(TahomaInstalled(), drawn.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) == 0)
        << "drawn family " << drawn.toStdString();
}

TEST(DesignFontTest, MainWindowUsesTheSizesForTheInstalledFont) {
    const bool tahoma = TahomaInstalled();
    Tmain1 main;
    EXPECT_EQ(main.font().family(), "Tahoma");
    EXPECT_EQ(main.font().pixelSize(), DesignPixelSize(DesignFont::Normal, tahoma));
    EXPECT_EQ(main.BitBtn2->font().pixelSize(), DesignPixelSize(DesignFont::Small, tahoma));
    EXPECT_EQ(main.Label3->font().pixelSize(), DesignPixelSize(DesignFont::Tiny, tahoma));
}

} // namespace
