// Smoke test of the plain C++ layers on Windows (or under Wine): builds a tiny installation in a
// fresh folder below %TEMP% with the Windows API itself, then checks the file-system rules through
// the program's own routines. Prints each failure with its line, then "N passed, M failed"; exits
// non-zero on any failure. The folder is removed when every check passed, kept otherwise.

#include "platform/errors.h"
#include "platform/faults.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/mods.h"
#include "rfactor/tracks.h"
#include "season/seasonfile.h"
#include "season/seasonreader.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int passed = 0;
int failed = 0;

// Code page 1252 text shown in ASCII: other bytes as \xNN.
std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            shown += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex;
        }
    }
    return shown;
}

std::string Shown(const std::vector<std::string>& list) {
    std::string shown = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        shown += (i ? ", \"" : "\"") + Shown(list[i]) + "\"";
    }
    return shown + "]";
}

void Report(bool ok, int line, const char* what, const std::string& detail) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FAILED (smoke.cpp:%d): %s\n", line, what);
    if (!detail.empty()) {
        std::printf("    %s\n", detail.c_str());
    }
}

#define CHECK(condition) Report((condition), __LINE__, #condition, std::string())
#define CHECK_EQ(actual, expected)                                                                 \
    do {                                                                                           \
        const auto& actualValue = (actual);                                                        \
        const auto& expectedValue = (expected);                                                    \
        Report(actualValue == expectedValue, __LINE__, #actual " == " #expected,                   \
               "got " + Shown(actualValue) + ", expected " + Shown(expectedValue));                \
    } while (false)

// The helpers below use the Windows API directly (and its own code page 1252 table), so that the
// routines under test are checked against the system rather than against themselves.
std::wstring Wide(const std::string& text1252) {
    const int length =
        MultiByteToWideChar(1252, 0, text1252.data(), int(text1252.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(1252, 0, text1252.data(), int(text1252.size()), wide.data(), length);
    return wide;
}

bool MakeFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) != 0;
}

bool WriteRaw(const std::wstring& path, const std::string& bytes) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

DWORD Attributes(const std::wstring& path) {
    return GetFileAttributesW(path.c_str());
}

// Removes a folder with everything in it, read-only marks included.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveTree(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
}

std::vector<std::string> Names(const std::vector<FindEntry>& entries) {
    std::vector<std::string> names;
    for (const FindEntry& entry : entries) {
        names.push_back(entry.Name);
    }
    return names;
}

const FindEntry* Entry(const std::vector<FindEntry>& entries, const std::string& name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const FindEntry& e) { return e.Name == name; });
    return found == entries.end() ? nullptr : &*found;
}

// The installation: a program path ending with "\" (code page 1252, as the program holds it).
struct Installation {
    std::wstring Wroot;
    std::string Root;
    bool Ok = true;

    void Folder(const std::string& relative) { Ok = MakeFolder(Wide(Root + relative)) && Ok; }
    void File(const std::string& relative, const std::string& bytes) {
        Ok = WriteRaw(Wide(Root + relative), bytes) && Ok;
    }
    void Mark(const std::string& relative, DWORD attr) {
        Ok = SetFileAttributesW(Wide(Root + relative).c_str(), attr) && Ok;
    }
};

// The temporary folder as a program path; empty when code page 1252 cannot express it.
std::string TempFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) {
        return std::string();
    }
    BOOL usedDefault = FALSE;
    char out[4 * MAX_PATH];
    const int size = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, buffer, int(length), out,
                                         int(sizeof out), nullptr, &usedDefault);
    if (size <= 0 || usedDefault) {
        return std::string();
    }
    std::string folder(out, std::size_t(size));
    if (folder.back() != '\\') {
        folder += '\\';
    }
    return folder;
}

const std::string kGreen = "Gr\xFCn\x80"; // "Gruen" with u-umlaut and the euro sign

