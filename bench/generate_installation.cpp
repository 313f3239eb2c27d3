/*
 * Writes a made-up game installation to disk, and gives benchmark programs a root folder that is
 * either such a fresh one or one named on the command line. Arguments pass one at a time through
 * TakeInstallationChoice into an InstallationChoice; the constructor of BenchInstallation turns
 * that into a root, and its destructor removes what it generated. During generation, text builders
 * return whole files as strings and one Writer puts them on disk, keeping the counts and byte
 * totals that are returned at the end. A single seeded Dice is passed by reference to the
 * builders, so a draw added, removed or moved changes everything generated after it. Pace cars and
 * tracks must come before mods, because mod files name both.
 */
#include "generate_installation.h"

#include "support/tgafiles.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A small deterministic generator: the same seed gives the same installation with every standard
// library, which std::uniform_int_distribution does not promise.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // 0 .. n - 1
    int Below(int n) { return n <= 1 ? 0 : int(engine_() % std::uint32_t(n)); }
    // Both ends are included: Between(3, 7) is 3 + Below(5), so 3 to 7. When high is not above
    // low, the result is low and the engine does not advance, because Below returns early for n <=
    // 1.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // Below(100) gives 0 to 99, so 30 is true for 30 of the 100 values, 0 is never true and 100
    // always is. Even then a value is drawn, which shifts the later ones.
    bool Chance(int percent) { return Below(100) < percent; }
    // The array's length comes from its type, so a table can grow without a count to update.
    // Growing one still changes which entry a given draw selects.
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N]) {
        return items[Below(int(N))];
    }

  private:
    // The C++ standard fixes the number sequence of std::mt19937 for a given seed, which is why
    // Below may reduce its raw output with a plain modulo and stay reproducible.
    std::mt19937 engine_;
};

// Changes a to z only, without consulting the locale, so cp1252 bytes above 127 pass through
// unaltered.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    return text;
}

// Besides naming some files, this gives the keys by which venue and mod names are compared without
// regard to case.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return text;
}

// Turns display names into folder and file stems: "Hammer 2" becomes "Hammer2". Tabs and other
// white space would stay.
std::string WithoutBlanks(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c != ' ') {
            result += c;
        }
    }
    return result;
}

// Joins lines with CR LF or LF; most files end their last line, a few do not.
std::string JoinText(const std::vector<std::string>& lines, bool crlf, bool endLast) {
    // Writer opens files in binary mode, so the line ends chosen here reach the disk as they are.
    // With endLast false only the final line end is left out; an empty list gives an empty text
    // either way.
    const char* end = crlf ? "\r\n" : "\n";
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || endLast) {
            text += end;
        }
    }
    return text;
}

// Counts two bytes for each line end, as with CR LF: the lines "{" and "}" make 6. A text joined
// with LF comes out one byte shorter per line, so the size targets of the builders are approximate
// for those.
std::size_t TextSize(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    return size;
}

// Only the digits after the point are random: Number(5, 3, dice) gives "5." and three drawn
// digits, such as "5.083". It makes one draw per decimal and none when decimals is 0.
std::string Number(int value, int decimals, Dice& dice) {
    std::string text = std::to_string(value);
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) {
            text += char('0' + dice.Below(10));
        }
    }
    return text;
}

// The generator creates its folders and files through this class so that the totals match what was
// written. It keeps a reference, so the GeneratedInstallation must outlive it.
class Writer {
  public:
    explicit Writer(GeneratedInstallation& result) : result_(result) {}

    // Creates the folder and any missing parents, counting each one made.
    void Folder(const fs::path& path) {
        // Counting has to come before create_directories, after which nothing would be missing.
        // The walk goes upwards until a folder exists or a relative path runs out:
        // GameData/Vehicles/PaceCar under a bare root adds 3, and an existing folder adds 0.
        int missing = 0;
        for (fs::path p = path; !p.empty() && !fs::exists(p); p = p.parent_path()) {
            ++missing;
        }
        fs::create_directories(path);
        result_.Folders += missing;
    }

    // An existing file is replaced. The bucket is one of the byte totals of the result, picked by
    // the caller; it and the file count grow only after the file has been written and closed
    // without error.
    void File(const fs::path& path, const std::string& bytes, std::uint64_t& bucket) {
#ifdef _WIN32
        std::FILE* file = _wfopen(path.c_str(), L"wb");
#else
        std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
        if (!file) {
            throw std::runtime_error("cannot create " + path.string());
        }
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // fclose stands first in the condition so that the file is closed even after a short
        // write. Its own result matters too, since buffered bytes may fail to reach the disk only
        // at that point.
        if (std::fclose(file) != 0 || !ok) {
            throw std::runtime_error("cannot write " + path.string());
        }
        ++result_.Files;
        bucket += bytes.size();
    }

    // A binary file of the given size whose content nothing reads (pictures, archives, AI paths).
    void Blob(const fs::path& path, std::size_t size, const std::string& magic) {
        std::string bytes(size, '\0');
        std::copy_n(magic.begin(), std::min(magic.size(), size), bytes.begin());
        // Starts behind the magic so as not to overwrite it and sets every 61st byte to the low
        // byte of i * 131. After a 4-byte magic, offset 4 gets 524 mod 256 = 12 and offset 65 gets
        // 8515 mod 256 = 67; the bytes between stay zero.
        for (std::size_t i = magic.size(); i < size; i += 61) {
            bytes[i] = char(i * 131);
        }
        File(path, bytes, result_.OtherBytes);
    }

