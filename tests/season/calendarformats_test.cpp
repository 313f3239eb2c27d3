// Every format of one small season, compared byte for byte with the files kept in
// tests/data/calendar/. To write them anew after a change meant to alter them, run the tests with
// CALENDORA_CALENDAR_OUT naming a folder: every case writes its file there too.
#include "season/calendarformats.h"

#include "platform/filesystem.h"
#include "support/samplecopy.h"
#include "support/tempdir.h"
#include "support/testzone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// 21 March 2027 19:00 in Berlin, then weekly: the second round comes after the clocks went
// forward. Names with a comma and quotes, a Cyrillic one long enough to be folded in the
// iCalendar, and a track whose length is not known.
Calendar SmallSeason() {
    std::vector<CalendarTrack> tracks(4);
    tracks[0] = {"Mills Long Circuit",
                 "Mills Raceway",
                 "Northfield",
                 "Mills_Long",
                 4.21,
                 20,
                 std::string("\x89PNG\r\n\x1a\n", 8)};
    tracks[1] = {"Seabright \"Night\" Race, Harbour",
                 "Seabright; Harbour Front",
                 "Seabright\\Bay",
                 "Seabright_Harbour",
                 3.1,
                 25,
                 {}};
    tracks[2] = {"\xD0\x91\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x88\xD0\xBE\xD0\xB5 "
                 "\xD0\xBA\xD0\xBE\xD0\xBB\xD1\x8C\xD1\x86\xD0\xBE "
                 "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD1\x8B, "
                 "\xD0\xBD\xD0\xBE\xD1\x87\xD1\x8C", // Большое кольцо Москвы, ночь
                 "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 Raceway", // Москва Raceway
                 "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",         // Москва
                 "Moskva_Ring",
                 5.451,
                 15,
                 {}};
    tracks[3] = {"Dunmore Hillclimb", "Dunmore Estate", "", "Dunmore_Hill",
                 std::nullopt,        std::nullopt,     {}};
    CalendarOptions options;
    options.First = LocalTime{2027, 3, 21, 19, 0};
    options.EveryDays = 7;
    return BuildCalendar("Winter Cup", "GT Masters", tracks, options, Berlin2027());
}

constexpr std::int64_t kStamp = 1798804800; // 2027-01-01 12:00:00 UTC

std::string Kept(const std::string& file) {
    return ReadBytes(FsPath(BesideTests("data/calendar/" + file)));
}

TEST(CalendarFormats, EveryFormatIsWrittenAsKept) {
    const Calendar calendar = SmallSeason();
    const char* const out = std::getenv("CALENDORA_CALENDAR_OUT");
    for (const CalendarFormat format : CalendarFormats()) {
        const std::string file = "season" + std::string(FormatExtension(format));
        SCOPED_TRACE(file);
        const std::string written = WriteCalendar(calendar, format, kStamp);
        if (out != nullptr) {
            std::ofstream(fs::path(out) / file, std::ios::binary) << written;
        }
        const std::string kept = Kept(file);
        if (kept.empty()) {
            ADD_FAILURE() << "the kept file is missing";
            continue;
        }
        EXPECT_EQ(written, kept);
    }
}

TEST(CalendarFormats, AreNamedAndFoundByName) {
    ASSERT_EQ(CalendarFormats().size(), 6u);
    for (const CalendarFormat format : CalendarFormats()) {
        EXPECT_EQ(FormatNamed(FormatName(format)), format) << FormatName(format);
    }
    EXPECT_EQ(FormatName(CalendarFormat::ICalendar), "ics");
    EXPECT_EQ(FormatExtension(CalendarFormat::Csv), ".csv");
    EXPECT_EQ(FormatNamed("pdf"), std::nullopt);
    EXPECT_EQ(FormatNamed("Text"), std::nullopt);
}

// Every iCalendar line ends in CR LF and holds at most 75 octets; folding never cuts a UTF-8
// character, so each line is whole UTF-8.
TEST(CalendarFormats, ICalendarLinesAreFoldedAtSeventyFiveOctets) {
    const std::string ics = CalendarICalendar(SmallSeason(), kStamp);
    std::size_t folded = 0;
    std::size_t start = 0;
    while (start < ics.size()) {
        const std::size_t end = ics.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF at " << start;
        const std::string line = ics.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (!line.empty() && line[0] == ' ') {
            ++folded;
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
        }
        start = end + 2;
    }
    EXPECT_GT(folded, 0u) << "the season has lines longer than 75 octets";
}

TEST(CalendarFormats, CsvQuotesOnlyWhereNeeded) {
    const std::string csv = CalendarCsv(SmallSeason());
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.find(",\"Seabright \"\"Night\"\" Race, Harbour\","), std::string::npos);
    EXPECT_NE(csv.find(",Mills Long Circuit,"), std::string::npos);
}

} // namespace