void Build(Installation& in) {
    in.File("Config.ini",
            "// rFactor configuration\r\n[COMPONENTS]\r\n"
            "TracksDir=GAMEDATA\\LOCATIONS\\\r\nVehiclesDir=GAMEDATA\\VEHICLES\\\r\n");
    in.Folder("rFm");
    in.File("rFm\\A.rfm", "Mod Name = Alpha\r\nVehicle Filter = OR: Rhez ZR Howston Hammer \r\n"
                          "SafetyCar = Hammer_PC.veh\r\n");
    in.File("rFm\\" + kGreen + ".rfm", "Mod Name = Gamma\r\n");
    in.Ok = WriteRaw(in.Wroot + L"rFm\\\u0416.rfm", "Mod Name = Unlisted\r\n") && in.Ok;
    in.Folder("GameData");
    in.Folder("GameData\\Locations");
    in.Folder("GameData\\Locations\\Mills");
    in.Folder("GameData\\Locations\\Mills\\Mills_Long");
    in.File("GameData\\Locations\\Mills\\Mills_Long\\MILLS_LONG.gdb",
            "Mills_Long\r\n{\r\n  EventName = Mills Long\r\n  VenueName = Mills Park\r\n}\r\n");
    // A hidden folder: neither it nor the track inside it is listed.
    in.Folder("GameData\\Locations\\Secret");
    in.Folder("GameData\\Locations\\Secret\\Hidden_Track");
    in.File("GameData\\Locations\\Secret\\Hidden_Track\\HIDDEN.gdb",
            "Hidden\r\n{\r\n  EventName = Hidden\r\n  VenueName = Nowhere\r\n}\r\n");
    in.Mark("GameData\\Locations\\Secret", FILE_ATTRIBUTE_HIDDEN);
    // Pace cars: a vehicle file, a hidden vehicle file (listed) and a plain folder y.veh (not
    // listed as a file).
    in.Folder("GameData\\Vehicles");
    in.Folder("GameData\\Vehicles\\PaceCar");
    in.Folder("GameData\\Vehicles\\PaceCar\\y.veh");
    in.File("GameData\\Vehicles\\PaceCar\\Hammer_PC.veh", "FullTeamName=\"Hammer Pace Car\"\r\n");
    in.File("GameData\\Vehicles\\PaceCar\\Ghost.veh", "FullTeamName=\"Ghost\"\r\n");
    in.Mark("GameData\\Vehicles\\PaceCar\\Ghost.veh", FILE_ATTRIBUTE_HIDDEN);
    // A read-only folder x.veh (listed as a file) beside a plain one.
    in.Folder("ReadOnly");
    in.Folder("ReadOnly\\x.veh");
    in.Folder("ReadOnly\\y.veh");
    in.Mark("ReadOnly\\x.veh", FILE_ATTRIBUTE_READONLY);
}

void CheckCatalogues(const Installation& in) {
    std::vector<std::string> modNames;
    std::vector<std::string> modFiles;
    std::vector<std::string> problems;
    LoadMods(in.Root, modNames, modFiles,
             [&](const std::string& item) { problems.push_back(item); });
    // The name without a code page 1252 form is passed over.
    CHECK_EQ(modNames, (std::vector<std::string>{"Alpha", "Gamma"}));
    CHECK_EQ(modFiles, (std::vector<std::string>{"A.rfm", kGreen + ".rfm"}));
    CHECK(problems.empty());
    CHECK_EQ(ReadVehicleFilter(in.Root, "A.rfm"), std::string("Rhez ZR Howston Hammer "));

    std::vector<std::string> tracks;
    std::vector<std::string> scenes;
    bool locationsProblem = false;
    LoadTracks(
        in.Root, tracks, scenes, [&] { locationsProblem = true; },
        [&](const std::string& item) { problems.push_back(item); });
    CHECK_EQ(tracks, (std::vector<std::string>{"Mills Long, Mills Park"}));
    CHECK_EQ(scenes, (std::vector<std::string>{"Mills_Long"}));
    CHECK(!locationsProblem);
    CHECK(problems.empty());
}

void CheckListings(const Installation& in) {
    const std::string locations = in.Root + "GameData\\Locations\\";
    std::vector<std::string> folders;
    ListFolders(locations, folders, true, true);
    CHECK_EQ(folders,
             (std::vector<std::string>{locations + "Mills\\", locations + "Mills\\Mills_Long\\"}));
    folders.clear();
    ListFolders(locations, folders, false, false);
    CHECK_EQ(folders, (std::vector<std::string>{"Mills"}));

    const std::string paceCars = in.Root + "GameData\\Vehicles\\PaceCar\\";
    std::vector<std::string> files;
    ListFiles(paceCars, "*.veh", files, false);
    CHECK_EQ(files, (std::vector<std::string>{"Ghost.veh", "Hammer_PC.veh"}));
    folders.clear();
    ListFolders(paceCars, folders, false, false);
    CHECK_EQ(folders, (std::vector<std::string>{"y.veh"}));

    // The system's attribute word, and the request filter.
    const std::vector<FindEntry> all = FindEntries(paceCars, "*.*", faAnyFile);
    const FindEntry* y = Entry(all, "y.veh");
    const FindEntry* ghost = Entry(all, "Ghost.veh");
    CHECK(y && (y->Attr & 0x3F) == faDirectory);
    CHECK(ghost && (ghost->Attr & (faHidden | faDirectory)) == faHidden);
    CHECK_EQ(Names(FindEntries(paceCars, "*.*", faDirectory)),
             (std::vector<std::string>{".", "..", "Hammer_PC.veh", "y.veh"}));
    CHECK_EQ(Names(FindEntries(paceCars, "*", 0)), (std::vector<std::string>{"Hammer_PC.veh"}));
    CHECK_EQ(Names(FindEntries(in.Root + "rFm\\", "?.RFM", faAnyFile)),
             (std::vector<std::string>{"A.rfm"}));
    CHECK_EQ(Names(FindEntries(in.Root + "no such folder\\", "*.*", faAnyFile)),
             std::vector<std::string>{});

    // The same real folder through two spellings, and two different folders.
    const auto mills = GetFolderId(locations + "Mills\\");
    CHECK(mills && GetFolderId(in.Root + "gamedata/LOCATIONS//mills") == mills);
    CHECK(mills && GetFolderId(locations) != mills);
    CHECK(!GetFolderId(in.Root + "Config.ini"));
}