    // A file that some folders hold beside their main file, named <stem><Suffix>: one in Percent
    // of them (100: every one), of Least to Most bytes that begin with Magic.
    struct Companion {
        const char* Suffix;
        int Percent;
        int Least;
        int Most;
        // A view with its own length rather than a C string, because the start of the .tga entry
        // contains zero bytes that would otherwise end it.
        std::string_view Magic;
    };
    template <std::size_t N>
    void Companions(const fs::path& folder, const std::string& stem,
                    const Companion (&companions)[N], Dice& dice) {
        for (const Companion& c : companions) {
            // An entry of 100 skips the draw altogether, and the size is drawn only for a file
            // that gets made. Changing a percentage from 100 to 99 therefore shifts every later
            // draw, not just this file.
            if (c.Percent == 100 || dice.Chance(c.Percent)) {
                Blob(folder / (stem + c.Suffix), std::size_t(dice.Between(c.Least, c.Most)),
                     std::string(c.Magic));
            }
        }
    }

  private:
    GeneratedInstallation& result_;
};

// A 165 x 165 logo as a run-length encoded 32-bit TGA (top line first), in bands of one colour
// each, the colour chosen by shade: about 1.1 KiB, a whole picture that the logo reader decodes.
std::string LogoTga(int shade) {
    // 165 lines in bands of 15 give 11 bands, numbered 0 to 10. Red falls from 200 to 50 and stays
    // in range, while blue and green wrap at 256: shade 2 in band 10 has blue 74 + 200 = 274,
    // stored as 18.
    constexpr int kSide = 165;
    TestPicture picture{kSide, kSide, {}};
    for (int line = 0; line < kSide; ++line) {
        const int band = line / 15;
        const std::uint32_t blue = std::uint8_t(shade * 37 + band * 20);
        const std::uint32_t green = std::uint8_t(shade * 11 + band * 9);
        const std::uint32_t red = std::uint8_t(200 - band * 15);
        // Appends one full line of a single colour, so the picture ends with 165 * 165 = 27225
        // pixels. Red is in the lowest byte and an opaque alpha in the highest: shade 0, band 0 is
        // 0xFF0000C8.
        picture.Pixels.insert(picture.Pixels.end(), kSide,
                              red | green << 8 | blue << 16 | std::uint32_t(0xFF) << 24);
    }
    return EncodeTga({"RunLength32TopLeft", 10, 32, 0, true}, picture);
}

constexpr std::string_view kJpegStart = "\xFF\xD8\xFF\xE0";
// The companion files of a pace car, of a venue folder and of a track; listings see them, the
// catalogues read none.
const Writer::Companion kPaceCarFiles[] = {{".gen", 100, 300, 900, "// gen"},
                                           {".dds", 100, 2000, 6000, "DDS "}};
const Writer::Companion kVenueFiles[] = {{".mas", 60, 1000, 8000, "GMOTOR_MAS_2.90"},
                                         {"_loading.jpg", 40, 2000, 9000, kJpegStart}};
// Suffixes are appended to the stem as they stand, so those without a dot or underscore run
// straight on: the stem Mills_Long gives Mills_Longmini.tga.
const Writer::Companion kTrackFiles[] = {
    {".aiw", 100, 400, 1500, "[Waypoint]"},
    {".cam", 100, 300, 900, "//[[gMat3]]"},
    {".scn", 100, 300, 1200, "SearchPath="},
    {"_loading.jpg", 50, 2000, 9000, kJpegStart},
    {"mini.tga", 30, 500, 2000, std::string_view("\0\0\x02", 3)},
};

// ---------------------------------------------------------------------------------------------
// Names

const char* const kVenueStart[] = {"Mill", "Bren", "Tor", "Hals", "Kel", "Mar", "Vel", "Cas",
                                   "Dun",  "Ash",  "Fal", "Gren", "Hol", "Lin", "Nor", "Os",
                                   "Pen",  "Rav",  "Sel", "Tam",  "Ul",  "Wex", "Yar", "Zel",
                                   "Bar",  "Cor",  "Del", "Eb",   "Fen", "Gal", "Har", "Iv",
                                   "Jor",  "Kin",  "Lor", "Mor",  "Ner", "Ol",  "Pol", "Quen"};
// With the 40 starts above, these 30 endings give 1200 plain names before VenueNames has to reach
// for a prefix.
const char* const kVenueEnd[] = {
    "s",    "ford",  "ton",    "ridge", "wick",  "dale",  "burg", "ham",   "ley",  "mont",
    "port", "field", "brook",  "stead", "ville", "haven", "moor", "croft", "gate", "wood",
    "bury", "holm",  "thorpe", "by",    "sund",  "berg",  "heim", "stadt", "ring", "ova"};
const char* const kVenuePrefix[] = {"Lake",  "Port", "Mount", "Old",   "New",   "Upper",
                                    "Lower", "East", "West",  "North", "South", "Glen"};
// No entry may contain an underscore, because TrackFile recovers the layout from the folder name
// by cutting at the last one. Entries must also differ from each other, or two tracks of a venue
// would share a folder.
const char* const kLayouts[] = {"Long",  "Short", "GP",        "National", "Club",  "Oval",
                                "Rally", "Night", "Reverse",   "Sprint",   "North", "South",
                                "East",  "West",  "Historic",  "Infield",  "Loop",  "Full",
                                "Inner", "Outer", "Endurance", "Karting",  "Test",  "Classic"};
