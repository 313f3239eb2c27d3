/*
 * Builds the text of configuration, mod, track and vehicle files and writes it below one temporary
 * folder. The static text functions touch no disk, so a test can use the text by itself; the Add
 * functions pass their result to the folder object. Program paths come from the same folder, whose
 * path the constructor turns into its backslash-ended form before any other method uses it.
 */
#include "support/installation.h"

Installation::Installation() {
    rfactorPath_ = dir_.Path();
    rfactorPath_.back() = '\\'; // the temporary folder's path ends with "/"
}

std::string Installation::ProgramPath(std::string_view relative) const {
    std::string path = rfactorPath_ + std::string(relative);
    // The folder part goes through the loop as well, not just relative.
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

void Installation::WriteConfigIni(std::string_view tracksDirLine) const {
    std::string text = "// rFactor configuration file\r\n"
                       "[COMPONENTS]\r\n"
                       "Version=1.255\r\n";
    // The line comes without its line end, which the next piece supplies; an empty argument leaves
    // a blank line in [COMPONENTS].
    text += tracksDirLine;
    text += "\r\n"
            "VehiclesDir=GAMEDATA\\VEHICLES\\\r\n"
            "\r\n"
            "[GRAPHIC OPTIONS]\r\n"
            "Max Framerate=0\r\n";
    dir_.WriteFile("Config.ini", text);
}

std::string Installation::ModText(const ModFile& mod) {
    const std::string& nl = mod.LineEnd;
    std::string text = "// Game/Season Info:" + nl;
    if (!mod.ModName.empty()) {
        text += "Mod Name = " + mod.ModName + nl;
    }
    text += "Mod Version = v1.255" + nl;
    text += "Vehicle Filter = " + mod.VehicleFilter + nl;
    text += "Track Filter = *" + nl;
    // An own VehiclesDir line comes before the ConfigOverrides block, which holds its commented
    // line in either case.
    if (!mod.VehiclesDir.empty()) {
        text += "VehiclesDir = " + mod.VehiclesDir + nl;
    }
    if (!mod.SafetyCar.empty()) {
        text += "SafetyCar = " + mod.SafetyCar + nl;
    }
    text += nl;
    text += "ConfigOverrides" + nl + "{" + nl;
    text += "  //VehiclesDir=GAMEDATA\\VEHICLES\\" + nl;
    text += "}" + nl + nl;
    text += "DefaultScoring" + nl + "{" + nl;
    // These lines are fixed, so a mod with "FirstPlace = 25" in Scoring has that key twice: 10
    // here and 25 under SeasonScoringInfo.
    text += "  FirstPlace = 10" + nl + "  SecondPlace = 8" + nl + "  ThirdPlace = 6" + nl;
    text += "}" + nl + nl;
    if (!mod.Scoring.empty()) {
        text += "SeasonScoringInfo" + nl + "{" + nl;
        for (const std::string& line : mod.Scoring) {
            text += "  " + line + nl;
        }
        text += "}" + nl + nl;
    }
    text += "Season = Open Season" + nl + "{" + nl;
    text += "  FullSeasonName = Open Season" + nl;
    // This filter belongs to the season and stays the same whatever mod.VehicleFilter says.
    text += "  Vehicle Filter = OR: Rhez" + nl;
    text += "  SceneOrder" + nl + "  {" + nl + "    Mills_Long" + nl + "  }" + nl;
    text += "}" + nl;
    return text;
}

void Installation::AddMod(std::string_view fileName, const ModFile& mod) const {
    dir_.WriteFile("rFm/" + std::string(fileName), ModText(mod));
}

std::string Installation::TrackText(std::string_view sceneName, std::string_view eventName,
                                    std::string_view venueName, std::string_view lineEnd) {
    const std::string nl(lineEnd);
    std::string text = std::string(sceneName) + nl + "{" + nl;
    text += "  Filter Properties = RoadCourse OWChamp" + nl;
    text += "  EventName = " + std::string(eventName) + nl;
    text += "  VenueName = " + std::string(venueName) + nl;
    text += "  Location = Mills, USA" + nl;
    text += "  Length = 5.1 km / 3.17 miles" + nl;
    text += "}" + nl;
    return text;
}

void Installation::AddTrack(std::string_view relative, std::string_view sceneName,
                            std::string_view eventName, std::string_view venueName,
                            std::string_view lineEnd) const {
    // Here relative starts below Locations, while AddVehicle takes a path from the rFactor folder.
    dir_.WriteFile("GameData/Locations/" + std::string(relative),
                   TrackText(sceneName, eventName, venueName, lineEnd));
}

std::string Installation::VehicleText(std::string_view fullTeamName) {
    // The team name is put between the quotes as it is, with no escaping.
    return "DefaultLivery=\"Hammer_PC.dds\"\r\n"
           "HDVehicle=Hammer_PC.hdv\r\n"
           "Classes=\"PaceCar\"\r\n"
           "Driver=\"Pace Car Driver\"\r\n"
           "Team=\"Pace Car Team\"\r\n"
           "FullTeamName=\"" +
           std::string(fullTeamName) + "\"\r\n" + "Category=\"Pace Car\"\r\n";
}

void Installation::AddVehicle(std::string_view relative, std::string_view fullTeamName) const {
    dir_.WriteFile(relative, VehicleText(fullTeamName));
}

void Installation::AddStockPaceCar() const {
    // The file name is the one ModFile gives SafetyCar by default, so a default mod names a
    // vehicle that exists.
    AddVehicle("GameData/Vehicles/PaceCar/Hammer_PC/Hammer_PC.veh", "Hammer Pace Car");
}