// folder holds a read-only folder x.veh and a plain folder y.veh.
void CheckReadOnlyFolder(const std::string& folder) {
    std::vector<std::string> files;
    ListFiles(folder, "*.veh", files, false);
    CHECK_EQ(files, (std::vector<std::string>{"x.veh"}));
    const std::vector<FindEntry> all = FindEntries(folder, "*.*", faAnyFile);
    const FindEntry* x = Entry(all, "x.veh");
    CHECK(x && (x->Attr & 0x3F) == (faDirectory | faReadOnly));
}

// Tree\Inner\Back in the folder is a link back to Tree: the walk ends, and the link is not listed.
void CheckLinkCycle(const std::string& folder) {
    std::vector<std::string> folders;
    ListFolders(folder + "Tree\\", folders, true, false);
    CHECK_EQ(folders, (std::vector<std::string>{"Inner"}));
    CHECK(GetFolderId(folder + "Tree\\Inner\\Back\\") == GetFolderId(folder + "Tree\\"));
}

void CheckPaths(const Installation& in) {
    CHECK(FileExists(in.Root + "RFM\\a.RFM"));
    CHECK(FileExists(in.Root + "rfm//A.rfm"));
    CHECK(FileExists(in.Root + "rFm\\" + kGreen + ".rfm"));
    CHECK(!FileExists(in.Root + "rFm"));
    CHECK(!FileExists(in.Root + "rFm\\missing.rfm"));
    CHECK(DirectoryExists(in.Root + "gamedata\\locations\\"));
    CHECK(!DirectoryExists(in.Root + "Config.ini"));
    // A device path keeps its "\\" start.
    CHECK(FileExists("\\\\?\\" + in.Root + "Config.ini"));
    CHECK_EQ(NativePath("C:/a//b\\\\c\\"), std::string("C:\\a\\b\\c\\"));
    CHECK_EQ(NativePath("\\\\server\\share//x"), std::string("\\\\server\\share\\x"));
    CHECK_EQ(NativePath("rel\\" + kGreen), std::string("rel\\Gr\xC3\xBCn\xE2\x82\xAC"));
    // Relative to the current folder.
    const std::wstring before = [] {
        wchar_t buffer[MAX_PATH + 1];
        const DWORD length = GetCurrentDirectoryW(MAX_PATH + 1, buffer);
        return std::wstring(buffer, length);
    }();
    if (SetCurrentDirectoryW(in.Wroot.c_str())) {
        CHECK(FileExists("rFm\\A.rfm"));
        CHECK(FileExists(".\\RFM\\..\\config.ini"));
        SetCurrentDirectoryW(before.c_str());
    } else {
        Report(false, __LINE__, "SetCurrentDirectoryW(root)", "");
    }

    const std::string exe = ExecutableFolder();
    CHECK(!exe.empty() && exe.back() == '\\');
    CHECK(FileExists(exe + "calendora_smoke.exe"));
}

