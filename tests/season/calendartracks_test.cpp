// Catalogue tracks as the calendar shows them: texts in UTF-8, the length in km and the race laps
// where the track file gives them, the thumbnail of each round.
#include "season/calendartracks.h"

#include "support/codepagescope.h"
#include "support/tempdir.h"
#include "support/tgafiles.h"

#include <gtest/gtest.h>

namespace {

// The two blanks after the scene are there for the test that expects "Mills_Long" without them.
TrackTexts TextsWith(std::string_view length, std::string_view laps) {
    return TrackTexts{.ShownName = "Mills Long Circuit, Mills Raceway",
                      .EventName = "Mills Long Circuit",
                      .VenueName = "Mills Raceway",
                      .Scene = "Mills_Long  ",
                      .Facts = {.Location = "Northfield", .Length = length, .RaceLaps = laps}};
}

Track TrackWith(std::string_view length, std::string_view laps) {
    return Track(TextsWith(length, laps));
}

struct FactCase {
    const char* Length;
    const char* Laps;
    std::optional<double> Km;
    std::optional<int> RaceLaps;
};

TEST(CalendarTracks, TakeTheLengthAndTheLapsTheTrackFileGives) {
    // A length in km is taken as it stands, even with miles beside it; miles alone are converted,
    // 2.875 mi to 4.626864 km. Laps have to be a whole number above zero, with nothing but blanks
    // around it: " 12 " gives 12, "20 laps" gives none.
    const FactCase cases[] = {
        {"4.627 km / 2.875 mi", "20", 4.627, 20},
        {"", "", std::nullopt, std::nullopt},
        {"long", "many", std::nullopt, std::nullopt},
        {"2.875 mi", " 12 ", 2.875 * 1.609344, 12},
        {"5.451km", "20 laps", 5.451, std::nullopt},
        {"1 km", "0", 1.0, std::nullopt},
        {"1 km", "-3", 1.0, std::nullopt},
    };
    for (const FactCase& c : cases) {
        const CalendarTrack shown = CalendarTrackOf(TrackWith(c.Length, c.Laps));
        // Stops the test when just one side has a length, because the check below reads both
        // values.
        ASSERT_EQ(shown.LengthKm.has_value(), c.Km.has_value()) << c.Length;
        if (c.Km) {
            // The km and the miles of the first case differ by about 0.00014 km, far more than
            // this tolerance, so taking the wrong one would show.
            EXPECT_NEAR(*shown.LengthKm, *c.Km, 1e-9) << c.Length;
        }
        EXPECT_EQ(shown.RaceLaps, c.RaceLaps) << c.Laps;
    }
}

TEST(CalendarTracks, GiveTheNamesInUtf8WithoutTheBlanksAroundTheScene) {
    // Has to be in force before CalendarTrackOf runs: the same bytes mean other letters in another
    // code page. Here 0xCA is the letter that UTF-8 writes as D0 9A.
    const ScopedCodePage cyrillic(1251);
    TrackTexts texts = TextsWith("", "");
    texts.EventName = "\xCA\xEE\xEB\xFC\xF6\xEE";      // Кольцо in code page 1251
    texts.Facts.Location = "\xCC\xEE\xF1\xEA\xE2\xE0"; // Москва
    const CalendarTrack shown = CalendarTrackOf(Track(texts));
    EXPECT_EQ(shown.EventName, "\xD0\x9A\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x86\xD0\xBE");
    // ASCII letters have the same bytes in both encodings, so this name comes through unchanged.
    EXPECT_EQ(shown.VenueName, "Mills Raceway");
    EXPECT_EQ(shown.Location, "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0");
    EXPECT_EQ(shown.Scene, "Mills_Long");
    EXPECT_EQ(shown.PicturePng, "");
}

TEST(CalendarTracks, TheRoundsCarryTheirThumbnails) {
    TempDir dir;
    dir.WriteFile("A/A.gdb", "A\r\n{\r\n}\r\n");
    // Only the first track gets a picture; no folder B is made, so the second has none to find.
    dir.WriteFile("A/AThmb.tga", EncodeTga({"TrueColour32", 2, 32}, {1, 1, {0xFF0000FF}}));
    TrackTexts first = TextsWith("1 km", "5");
    const std::string firstFile = dir.ProgramPath() + "A\\A.gdb";
    first.TrackFile = firstFile;
    TrackTexts second = first;
    const std::string secondFile = dir.ProgramPath() + "B\\B.gdb";
    second.TrackFile = secondFile;
    second.Scene = "B";
    const std::vector<Track> catalogue{Track(first), Track(second)};
    // Positions count from 0, so 1, 0, 1 gives B, A, B: a track may come up more than once and the
    // given order is kept. 7 lies past the two entries.
    const std::vector<CalendarTrack> rounds = CalendarTracksOf({1, 0, 1, 7}, catalogue);
    ASSERT_EQ(rounds.size(), 3u); // a position outside the catalogue is no round
    EXPECT_EQ(rounds[0].Scene, "B");
    EXPECT_EQ(rounds[0].PicturePng, "");
    // A PNG file begins with the byte 0x89 and then these three letters, so the check starts at
    // the second byte. It also shows that the TGA was converted.
    EXPECT_EQ(rounds[1].PicturePng.substr(1, 3), "PNG");
    EXPECT_EQ(rounds[2].Scene, "B");
}

} // namespace