const char* const kVenueKinds[] = {"Raceway",        "Motor Park",     "Circuit", "Speedway",
                                   "Ring",           "Autodrome",      "Park",    "International",
                                   "Street Circuit", "Motorsport Park"};
// "Grand Prix" fills 3 of the 12 places, so a uniform pick returns it a quarter of the time.
const char* const kEventKinds[] = {"Grand Prix", "Grand Prix", "Grand Prix", "Trophy",
                                   "Cup",        "500",        "Classic",    "Festival",
                                   "Challenge",  "Sprint",     "Endurance",  "Open"};
// The hex escape in the last name ends at the g, which is no hex digit. In front of a letter from
// a to f the literal would have to be split, or the escape would swallow that letter.
const char* const kRegions[] = {"Nordland",   "Sudmark",      "Westerholm", "Ostvale",
                                "Kaltenberg", "Bergamont",    "Lisvale",    "Marenne",
                                "Coldwater",  "R\xE9gion Est"}; // cp1252 e-acute
// A mod name takes two words from here and one of ten years, so 15 * 15 * 10 = 2250 names are
// possible, among them doubled words such as "Club Club 2003".
const char* const kSeriesWords[] = {"Open",   "Touring", "GT",        "Formula",  "Sports",
                                    "Stock",  "Rally",   "Prototype", "Classic",  "Endurance",
                                    "Junior", "Trophy",  "Club",      "Historic", "Super"};
const char* const kClasses[] = {"Rhez ZR", "Howston Hammer", "Howston G4", "Hammer GT",
                                "ZR Open", "Bretagne F",     "Torque 2K",  "Vela RS",
                                "Kestrel", "Fenwick Sport",  "Marlin TC",  "Osprey LMP",
                                "Corsa X", "Delta V8",       "Lynx Cup",   "Arrowhead"};
// Entries hold no digits, so the number added from the second round on cannot make two pace car
// stems alike.
const char* const kBrands[] = {"Hammer",  "Rhez",   "Howston",  "Vela",   "Kestrel",
                               "Fenwick", "Marlin", "Osprey",   "Corsa",  "Delta",
                               "Lynx",    "Arrow",  "Bretagne", "Torque", "Nimbus",
                               "Sabre",   "Orca",   "Talon",    "Vortex", "Quill"};
// Runs parallel to kPoints by index. ModFile writes up to 20 places, so both tables need at least
// 20 entries.
const char* const kPlaceNames[] = {
    "FirstPlace",     "SecondPlace",      "ThirdPlace",      "FourthPlace",     "FifthPlace",
    "SixthPlace",     "SeventhPlace",     "EighthPlace",     "NinthPlace",      "TenthPlace",
    "EleventhPlace",  "TwelfthPlace",     "ThirteenthPlace", "FourteenthPlace", "FifteenthPlace",
    "SixteenthPlace", "SeventeenthPlace", "EighteenthPlace", "NineteenthPlace", "TwentiethPlace"};
const int kPoints[] = {25, 18, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0};
const char* const kDrivers[] = {"A. Berger", "K. Lindqvist", "M. Duarte",    "T. Okafor",
                                "J. Hallam", "R. Novak",     "S. Marchetti", "L. Brandt"};

// Venue display names, unique without regard to case; the first is "Mills".
std::vector<std::string> VenueNames(int count) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    const int starts = int(std::size(kVenueStart));
    const int ends = int(std::size(kVenueEnd));
    const int prefixes = int(std::size(kVenuePrefix));
    for (int i = 0; int(names.size()) < count; ++i) {
        // The start changes fastest: i = 0 is "Mills", 1 is "Brens" and 40 is "Millford".
        std::string name = std::string(kVenueStart[i % starts]) + kVenueEnd[(i / starts) % ends];
        const int round = i / (starts * ends);
        // Round 0 covers the 1200 plain names. Rounds 1 to 12 put a prefix in front, so i = 1200
        // is "Lake Mills"; from round 13 a number follows as well, so i = 15600 is "Lake Mills 2".
        if (round > 0) {
            name = std::string(kVenuePrefix[(round - 1) % prefixes]) + " " + name;
            if (round > prefixes) {
                name += " " + std::to_string(1 + (round - 1) / prefixes);
            }
        }
        // The key has no blanks and no capitals because folders are named without blanks and
        // sometimes in another case; two names with the same key could end up in one folder. A
        // rejected candidate just uses up an i, and the loop goes on until count names are found.
        if (seen.insert(Lower(WithoutBlanks(name))).second) {
            names.push_back(name);
        }
    }
    return names;
}

// How many track folders each venue holds: every venue at least one, the rest spread unevenly.
std::vector<int> LayoutCounts(int venues, int tracks, Dice& dice) {
    // Needs 1 <= venues <= tracks, which the caller ensures; the counts then add up to exactly
    // tracks, one for each venue plus one for each turn of the loop.
    std::vector<int> counts(std::size_t(venues), 1);
    for (int extra = tracks - venues; extra > 0; --extra) {
        // Favour venues that already have several layouts, as big venues do.
        int v = dice.Below(venues);
        // In 40 of 100 cases the venue is drawn again from the first fifth of the list. With 50
        // venues, each of the first 10 gets about 5.2 % of the extra layouts (0.4 / 10 + 0.6 / 50)
        // and each of the others 1.2 %.
        if (dice.Chance(40)) {
            v = dice.Below(std::max(1, venues / 5));
        }
        ++counts[std::size_t(v)];
    }
    return counts;
}