void CheckFiles(const Installation& in) {
    const std::string settings = in.Root + "settings.ini";
    IniWriteString(settings, "vexo", "rfpath", "C:\\Games\\rFactor\\");
    IniWriteString(settings, "vexo", "lang", "Deutsch");
    CHECK_EQ(IniReadString(settings, "vexo", "rfpath", "none"),
             std::string("C:\\Games\\rFactor\\"));
    CHECK_EQ(IniReadString(in.Root + "SETTINGS.INI", "VEXO", "lang", "none"),
             std::string("Deutsch"));
    CHECK_EQ(IniReadString(settings, "vexo", "missing", "none"), std::string("none"));
    CHECK_EQ(ReadWholeFile(settings), std::string("[vexo]\r\nrfpath=C:\\Games\\rFactor\\\r\n"
                                                  "lang=Deutsch\r\n"));

    // Replacing a file leaves the new contents and no temporary file.
    const std::string season = in.Root + "rFm\\My Season.aos";
    WriteFileAtomic(season, "old\r\n");
    WriteFileAtomic(season, "new\r\n");
    CHECK_EQ(ReadWholeFile(season), std::string("new\r\n"));
    CHECK_EQ(Names(FindEntries(in.Root + "rFm\\", "*.tmp", faAnyFile)), std::vector<std::string>{});

    // A temporary file of a process that no longer runs goes with the next write into its
    // folder; one of a running process (this one) stays.
    const std::string running = ".calendora." + std::to_string(GetCurrentProcessId()) + "-9.tmp";
    WriteFileAtomic(in.Root + "rFm\\.calendora.999999996-1.tmp", "half");
    WriteFileAtomic(in.Root + "rFm\\" + running, "busy");
    WriteFileAtomic(season, "newer\r\n");
    CHECK_EQ(Names(FindEntries(in.Root + "rFm\\", "*.tmp", faAnyFile)),
             std::vector<std::string>{running});
    DeleteFileW(Wide(in.Root + "rFm\\" + running).c_str());
    WriteFileAtomic(season, "new\r\n");
    WriteLines(in.Root + kGreen + ".points", {"1=10", "2=8"});
    CHECK_EQ(ReadLines(in.Root + kGreen + ".points"), (std::vector<std::string>{"1=10", "2=8"}));

    // Failures on the way (from the fault hook) keep the old file and leave no temporary file.
    for (const FileOperation operation : {FileOperation::CreateTemp, FileOperation::Write,
                                          FileOperation::Sync, FileOperation::Rename}) {
        const ScopedFaultHook hook(FailOperation(operation, ENOSPC));
        bool refused = false;
        try {
            WriteFileAtomic(season, "lost\r\n");
        } catch (const FileCreateError&) {
            refused = true;
        }
        Report(refused, __LINE__, "a failed step makes WriteFileAtomic throw",
               "operation " + std::to_string(int(operation)));
    }
    CHECK_EQ(ReadWholeFile(season), std::string("new\r\n"));
    CHECK_EQ(Names(FindEntries(in.Root + "rFm\\", "*.tmp", faAnyFile)), std::vector<std::string>{});
    {
        const ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO));
        bool refused = false;
        try {
            ReadWholeFile(season);
        } catch (const ReadError&) {
            refused = true;
        }
        CHECK(refused);
    }

    // A read-only file is refused and kept.
    const std::string locked = in.Root + "locked.txt";
    WriteRaw(Wide(locked), "keep");
    SetFileAttributesW(Wide(locked).c_str(), FILE_ATTRIBUTE_READONLY);
    std::string message;
    try {
        WriteFileAtomic(locked, "replaced");
    } catch (const FileCreateError& error) {
        message = error.what();
    }
    CHECK(message.find("\"" + locked + "\"") != std::string::npos);
    CHECK_EQ(ReadWholeFile(locked), std::string("keep"));
    std::printf("read-only file refused: %s\n", Shown(message).c_str());

    // A file in a missing folder: the Windows error text names the reason.
    message.clear();
    try {
        WriteFileAtomic(in.Root + "no such folder\\x.txt", "x");
    } catch (const FileCreateError& error) {
        message = error.what();
    }
    CHECK(message.find("no such folder\\x.txt\": ") != std::string::npos &&
          message.size() > message.find("\": ") + 3);
    std::printf("missing folder: %s\n", Shown(message).c_str());

    // A folder is neither read nor replaced.
    message.clear();
    try {
        ReadWholeFile(in.Root + "rFm");
    } catch (const ReadError& error) {
        message = error.what();
    }
    CHECK(!message.empty());
    message.clear();
    try {
        WriteFileAtomic(in.Root + "rFm", "x");
    } catch (const FileCreateError& error) {
        message = error.what();
    }
    CHECK(!message.empty());
    CHECK(DirectoryExists(in.Root + "rFm"));

    // Missing files: empty values, and a read error naming the file.
    CHECK_EQ(ReadKeyValue(in.Root + "rFm\\missing.rfm", "Mod Name", true, true), std::string());
    message.clear();
    try {
        ReadWholeFile(in.Root + "missing.txt");
    } catch (const ReadError& error) {
        message = error.what();
    }
    CHECK(message.find("missing.txt\": ") != std::string::npos);
    std::printf("missing file: %s\n", Shown(message).c_str());
}

} // namespace

