#pragma once

#include "support/tempdir.h"

#include <string>
#include <string_view>
#include <vector>

// An rFactor-like installation in a temporary folder, laid out the way stock installations are:
// the mod folder spelled "rFm", mixed-case folder and file names, Config.ini with a comment line
// before [COMPONENTS], stock-looking mod, track and vehicle files. Relative paths given to the
// helpers use "/" as TempDir's do.
class Installation {
  public:
    Installation();

    // The rFactor folder as the program holds it: a program path ending with "\".
    const std::string& RFactorPath() const { return rfactorPath_; }
    // RFactorPath() + relative, with every "/" written as "\".
    std::string ProgramPath(std::string_view relative) const;
    const TempDir& Dir() const { return dir_; }

    // Config.ini with the stock comment line, section COMPONENTS and the given TracksDir line
    // (for example "TracksDir=GAMEDATA\LOCATIONS\").
    void WriteConfigIni(std::string_view tracksDirLine = "TracksDir=GAMEDATA\\LOCATIONS\\") const;

    // A mod file. Written with designated initializers, a test names the parts it sets:
    // ModText({.ModName = "Alpha", .VehicleFilter = "A", .SafetyCar = ""}).
    struct ModFile {
        std::string ModName{}; // empty: no "Mod Name" line
        std::string VehicleFilter = "OR: Rhez ZR Howston Hammer ";
        std::string SafetyCar = "Hammer_PC.veh"; // empty: no SafetyCar line
        // Empty: only the stock commented line "  //VehiclesDir=GAMEDATA\VEHICLES\" inside the
        // ConfigOverrides block; else an own "VehiclesDir = <value>" line at the top.
        std::string VehiclesDir{};
        // The lines of a SeasonScoringInfo block ("FirstPlace = 10"), each written indented;
        // none: no such block.
        std::vector<std::string> Scoring{};
        std::string LineEnd = "\r\n";
    };
    // The text of a stock-looking mod file.
    static std::string ModText(const ModFile& mod);
    // Writes rFm/<fileName>.
    void AddMod(std::string_view fileName, const ModFile& mod) const;

    // A track file below GameData/Locations/: the scene name, a line "{", the event and venue
    // lines and the closing "}", every line ended by lineEnd.
    static std::string TrackText(std::string_view sceneName, std::string_view eventName,
                                 std::string_view venueName, std::string_view lineEnd = "\r\n");
    void AddTrack(std::string_view relative, std::string_view sceneName, std::string_view eventName,
                  std::string_view venueName, std::string_view lineEnd = "\r\n") const;

    // A vehicle file with FullTeamName="<team>" (quoted, as stock files write it).
    static std::string VehicleText(std::string_view fullTeamName);
    void AddVehicle(std::string_view relative, std::string_view fullTeamName) const;
    // The stock pace car GameData/Vehicles/PaceCar/Hammer_PC/Hammer_PC.veh, "Hammer Pace Car".
    void AddStockPaceCar() const;

  private:
    TempDir dir_;
    std::string rfactorPath_;
};