// ---------------------------------------------------------------------------------------------
// Track files

const char* const kTrackFiller[] = {
    "  TrackType = Permanent Road Course",
    "  HeadlightsRequired = false",
    "  GarageDepth = 2.000",
    "  RacePitKPH = 80.000",
    "  NormalPitKPH = 80.000",
    "  FormationSpeedKPH = 120.000",
    "  NumStartingLights = 5",
    "  ShadowMinSunAngle=15.0",
    "  SkyBlendSunAngles=(-20.5, -1.0, 11.5, 25.5)",
    "  SunApexAngle = 75.0",
    "  Latitude = 52.1",
    "  NorthDirection = 300",
    "  RaceDate = June 14",
    "  TimezoneRelativeGMT = 1.0",
    "  DSTRange=(0.0, 0.0, 0.0, 0.0)",
    "  Qualify Laptime = 88.412",
    "  Race Laptime = 89.977",
    "  PitlaneBoundary = 1",
    "  PitSpeedLimitNotice = true",
    "  RearFlapWallDistance = 12.0",
    "  RearFlapZone=(0.0, 0.0)",
    "  LimitedGarageSpots = 0",
    "  SettingsCopy = Grip.svm",
    "  GarageLights = 1",
    "  TestDaystart = 12:00",
    "  Practice1Day = Friday",
    "  Practice1Start = 10:00",
    "  Practice1Duration = 60",
    "  QualifyDay = Saturday",
    "  QualifyStart = 13:00",
    "  QualifyDuration = 60",
    "  QualifyLaps = 12",
    "  RaceDay = Sunday",
    "  RaceStart = 14:00",
    "  RaceLaps = 40",
    "  RaceTime = 120",
    "  FinalDrive = 0",
    "  ReverseGrid = 0",
    "  // Track surface grip, 0 to 10",
    "  GripLevel = 7",
    "  RubberBuildUp = 0.75",
    "  WetTrackVisibility = 0.62",
    "  AIRange = 0.500",
    "  AIDriverStrength = 85",
    "  PitStallsPerSide = 20",
    "  BrakeMarkerDistances = (50.0, 100.0, 150.0, 200.0)",
    "  Cam001 = Start Finish",
    "  Cam002 = Hairpin",
    "  Cam003 = Back Straight",
};

// What is remembered of a generated track. All three texts go into its track file, and the season
// lists of the mods later use Folder.
struct Track {
    std::string Folder;    // layout folder name, also the scene name
    std::string EventName; // as written in the track file
    std::string VenueName;
};

// fileStem is used only for references inside the text, and the caller passes it in capitals
// whatever the case of the file on disk. Whether lines end in CR LF is settled by the caller
// before any draw made here.
std::string TrackFile(const std::string& venue, const Track& track, const std::string& fileStem,
                      Dice& dice, bool crlf) {
    std::vector<std::string> lines;
    // A few scene lines carry trailing blanks, as hand-edited files do.
    lines.push_back(dice.Chance(3) ? track.Folder + "  " : track.Folder);
    lines.push_back("{");
    lines.push_back("  Filter Properties = RoadCourse 2005 SRGP *");
    lines.push_back("  Attrition = " + std::to_string(dice.Between(10, 60)));
    // Takes the part behind the last underscore, so a folder inside a group works too: venue
    // "Mills" with "Mills_2005_Long" gives "Mills Long". Cutting at the first underscore would
    // give "2005_Long".
    lines.push_back("  TrackName = " + venue + " " +
                    track.Folder.substr(track.Folder.rfind('_') + 1));
    // The value shares its line with a comment, so whoever reads the key has to separate the two
    // to get the same text as in EventName.
    lines.push_back("  GrandPrixName = " + track.EventName +
                    "   //this must match substring of "
                    "the event name");
    lines.push_back("  EventName = " + track.EventName);
    lines.push_back("  VenueName = " + track.VenueName);
    lines.push_back("  Location = " + std::string(dice.Pick(kRegions)));
    lines.push_back("  Length = " + Number(dice.Between(1, 7), 3, dice) + " km");
    // Seconds start at 10 so that they always have two digits, as in "1:23.456"; smaller ones
    // would need a leading zero.
    lines.push_back("  Track Record = " + std::string(dice.Pick(kDrivers)) + ", " +
                    std::to_string(dice.Between(1, 2)) + ":" +
                    Number(dice.Between(10, 59), 3, dice));
    lines.push_back("  TerrainDataFile=..\\" + fileStem + ".tdf");
    lines.push_back("  SettingsFolder = " + fileStem);
    lines.push_back("  SettingsAI = " + fileStem + ".svm");
    const std::size_t target = std::size_t(dice.Between(1024, 4096));
    // The 3 reserves room for the closing brace and its line end. Filling stops once the target is
    // reached, so the text may exceed it by part of the last line added.
    while (TextSize(lines) + 3 < target) {
        // A quarter of the filler lines are built from drawn numbers, the others come from the
        // table. Neither kind is checked for repeats, so a key can occur several times in one
        // file.
        if (dice.Chance(25)) {
            lines.push_back("  GarageSpot" + std::to_string(dice.Between(1, 40)) + " = (" +
                            Number(dice.Between(-900, 900), 2, dice) + ", " +
                            Number(dice.Between(0, 20), 2, dice) + ", " +
                            Number(dice.Between(-900, 900), 2, dice) + ")");
        } else {
            lines.push_back(dice.Pick(kTrackFiller));
        }
    }
    lines.push_back("}");
    // About one file in twenty has no line end after its closing brace, so a reader must accept a
    // last line that simply stops.
    return JoinText(lines, crlf, !dice.Chance(5));
}