// The optional argument names a folder (a program path ending with "\\") made outside the
// program: a read-only folder x.veh beside a plain folder y.veh, for systems that keep no
// read-only mark that a program sets on a folder (Wine: there a folder is read-only when its
// Unix permissions deny writing), and Tree\Inner\Back, a link back to Tree (links to folders
// need rights that a program may not have on Windows).
// A season written into the mod folder reads back as it was written, lines ended by CR LF.
void CheckSeasonFile(const Installation& in) {
    PointsTable points;
    points.Rows = {{"1", "10"}, {"2", "8 // last"}};
    const TrackList all = {"Mills, Raceway", "Kestrel, Park"};
    const std::vector<std::string> scenes = {"Mills_Long", "Kestrel Ring "};
    const TrackList chosen = {"Kestrel, Park", "Mills, Raceway", "Kestrel, Park"};
    aosfile season;
    season.ModName = "Open Wheel";
    season.SeasonName = "Smoke Cup";
    season.VehicleFilter = " OW F3 ";
    season.SafetyCarPath = in.Root + "GameData\\Vehicles\\PaceCar\\PC\\pc.veh";
    season.Tracks = &chosen;
    season.Points = &points;
    WriteSeasonFile(in.Root, "Smoke Cup.aos", season, all, scenes, [] { return true; });
    const SeasonFileContent read = ReadSeasonFile(in.Root + "rfm\\Smoke Cup.aos");
    CHECK_EQ(read.ModName, season.ModName);
    CHECK_EQ(read.SeasonName, season.SeasonName);
    CHECK_EQ(read.VehicleFilter, season.VehicleFilter);
    CHECK_EQ(read.SafetyCar, std::string("pc.veh"));
    CHECK_EQ(std::to_string(read.PlacePoints.size()), std::string("2"));
    CHECK_EQ(read.PlacePoints.back(), std::string("8 // last"));
    CHECK_EQ(std::to_string(read.SceneNames.size()), std::string("3"));
    CHECK_EQ(read.SceneNames.front(), std::string("Kestrel Ring "));
}

int main(int argc, char** argv) {
    const std::string temp = TempFolder();
    if (temp.empty()) {
        std::printf(
            "FAILED: the temporary folder has no code page 1252 name\n0 passed, 1 failed\n");
        return 1;
    }
    Installation in;
    in.Root = temp + "calendora-smoke-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(GetTickCount64()) + "\\";
    in.Wroot = Wide(in.Root);
    if (!MakeFolder(in.Wroot)) {
        std::printf("FAILED: cannot create %s\n0 passed, 1 failed\n", Shown(in.Root).c_str());
        return 1;
    }
    std::printf("installation in %s\n", Shown(in.Root).c_str());
    Build(in);
    Report(in.Ok, __LINE__, "the installation is built", "");

    const auto run = [](const char* part, const auto& checks) {
        try {
            checks();
        } catch (const std::exception& error) {
            Report(false, __LINE__, part, std::string("threw: ") + Shown(error.what()));
        }
    };
    run("catalogues", [&] { CheckCatalogues(in); });
    run("listings", [&] { CheckListings(in); });
    run("paths", [&] { CheckPaths(in); });
    run("files", [&] { CheckFiles(in); });
    run("season file", [&] { CheckSeasonFile(in); });

    int skipped = 0;
    if ((Attributes(Wide(in.Root + "ReadOnly\\x.veh")) & FILE_ATTRIBUTE_READONLY) != 0) {
        run("read-only folder", [&] { CheckReadOnlyFolder(in.Root + "ReadOnly\\"); });
    } else if (argc > 1) {
        std::printf("the system keeps no read-only mark on a folder: using %s\n", argv[1]);
        run("read-only folder", [&] { CheckReadOnlyFolder(argv[1]); });
    } else {
        std::printf("SKIPPED: the system keeps no read-only mark on a folder, and no folder with "
                    "one was named\n");
        skipped += 2;
    }
    if (argc > 1) {
        run("link cycle", [&] { CheckLinkCycle(argv[1]); });
    } else {
        std::printf("SKIPPED: no folder with a link cycle was named\n");
        skipped += 2;
    }

    if (failed == 0) {
        RemoveTree(in.Wroot.substr(0, in.Wroot.size() - 1));
    } else {
        std::printf("kept %s for a look\n", Shown(in.Root).c_str());
    }
    if (skipped > 0) {
        std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    } else {
        std::printf("%d passed, %d failed\n", passed, failed);
    }
    return failed == 0 ? 0 : 1;
}
