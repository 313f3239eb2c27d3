// export: a season file's calendar in one of the formats.
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/rounds.h"
#include "platform/codepage.h"
#include "platform/textfile.h"
#include "season/calendarformats.h"
#include "season/calendartracks.h"
#include "season/seasonreader.h"
#include "zones/qtzonerules.h"

#include <charconv>
#include <cstdio>

namespace {

// %g drops trailing zeros, so the limits read naturally in messages: 100000.0 shows as "100000"
// and 0.001 as "0.001".
std::string Shown(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// The type of the limits decides what is parsed: with 1 and 3650 it is int, so "7.5" stops at the
// point and is refused; with 0.001 and 100000.0 it is double. The fallback is returned without a
// range check.
template <typename Number>
Number NumberOption(const CommandLine& line, const std::string& option, Number smallest,
                    Number largest, Number fallback) {
    const std::optional<std::string> text = line.Value(option);
    if (!text) {
        return fallback;
    }
    Number value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars accepts a number followed by other text, so the end has to be compared too: "7x"
    // would otherwise pass as 7.
    if (error != std::errc() || end != text->data() + text->size() || value < smallest ||
        value > largest) {
        throw UsageError("The option --" + option + " takes a number from " + Shown(smallest) +
                         " to " + Shown(largest) + ", not \"" + *text + "\"");
    }
    return value;
}

CalendarOptions ExportOptions(const CommandLine& line) {
    CalendarOptions options;
    const std::optional<std::string> start = line.Value("start");
    if (!start) {
        throw UsageError("The option --start is needed: the first round, as 2027-03-21T19:00");
    }
    const std::optional<LocalTime> first = ParseLocalTime(*start);
    if (!first) {
        throw UsageError("\"" + *start + "\" is no date: give the first round as 2027-03-21T19:00");
    }
    options.First = *first;
    options.EveryDays = NumberOption(line, "every", 1, 3650, 7);
    // The presence of --distance alone switches the laps rule; without it options.Laps keeps its
    // default. The fallback of 0.0 is never used, as the value is known to be given here.
    if (line.Value("distance")) {
        options.Laps = LapsRule::Distance;
        options.DistanceKm = NumberOption(line, "distance", 0.001, 100000.0, 0.0);
    }
    return options;
}

// "text, bbcode, ...": the names of the formats in the order they are offered.
std::string FormatNames() {
    std::string names;
    for (const CalendarFormat format : CalendarFormats()) {
        names += (names.empty() ? "" : ", ") + std::string(FormatName(format));
    }
    return names;
}

CalendarFormat ExportFormat(const CommandLine& line) {
    const std::optional<std::string> name = line.Value("format");
    // A missing name and an unknown one both end as nullopt; the message quotes the name only when
    // there was one.
    const std::optional<CalendarFormat> format = name ? FormatNamed(*name) : std::nullopt;
    if (!format) {
        throw UsageError("The option --format takes one of " + FormatNames() +
                         (name ? ", not \"" + *name + "\"" : std::string()));
    }
    return *format;
}

} // namespace

// The format, the start and the numbers are checked before the season file is read, so mistakes in
// them are reported first. Missing tracks are no failure: each is noted in context.Err and the
// command still returns ExitDone.
int RunExport(const CommandLine& line, CliContext& context) {
    const std::string path = SeasonFileWord(line);
    const CalendarFormat format = ExportFormat(line);
    const CalendarOptions options = ExportOptions(line);
    const std::unique_ptr<ZoneRules> zone =
        ZoneNamed(line.Value("zone").value_or(context.SystemZone));
    const Season season = ReadSeasonFile(path);
    const std::vector<Track> tracks = ReadTrackCatalogue(RFactorFolder(line, context), context);

    // A round whose track is not installed stays in the calendar with its scene alone.
    std::vector<CalendarTrack> rounds;
    // The rounds keep the order of the season's scene lines, installed or not, since a dropped
    // round would shift the later ones.
    for (const SeasonRound& round : SeasonRounds(season, tracks)) {
        if (round.Track) {
            rounds.push_back(CalendarTracksOf({*round.Track}, tracks).front());
        } else {
            CalendarTrack missing;
            // Season texts are in the program's code page, while the calendar and the context's
            // output take UTF-8.
            missing.Scene = Utf8FromAnsi(round.Scene);
            context.Err += "Round " + std::to_string(round.Number) + ": the scene \"" +
                           missing.Scene + "\" is not installed\n";
            rounds.push_back(std::move(missing));
        }
    }
    // The short name stands in when the season has no long one.
    const std::string& name = season.LongName.empty() ? season.ShortName : season.LongName;
    const Calendar calendar =
        BuildCalendar(Utf8FromAnsi(name), Utf8FromAnsi(season.Mod), rounds, options, *zone);
    const std::string text = WriteCalendar(calendar, format, context.Now);
    // The file is written only after the whole text has been built, so an error on the way leaves
    // an existing output file as it was. With --output nothing goes to standard output.
    if (const std::optional<std::string> output = line.Value("output")) {
        WriteFileAtomic(AnsiWord(*output, "The output file"), text);
    } else {
        context.Out += text;
    }
    return ExitDone;
}