// ---------------------------------------------------------------------------------------------
// Mod files

std::string VehicleFilter(Dice& dice) {
    // Two picks give for example "OR: Rhez ZR Kestrel ". Class names contain blanks themselves, so
    // a blank does not mark where one ends; the same class may come twice, and one blank always
    // trails.
    std::string filter = "OR:";
    const int classes = dice.Between(1, 4);
    for (int i = 0; i < classes; ++i) {
        filter += std::string(" ") + dice.Pick(kClasses);
    }
    return filter + " ";
}

// Both lists must hold at least one entry, because front() and the indexing by Below rely on it;
// GenerateInstallation refuses smaller counts at its start.
std::string ModFile(const std::string& modName, const std::vector<std::string>& paceCars,
                    const std::vector<Track>& tracks, int index, Dice& dice, bool crlf) {
    std::vector<std::string> lines;
    lines.push_back("// Game/Season Info:");
    lines.push_back("Mod Name = " + modName);
    lines.push_back("Mod Version = v1." + std::to_string(dice.Between(0, 9)));
    lines.push_back("Vehicle Filter = " + VehicleFilter(dice));
    lines.push_back("Track Filter = OR: RoadCourse 2005 SRGP ");
    // The first mod takes the first pace car, the one whose file is always named exactly
    // <stem>.veh, so its SafetyCar line matches a real file name. Other mods pick at random and
    // may name a car whose file is spelled or named differently.
    const std::string& safetyCar =
        index == 0 ? paceCars.front() : paceCars[std::size_t(dice.Below(int(paceCars.size())))];
    lines.push_back("SafetyCar = " + safetyCar + ".veh");
    lines.push_back("Max Opponents = " + std::to_string(dice.Between(11, 29)));
    lines.push_back("Min Championship Opponents = 3");
    lines.push_back("");
    lines.push_back("// Config overrides (leave commented out to use the common folders)");
    lines.push_back("ConfigOverrides");
    lines.push_back("{");
    // These four entries start with // behind their indent, which leaves the block without an
    // active setting.
    lines.push_back("  //VehiclesDir=GAMEDATA\\VEHICLES\\");
    lines.push_back("  //TracksDir=GAMEDATA\\LOCATIONS\\");
    lines.push_back("  //SoundsDir=GAMEDATA\\SOUNDS\\");
    lines.push_back("  //CommentaryDir=GAMEDATA\\COMMENTARY\\");
    lines.push_back("}");
    lines.push_back("");
    lines.push_back("DefaultScoring");
    lines.push_back("{");
    lines.push_back("  RaceLaps = " + std::to_string(dice.Between(5, 60)));
    lines.push_back("  RaceTime = " + std::to_string(dice.Between(20, 120)));
    lines.push_back("  QualifyLaps = 12");
    lines.push_back("  QualifyTime = 60");
    lines.push_back("  Practice1Time = 60");
    lines.push_back("  WarmupTime = 15");
    lines.push_back("}");
    lines.push_back("");
    lines.push_back("SeasonScoringInfo");
    lines.push_back("{");
    // The upper bound must not exceed the 20 entries of kPlaceNames and kPoints, which the loop
    // below indexes directly.
    const int places = dice.Between(10, 20);
    for (int p = 0; p < places; ++p) {
        lines.push_back("  " + std::string(kPlaceNames[p]) + " = " + std::to_string(kPoints[p]));
    }
    lines.push_back("  PolePosition = " + std::to_string(dice.Between(0, 3)));
    lines.push_back("  FastestLap = " + std::to_string(dice.Between(0, 2)));
    lines.push_back("}");
    lines.push_back("");
    lines.push_back("// Seasons");
    const std::size_t target = std::size_t(dice.Between(2500, 6000));
    // Adds whole seasons until the target is reached, so the text can exceed it by most of a
    // season block. The years start at 2001.
    for (int season = 1; TextSize(lines) < target; ++season) {
        lines.push_back("Season = " + modName + " " + std::to_string(2000 + season));
        lines.push_back("{");
        lines.push_back("  FullSeasonName = " + modName + " Championship " +
                        std::to_string(2000 + season));
        lines.push_back("  Vehicle Filter = " + VehicleFilter(dice));
        lines.push_back("  Track Filter = OR: RoadCourse 2005 SRGP ");
        lines.push_back("  MinExperience = " + std::to_string(dice.Between(0, 5)));
        lines.push_back("  EntryFee = " + std::to_string(dice.Between(0, 50) * 100));
        lines.push_back("  SceneOrder");
        lines.push_back("  {");
        const int rounds = dice.Between(8, 20);
        for (int r = 0; r < rounds; ++r) {
            // Folder is the same text as the scene on the first line of the track file, so each
            // round names a track that exists. A season may visit a track twice.
            lines.push_back("    " + tracks[std::size_t(dice.Below(int(tracks.size())))].Folder);
        }
        lines.push_back("  }");
        lines.push_back("}");
        lines.push_back("");
    }
    return JoinText(lines, crlf, true);
}

