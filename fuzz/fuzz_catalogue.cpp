// The catalogue scans over a generated installation: the input is read as steps that build a
// tree of folders, track files, mod files and links (to folders above, beside or below, and to
// nothing), which the mod, track and pace car scans then read.
#include "platform/errors.h"
#include "platform/textfile.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"
#include "support.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Names that meet each other in the walk: letter case told apart and not, a hidden one, one that
// looks like a track file.
constexpr std::array<const char*, 8> kNames = {"a",     "A",  "b",     "Mills",
                                               "MILLS", ".h", "x.gdb", "PaceCar"};
// Where links lead, relative to the link's folder.
constexpr std::array<const char*, 6> kLinkTargets = {".", "..", "../..", "a", "../a", "missing"};

// Reads the steps of the input one byte at a time.
class Steps {
  public:
    Steps(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    unsigned Next() { return at_ < size_ ? data_[at_++] : 0; }
    std::string_view Bytes(std::size_t count) {
        count = std::min(count, size_ - at_);
        const std::string_view bytes(reinterpret_cast<const char*>(data_ + at_), count);
        at_ += count;
        return bytes;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The installation of this process, made empty for each input.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path path =
            fs::temp_directory_path() / ("calendora-fuzz-tree-" + std::to_string(getpid()));
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Root(), ignored);
        });
        return path;
    }();
    return root;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    WriteFileAtomic(path.string(), bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
    const fs::path locations = Root() / "GameData" / "Locations";
    fs::create_directories(locations);
    fs::create_directories(Root() / "rFm");
    fs::create_directories(Root() / "GameData" / "Vehicles" / "PaceCar");

    // The first lines of the track files written: every scene name must be one of them.
    std::set<std::string> firstLines = {""};
    std::vector<fs::path> folders = {locations};
    Steps steps(data, size);
    for (int step = 0; step < 64 && steps.More(); ++step) {
        const unsigned op = steps.Next();
        const fs::path here = folders.back();
        const std::string name = kNames[steps.Next() % kNames.size()];
        try {
            switch (op % 6) {
            case 0: // a folder, entered
                if (folders.size() < 8 && fs::create_directories(here / name, ignored)) {
                    folders.push_back(here / name);
                }
                break;
            case 1: // back up
                if (folders.size() > 1) {
                    folders.pop_back();
                }
                break;
            case 2: { // a track file
                const std::string_view text = steps.Bytes(steps.Next());
                WriteBytes(here / (name + ".gdb"), text);
                firstLines.emplace(FirstLine(text));
                break;
            }
            case 3: // a mod file
                WriteBytes(Root() / "rFm" / (name + ".rfm"), steps.Bytes(steps.Next()));
                break;
            case 4: // a vehicle file in the common pace car folder
                WriteBytes(Root() / "GameData" / "Vehicles" / "PaceCar" / (name + ".veh"),
                           steps.Bytes(steps.Next()));
                break;
            default: // a link
                fs::create_directory_symlink(kLinkTargets[steps.Next() % kLinkTargets.size()],
                                             here / name, ignored);
                break;
            }
        } catch (const Error&) {
            // A name the tree holds already as a folder, for example.
        }
    }

    const std::string rfactorPath = Root().string() + "/";
    // Every record is whole: a mod names its file; a track's scene is a first line written and
    // its folder is the one its track file lies in.
    for (const Mod& mod : LoadMods(rfactorPath, [](const std::string&) {})) {
        if (mod.File.empty()) {
            std::abort();
        }
    }
    for (const Track& track : LoadTracks(
             rfactorPath, [] {}, [](const std::string&) {})) {
        const std::string_view file = track.TrackFile();
        const std::string_view fileFolder = file.substr(0, file.rfind('\\') + 1);
        if (firstLines.count(std::string(track.Scene())) == 0 || track.Folder().empty() ||
            !fileFolder.ends_with(track.Folder())) {
            std::abort();
        }
    }
    try {
        for (const PaceCar& car : LoadPaceCars(rfactorPath, rfactorPath + "rFm\\a.rfm")) {
            if (car.File.empty()) {
                std::abort();
            }
        }
    } catch (const Error&) {
        // A vehicle file that cannot be read ends the pace car scan, as the mod change reports.
    }
    return 0;
}
