#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes a large rFactor-like installation for the benchmarks: Config.ini, a mod folder spelled
// "rFm", track folders two and three deep below GameData\Locations, and pace cars one per
// subfolder below GameData\Vehicles\PaceCar. Names mix case as real installations do; file
// contents are code page 1252 text with CR LF or LF line ends. The same options always give the
// same installation.
struct InstallationOptions {
    int ModCount = 300;
    int TrackCount = 5000; // track folders, each holding exactly one track file
    int VenueCount = 0;    // 0: three tenths of TrackCount (1,500 for 5,000 tracks)
    int PaceCarCount = 200;
    std::uint32_t Seed = 20070;
};

struct GeneratedInstallation {
    std::filesystem::path Root; // native path of the installation folder
    std::string RFactorPath;    // the same folder as a program path, ending with a separator
    int Mods = 0;
    int Tracks = 0;
    int Venues = 0;
    int PaceCars = 0;
    int Folders = 0; // every folder written below the root
    int Files = 0;   // every file written, track and other files alike
    std::uint64_t TrackBytes = 0;
    std::uint64_t ModBytes = 0;
    std::uint64_t VehicleBytes = 0;
    std::uint64_t OtherBytes = 0; // Config.ini, pictures, archives and the like
};

// Writes the installation into root (created when missing; it should be empty).
// Throws std::filesystem::filesystem_error or std::runtime_error when a file cannot be written.
GeneratedInstallation GenerateInstallation(const std::filesystem::path& root,
                                           const InstallationOptions& options);

// Reads "<name>=<number>" (name such as "--reps") into value; false when the argument is another.
bool TakeIntOption(const std::string& arg, std::string_view name, int& value);
// Where a benchmark's installation comes from: the folder of one generated before (--root=FOLDER),
// or one generated with the options into a fresh temporary folder, kept after the run with --keep.
struct InstallationChoice {
    InstallationOptions Generate;
    std::optional<std::filesystem::path> Root;
    bool Keep = false;

    // The options the installation is generated with; null when it is the one at Root.
    const InstallationOptions* Generated() const { return Root ? nullptr : &Generate; }
};
// Reads "--root=FOLDER", "--keep" or one of "--mods=", "--tracks=", "--venues=" and "--pacecars="
// with its number into the choice; false when the argument is none of them.
bool TakeInstallationChoice(const std::string& arg, InstallationChoice& choice);

// The installation of a benchmark run as chosen; a generated one goes with this object unless
// it is to be kept.
class BenchInstallation {
  public:
    explicit BenchInstallation(const InstallationChoice& choice);
    ~BenchInstallation();
    BenchInstallation(const BenchInstallation&) = delete;
    BenchInstallation& operator=(const BenchInstallation&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::string RFactorPath() const { return root_.string() + "/"; }

  private:
    std::filesystem::path root_;
    std::optional<std::filesystem::path> temp_;
    bool keep_ = false;
};