// ---------------------------------------------------------------------------------------------
// Vehicle files

std::string VehicleFile(const std::string& stem, const std::string& brand, Dice& dice, bool crlf) {
    // The .dds and .gen files named after the stem do exist beside the vehicle file, since both
    // entries of kPaceCarFiles are made in every case. Renaming a suffix there means changing
    // these lines too.
    std::vector<std::string> lines;
    lines.push_back("DefaultLivery=\"" + stem + ".dds\"");
    lines.push_back("HDVehicle=PaceCar.hdv");
    lines.push_back("Graphics=" + stem + ".gen");
    lines.push_back("Spinner=" + stem + "_spinner.gen");
    lines.push_back("GenString=");
    lines.push_back("Sounds=PaceCar.sfx");
    lines.push_back("Cameras=PaceCar_cams.cam");
    lines.push_back("HeadPhysics=headphysics.ini");
    lines.push_back("Cockpit=PaceCar_cockpitinfo.ini");
    lines.push_back("Number=0");
    lines.push_back("Team=\"" + brand + " Racing\"");
    lines.push_back("PitGroup=\"Group1\"");
    lines.push_back("Driver=\"Pace Car Driver\"");
    lines.push_back("Description=\"" + brand + " Pace Car\"");
    lines.push_back("Engine=\"" + brand + " V8\"");
    lines.push_back("Manufacturer=\"" + brand + "\"");
    lines.push_back("Classes=\"PaceCar\"");
    lines.push_back("FullTeamName=\"" + brand + " Pace Car\"");
    lines.push_back("Category=\"Pace Cars, " + brand + "\"");
    lines.push_back("TeamFounded=" + std::to_string(dice.Between(1950, 2005)));
    lines.push_back("TeamHeadquarters=\"" + std::string(dice.Pick(kRegions)) + "\"");
    lines.push_back("TeamStarts=0");
    lines.push_back("TeamPoles=0");
    lines.push_back("TeamWins=0");
    lines.push_back("TeamWorldChampionships=0");
    lines.push_back("");
    lines.push_back("// Upgrade settings");
    const std::size_t target = std::size_t(dice.Between(1024, 2048));
    // Pads the text to its target size. The number behind the comment signs has random decimals,
    // as in "Upgrade1="Stock" // 1.47", so the filler differs from file to file.
    for (int i = 1; TextSize(lines) < target; ++i) {
        lines.push_back("Upgrade" + std::to_string(i) + "=\"Stock\" // " + Number(i, 2, dice));
    }
    return JoinText(lines, crlf, true);
}

} // namespace

GeneratedInstallation GenerateInstallation(const std::filesystem::path& root,
                                           const InstallationOptions& options) {
    // Checked before anything is written, since later steps take the first pace car and draw from
    // the lists of cars and tracks. VenueCount is left out because zero or less asks for a derived
    // number.
    if (options.ModCount < 1 || options.TrackCount < 1 || options.PaceCarCount < 1) {
        throw std::runtime_error("an installation needs at least one mod, track and pace car");
    }
    GeneratedInstallation result;
    result.Root = root;
    std::string rootText = root.string();
    // RFactorPath always ends in a slash while Root is kept as given. A root that already has one
    // does not get a second.
    if (rootText.empty() || rootText.back() != '/') {
        rootText += '/';
    }
    result.RFactorPath = rootText;
    Writer writer(result);
    Dice dice(options.Seed);
    writer.Folder(root);

    // Config.ini
    writer.File(root / "Config.ini",
                JoinText({"// rFactor configuration file, written by the game", "[COMPONENTS]",
                          "Version=1.255", "DataPath=GAMEDATA\\", "TracksDir=GAMEDATA\\LOCATIONS\\",
                          "VehiclesDir=GAMEDATA\\VEHICLES\\", "SoundsDir=GAMEDATA\\SOUNDS\\",
                          "CommentaryDir=GAMEDATA\\COMMENTARY\\", "", "[GRAPHICS]",
                          "Resolution=1024x768", "Windowed=0"},
                         true, true),
                result.OtherBytes);

    // Pace cars: GameData\Vehicles\PaceCar\<name>\<name>.veh
    const fs::path paceCarRoot = root / "GameData" / "Vehicles" / "PaceCar";
    writer.Folder(paceCarRoot);
    std::vector<std::string> paceCars;
    const int brands = int(std::size(kBrands));
    for (int i = 0; i < options.PaceCarCount; ++i) {
        // The first 20 cars carry the plain brand; number 20 becomes "Hammer 2" with the stem
        // "Hammer2_PC", and number 40 "Hammer 3".
        const std::string brand = std::string(kBrands[i % brands]) +
                                  (i >= brands ? " " + std::to_string(i / brands + 1) : "");
        const std::string stem = WithoutBlanks(brand) + "_PC";
        paceCars.push_back(stem);
        const fs::path folder = paceCarRoot / stem;
        writer.Folder(folder);
        // Most folders hold <name>.veh; some spell it in another case or name it differently.
        std::string vehName = stem + ".veh";
        // The first car is exempt so that one pace car is certain to have the regular name, which
        // the first mod relies on. The second chance is drawn only when the first fails, so about
        // 4.5 % get the _SafetyCar name.
        if (i > 0 && dice.Chance(10)) {
            vehName = Lower(stem) + ".VEH";
        } else if (i > 0 && dice.Chance(5)) {
            vehName = WithoutBlanks(brand) + "_SafetyCar.veh";
        }
        const std::string veh = VehicleFile(stem, brand, dice, dice.Chance(70));
        writer.File(folder / vehName, veh, result.VehicleBytes);
        // The companions keep the plain stem even when the vehicle file was renamed, because the
        // text of that file refers to them by it.
        writer.Companions(folder, stem, kPaceCarFiles, dice);
        ++result.PaceCars;
    }

    // Tracks: GameData\Locations\<Venue>\<Layout>\ and <Venue>\<Group>\<Layout>\ .
    const fs::path locations = root / "GameData" / "Locations";
    writer.Folder(locations);
    // Without a given number, three tenths of the tracks: 100 tracks make 30 venues. For 3 tracks
    // the integer division gives 0, which is raised to 1.
    const int venueCount =
        options.VenueCount > 0 ? options.VenueCount : std::max(1, options.TrackCount * 3 / 10);
    // Every venue gets at least one track, so there cannot be more venues than tracks: 50 venues
    // with 20 tracks become 20.
    const int venues = std::min(venueCount, options.TrackCount);
    const std::vector<std::string> venueNames = VenueNames(venues);
    const std::vector<int> layoutCounts = LayoutCounts(venues, options.TrackCount, dice);
    std::vector<Track> allTracks;
    for (int v = 0; v < venues; ++v) {
        const std::string& venue = venueNames[std::size_t(v)];
        std::string venueFolder = WithoutBlanks(venue);
        // The changed case carries over to the group and layout folders, whose names begin with
        // venueFolder, while the display names in the track files keep the original spelling.
        if (dice.Chance(10)) {
            venueFolder = Upper(venueFolder);
        } else if (dice.Chance(5)) {
            venueFolder = Lower(venueFolder);
        }
        const fs::path venuePath = locations / venueFolder;
        writer.Folder(venuePath);
        writer.Companions(venuePath, venueFolder, kVenueFiles, dice);
        if (dice.Chance(10)) {
            writer.File(venuePath / "readme.txt",
                        JoinText({venue + " for rFactor", "Install into GameData\\Locations\\."},
                                 true, true),
                        result.OtherBytes);
        }
        // Venues with a group folder put some of their layouts one level deeper.
        const bool grouped = dice.Chance(35);
        // The name is drawn for ungrouped venues too. Its folder appears only with the first
        // layout that goes into it, so a grouped venue with a single layout has none.
        const std::string group = venueFolder + "_" + std::to_string(2000 + dice.Between(3, 7));
        const std::string venueKind = dice.Pick(kVenueKinds);
        const int layouts = layoutCounts[std::size_t(v)];
        for (int l = 0; l < layouts; ++l) {
            // From the 25th layout on the list repeats with a number: l = 24 gives "Long2", l = 25
            // "Short2".
            std::string suffix = kLayouts[l % int(std::size(kLayouts))];
            if (l >= int(std::size(kLayouts))) {
                suffix += std::to_string(l / int(std::size(kLayouts)) + 1);
            }
            // In a grouped venue every second layout goes one level deeper, starting with the
            // second. Its folder name then begins with the group, as in
            // Mills_2005/Mills_2005_Short beside Mills_Long.
            const bool deep = grouped && l % 2 == 1;
            Track track;
            track.Folder = (deep ? group : venueFolder) + "_" + suffix;
            const std::string eventKind = dice.Pick(kEventKinds);
            track.EventName = venue + " " + eventKind;
            if (dice.Chance(20)) {
                track.EventName += " " + std::to_string(2000 + dice.Between(3, 7));
            }
            track.VenueName = venue + " " + venueKind;
            const fs::path trackPath =
                deep ? venuePath / group / track.Folder : venuePath / track.Folder;
            writer.Folder(trackPath);
            std::string stem = track.Folder;
            std::string extension = ".gdb";
            // Of ten equal cases, one gives mills_long.gdb, one MILLS_LONG.GDB, four
            // MILLS_LONG.gdb and four leave Mills_Long.gdb. The folder keeps its own case, so on a
            // case-sensitive file system the file cannot be found by appending ".gdb" to the
            // folder's name.
            switch (dice.Below(10)) {
            case 0:
                stem = Lower(stem);
                break;
            case 1:
                extension = ".GDB";
                [[fallthrough]];
            case 2:
            case 3:
            case 4:
            case 5:
                stem = Upper(stem);
                break;
            default:
                break;
            }
            writer.File(trackPath / (stem + extension),
                        TrackFile(venue, track, Upper(track.Folder), dice, dice.Chance(60)),
                        result.TrackBytes);
            writer.Companions(trackPath, stem, kTrackFiles, dice);
            // The track is moved out, so nothing below may read it. The list has to be complete
            // before the mods are written, as their seasons draw from it.
            allTracks.push_back(std::move(track));
            ++result.Tracks;
        }
        ++result.Venues;
    }

    // Mods: rFm\<name>.rfm with their logos beside them.
    const fs::path modFolder = root / "rFm";
    writer.Folder(modFolder);
    // Holds stems in lower case, so that names differing only in case count as taken. The first
    // mod is not entered: its stem contains blanks and an ampersand, which no generated stem does.
    std::set<std::string> modStems;
    for (int m = 0; m < options.ModCount; ++m) {
        std::string modName;
        std::string stem;
        if (m == 0) {
            modName = "All Tracks and Vehicles";
            stem = "All Tracks & Cars";
        } else {
            modName = std::string(dice.Pick(kSeriesWords)) + " " + dice.Pick(kSeriesWords) + " " +
                      std::to_string(2000 + dice.Between(0, 9));
            stem = WithoutBlanks(modName);
            if (dice.Chance(15)) {
                stem = Upper(stem);
            }
            // The condition itself reserves the stem. If ClubGT2003 is taken when m is 7,
            // ClubGT2003_7 is tried next, and the suffix is added again until the name is free.
            // Only the file name changes, so two mods can show the same name.
            while (!modStems.insert(Lower(stem)).second) {
                stem += "_" + std::to_string(m);
            }
            if (dice.Chance(5)) {
                // The quotes become part of the name, so ModFile repeats them in its season lines
                // as well as in Mod Name.
                modName = "\"" + modName + "\"";
            }
        }
        writer.File(modFolder / (stem + ".rfm"),
                    ModFile(modName, paceCars, allTracks, m, dice, dice.Chance(70)),
                    result.ModBytes);
        // Logos: whole pictures, so that choosing a mod decodes one as it does a real logo.
        writer.File(modFolder / (stem + ".tga"), LogoTga(m), result.OtherBytes);
        // The second logo uses the next shade, so the two pictures of one mod differ.
        if (dice.Chance(50)) {
            writer.File(modFolder / (stem + "_logo.tga"), LogoTga(m + 1), result.OtherBytes);
        }
        ++result.Mods;
    }
    return result;
}

// The equals sign belongs to the match, so "--mods" alone is not taken and value keeps its
// default. "--mods=12" sets 12; text that is no number gives 0, which GenerateInstallation then
// rejects for mods, tracks and pace cars.
bool TakeIntOption(const std::string& arg, std::string_view name, int& value) {
    const std::string prefix = std::string(name) + "=";
    if (arg.rfind(prefix, 0) != 0) {
        return false;
    }
    value = std::atoi(arg.c_str() + prefix.size());
    return true;
}

// Returns true when the argument has been used up, which tells the caller's loop to move on;
// anything else is left for the program's own options. When an option is repeated, the last one
// counts.
bool TakeInstallationChoice(const std::string& arg, InstallationChoice& choice) {
    if (arg == "--keep") {
        choice.Keep = true;
        return true;
    }
    if (arg.rfind("--root=", 0) == 0) {
        choice.Root = fs::path(arg.substr(7));
        return true;
    }
    InstallationOptions& g = choice.Generate;
    return TakeIntOption(arg, "--mods", g.ModCount) ||
           TakeIntOption(arg, "--tracks", g.TrackCount) ||
           TakeIntOption(arg, "--venues", g.VenueCount) ||
           TakeIntOption(arg, "--pacecars", g.PaceCarCount);
}

BenchInstallation::BenchInstallation(const InstallationChoice& choice) {
    if (choice.Root) {
        // temp_ stays unset on this path, and that is what keeps the destructor from deleting a
        // folder the user named. The options for generating are ignored.
        root_ = *choice.Root;
        return;
    }
    std::random_device random;
    temp_ = fs::temp_directory_path() / ("calendora-bench-" + std::to_string(random()));
    fs::create_directories(*temp_);
    keep_ = choice.Keep;
    // The installation sits one level below the temporary folder. Since that folder already
    // exists, the folder count starts at the installation's own root.
    root_ = *temp_ / "rFactor";
    const auto start = std::chrono::steady_clock::now();
    const GeneratedInstallation g = GenerateInstallation(root_, choice.Generate);
#ifndef _WIN32
    ::sync(); // no write-back of the fresh files while we measure
#endif
    // Covers generating and, outside Windows, waiting for the disk in sync.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Goes to stderr so that the measurements on stdout can be redirected without it.
    std::fprintf(stderr,
                 "generated %s in %.1f s: %d mods, %d track folders under %d venues, %d pace "
                 "cars; %d folders, %d files; track files %.1f MiB, mod files %.1f MiB, "
                 "vehicle files %.1f MiB, other files %.1f MiB\n",
                 root_.string().c_str(), seconds, g.Mods, g.Tracks, g.Venues, g.PaceCars, g.Folders,
                 g.Files, g.TrackBytes / 1048576.0, g.ModBytes / 1048576.0,
                 g.VehicleBytes / 1048576.0, g.OtherBytes / 1048576.0);
}

// Whoever uses Root() or RFactorPath() must keep this object alive while reading, because the
// generated files disappear with it.
BenchInstallation::~BenchInstallation() {
    if (temp_ && !keep_) {
        std::error_code ec;
        // Removes the whole temporary folder, not just the installation inside it. The error_code
        // form keeps a failed removal from throwing, which in a destructor would end the program.
        fs::remove_all(*temp_, ec);
    } else if (temp_) {
        // Prints the inner folder, because that is the path --root expects in a later run.
        std::fprintf(stderr, "kept the installation in %s\n", root_.string().c_str());
    }
}
