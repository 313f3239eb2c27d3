/*
 * Checks where a mod's pace cars are looked for, how a folder of them turns into names and files,
 * and which one is chosen at first. LoadPaceCars starts from a mod file, CollectPaceCars from a
 * folder, and PickDefaultPaceCar takes a loaded list and returns an index into it. The tests lay
 * out vehicle files in an Installation before the call, and Split turns the records into two lists
 * that are easy to compare. Spelling matters in the expected paths, as it shows whether a path
 * came from the mod, the folder name or the disk.
 */
#include "rfactor/pacecars.h"

#include "rfactor/column.h"

#include "support/installation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Both lists have one entry per record in the same order, so an index means the same car in each.
struct PaceCars {
    Strings Names;
    Strings Files;
};

// Column picks one member out of every record through a member pointer; calling it twice on the
// same records keeps the two lists in step.
PaceCars Split(const std::vector<PaceCar>& records) {
    return {Column(records, &PaceCar::Name), Column(records, &PaceCar::File)};
}

// Writes rFm/Mod.rfm with the given VehiclesDir (empty: only the stock commented line) and loads
// its pace cars.
PaceCars LoadFor(const Installation& inst, const std::string& vehiclesDir) {
    Installation::ModFile mod;
    mod.ModName = "Mod";
    mod.VehiclesDir = vehiclesDir;
    inst.AddMod("Mod.rfm", mod);
    // The mod file has to be written first, because LoadPaceCars is given only its path and reads
    // VehiclesDir from it.
    return Split(LoadPaceCars(inst.RFactorPath(), inst.RFactorPath() + "rfm\\Mod.rfm"));
}

PaceCars Collect(const std::string& folder) {
    return Split(CollectPaceCars(folder));
}

// Where a mod's pace cars are looked for: its VehiclesDir (empty: the stock commented line
// only), with the stock pace car in the common folder and the vehicle files and empty folders
// given; the pace car found, by name and by file below the rFactor folder.
struct VehiclesDirCase {
    const char* Name;
    std::string VehiclesDir;
    std::vector<std::pair<std::string, std::string>> Vehicles; // file and team name
    Strings EmptyFolders;
    std::string PaceCar;
    // Compared with its exact spelling after the rFactor path is put in front, so the case of the
    // folders counts.
    std::string File;
};

void PrintTo(const VehiclesDirCase& c, std::ostream* os) {
    *os << c.Name;
}

class VehiclesDirTest : public ::testing::TestWithParam<VehiclesDirCase> {};

TEST_P(VehiclesDirTest, FindsThePaceCarThere) {
    const VehiclesDirCase& c = GetParam();
    Installation inst;
    for (const auto& [file, team] : c.Vehicles) {
        inst.AddVehicle(file, team);
    }
    for (const std::string& folder : c.EmptyFolders) {
        inst.Dir().MakeFolder(folder);
    }
    // Added in every case, also where the mod has a car of its own. The Open case thus proves that
    // the mod's folder comes before the common one.
    inst.AddStockPaceCar();
    const PaceCars cars = LoadFor(inst, c.VehiclesDir);
    EXPECT_EQ(cars.Names, Strings{c.PaceCar});
    EXPECT_EQ(cars.Files, Strings{inst.RFactorPath() + c.File});
}

// Spelled "GameData", while the commented line of a stock mod says "GAMEDATA". The same file is
// found either way, and the spelling tells which of the two routes led to it.
const char* const kCommonPaceCar = "GameData\\Vehicles\\PaceCar\\Hammer_PC\\Hammer_PC.veh";

INSTANTIATE_TEST_SUITE_P(
    LoadPaceCars, VehiclesDirTest,
    ::testing::Values(
        // The commented "//VehiclesDir=GAMEDATA\VEHICLES\" is the mod's own vehicles folder.
        VehiclesDirCase{"StockModFindsTheStockPaceCarThroughTheCommentedVehiclesDir",
                        "",
                        {},
                        {},
                        "Hammer Pace Car",
                        "GAMEDATA\\VEHICLES\\PaceCar\\Hammer_PC\\Hammer_PC.veh"},
        VehiclesDirCase{"ModVehiclesDirWithoutBackslash",
                        "GameData\\Vehicles\\Open",
                        {{"GameData/Vehicles/Open/PaceCar/Open_PC/Open_PC.veh", "Open Pace Car"}},
                        {},
                        "Open Pace Car",
                        "GameData\\Vehicles\\Open\\PaceCar\\Open_PC\\Open_PC.veh"},
        // The mod's folder exists, but holds no pace car: the common folder's is taken.
        VehiclesDirCase{"CommonFolderWhenTheModsFolderIsEmpty",
                        "GameData\\Vehicles\\Open\\",
                        {},
                        {"GameData/Vehicles/Open/PaceCar"},
                        "Hammer Pace Car",
                        kCommonPaceCar},
        VehiclesDirCase{"CommonFolderWhenTheModsFolderIsMissing",
                        "Missing\\",
                        {},
                        {"GameData/Vehicles/Open/PaceCar"},
                        "Hammer Pace Car",
                        kCommonPaceCar}),
    [](const ::testing::TestParamInfo<VehiclesDirCase>& info) { return info.param.Name; });

TEST(LoadPaceCars, ModWithoutAnyVehiclesDirUsesTheCommonFolder) {
    Installation inst;
    inst.AddStockPaceCar();
    // Has no VehiclesDir line, not even a commented one, so only the common folder is left to look
    // in.
    inst.Dir().WriteFile("rFm/Plain.rfm", "Mod Name = Plain\r\nSafetyCar = Hammer_PC.veh\r\n");
    const PaceCars cars =
        Split(LoadPaceCars(inst.RFactorPath(), inst.RFactorPath() + "rfm\\Plain.rfm"));
    EXPECT_EQ(cars.Names, Strings{"Hammer Pace Car"});
    EXPECT_EQ(cars.Files, Strings{inst.RFactorPath() +
                                  "GameData\\Vehicles\\PaceCar\\Hammer_PC\\Hammer_PC.veh"});
}

TEST(LoadPaceCars, NoPaceCarAnywhereGivesEmptyLists) {
    Installation inst;
    // The folder named by the mod and the common folder are both without cars here, and the result
    // is two empty lists, not an error.
    const PaceCars cars = LoadFor(inst, "GameData\\Vehicles\\Open\\");
    EXPECT_TRUE(cars.Names.empty());
    EXPECT_TRUE(cars.Files.empty());
}

// A vehicle file lying directly in the folder makes it a flat one: the first such file is the only
// pace car, and neither Second.veh nor the subfolder is taken.
TEST(CollectPaceCars, FlatFolderGivesItsFirstVehicleFileOnly) {
    Installation inst;
    inst.AddVehicle("PaceCar/Safety.veh", "Safety Car");
    inst.AddVehicle("PaceCar/Second.veh", "Second Car");
    inst.AddVehicle("PaceCar/Sub/Sub.veh", "Sub Car");
    const std::string folder = inst.ProgramPath("PaceCar/");
    const PaceCars cars = Collect(folder);
    EXPECT_EQ(cars.Names, Strings{"Safety Car"});
    EXPECT_EQ(cars.Files, Strings{folder + "Safety.veh"});
}

// In a subfolder the file named like the folder wins, so Pace1.veh beats Other.veh. Without one
// the first by name is taken: X.veh, though Y.veh was written earlier. Folders starting with a dot
// are left out.
TEST(CollectPaceCars, OneSubfolderPerPaceCar) {
    Installation inst;
    inst.AddVehicle("PaceCar/Pace1/Other.veh", "Other");
    inst.AddVehicle("PaceCar/Pace1/Pace1.veh", "Pace One");
    inst.AddVehicle("PaceCar/Pace2/Y.veh", "Why");
    inst.AddVehicle("PaceCar/Pace2/X.veh", "Ex");
    inst.AddVehicle("PaceCar/pace3/PACE3.VEH", "Pace Three");
    inst.Dir().MakeFolder("PaceCar/Pace4");
    inst.AddVehicle("PaceCar/.Hidden/.Hidden.veh", "Hidden");
    const std::string f = inst.ProgramPath("PaceCar/");
    const PaceCars cars = Collect(f);
    EXPECT_EQ(cars.Names, (Strings{"Pace One", "Ex", "Pace Three", ""}));
    // For pace3 the path is spelled after the folder, not as PACE3.VEH on disk. The empty Pace4
    // still gives an entry, with a blank name and the path its file would have.
    EXPECT_EQ(cars.Files, (Strings{f + "Pace1\\Pace1.veh", f + "Pace2\\X.veh",
                                   f + "pace3\\pace3.veh", f + "Pace4\\Pace4.veh"}));
}

TEST(CollectPaceCars, TeamKeyForSB2795InAnyCase) {
    Installation inst;
    inst.Dir().WriteFile("PaceCar/A/sb2795.veh", "Driver=\"D\"\r\nTeam=\"Lower Case\"\r\n");
    // The quotes inside the value are removed as well, which leaves Safety Team.
    inst.Dir().WriteFile("PaceCar/B/SB2795.veh", "Driver=\"D\"\r\nTeam=\"Safety \"Team\"\"\r\n");
    // The first line mentioning "Team" wins, so a FullTeamName line before Team is taken.
    inst.Dir().WriteFile("PaceCar/C/Sb2795.VEH", "FullTeamName=\"Full\"\r\nTeam=\"Short\"\r\n");
    // Any other file name is read by its full team name, so a lone Team line gives an empty name.
    inst.Dir().WriteFile("PaceCar/D/Plain.veh", "Team=\"Only Team\"\r\n");
    const std::string f = inst.ProgramPath("PaceCar/");
    const PaceCars cars = Collect(f);
    EXPECT_EQ(cars.Names, (Strings{"Lower Case", "Safety Team", "Full", ""}));
    EXPECT_EQ(cars.Files, (Strings{f + "A\\sb2795.veh", f + "B\\SB2795.veh", f + "C\\Sb2795.VEH",
                                   f + "D\\Plain.veh"}));
}

TEST(CollectPaceCars, NamedVehicleFileRulesOnlyApplyInSubfolders) {
    Installation inst;
    // Directly in the folder this file is read like any other, so FullTeamName gives the name
    // although Team comes first. In a subfolder the result would be Short.
    inst.Dir().WriteFile("Flat/SB2795.veh", "Team=\"Short\"\r\nFullTeamName=\"Long\"\r\n");
    const PaceCars flat = Collect(inst.ProgramPath("Flat/"));
    EXPECT_EQ(flat.Names, Strings{"Long"});

    // Keeps its own path in a flat folder, whereas in a subfolder CLK_63_AMG.veh would take its
    // place.
    inst.AddVehicle("Flat2/MMG_PC.veh", "Merc");
    const PaceCars flat2 = Collect(inst.ProgramPath("Flat2/"));
    EXPECT_EQ(flat2.Files, Strings{inst.ProgramPath("Flat2/MMG_PC.veh")});
}

TEST(CollectPaceCars, MMGPaceCarStandsForTheCLKBesideIt) {
    Installation inst;
    inst.AddVehicle("PaceCar/Benz/MMG_PC.veh", "Mercedes Pace Car");
    inst.AddVehicle("PaceCar/Merc/mmg_pc.veh", "Lower Case");
    const std::string f = inst.ProgramPath("PaceCar/");
    const PaceCars cars = Collect(f);
    EXPECT_EQ(cars.Names, (Strings{"Mercedes Pace Car", "Lower Case"}));
    // Only the file is replaced; the name still comes from MMG_PC.veh. The match tells case apart,
    // so mmg_pc.veh stays as it is. The test adds no CLK file, so the new path does not depend on
    // one.
    EXPECT_EQ(cars.Files, (Strings{f + "Benz\\CLK_63_AMG.veh", f + "Merc\\mmg_pc.veh"}));
}

TEST(CollectPaceCars, MissingFolderGivesNothing) {
    Installation inst;
    const PaceCars cars = Collect(inst.ProgramPath("Nowhere/"));
    EXPECT_TRUE(cars.Names.empty());
    EXPECT_TRUE(cars.Files.empty());
}

TEST(PickDefaultPaceCar, FirstFileNameFoundInTheSafetyCarValue) {
    struct Case {
        std::string ModText;
        Strings Files;
        // Index into Files. 0 stands both for a match on the first car and for no match, even with
        // an empty list, so a caller must check the size before using it.
        int Expected;
    };
    const Strings paces{"C:\\PaceCar\\Other\\Other.veh", "C:\\PaceCar\\Pace1\\Pace1.veh"};
    // The file name of each car is searched for inside the SafetyCar value, in list order. With
    // "SafetyCar.veh", A.veh is not found but Car.veh is part of the value, which gives 1; where
    // Car.veh comes first it wins over the exact SafetyCar.veh. A path ending in a backslash has
    // an empty file name, which must not count as found, or the X.veh row would give 0.
    const Case cases[] = {
        {"SafetyCar = PaceCar\\Pace1\\Pace1.veh\r\n", paces, 1},
        {"SafetyCar = Other.veh\r\n", paces, 0},
        {"Mod Name = No safety car\r\n", paces, 0},
        {"SafetyCar = pace1.veh\r\n", paces, 0}, // case told apart
        {"SafetyCar = SafetyCar.veh\r\n", {"C:\\P\\A\\A.veh", "C:\\P\\Car\\Car.veh"}, 1},
        {"SafetyCar = SafetyCar.veh\r\n",
         {"C:\\P\\A\\Car.veh", "C:\\P\\B\\SafetyCar.veh"},
         0}, // first match wins
        {"SafetyCar = X.veh\r\n", {"C:\\P\\Empty\\", "C:\\P\\X\\X.veh"}, 1},
        {"SafetyCar = \r\n", {"C:\\P\\Empty\\", "C:\\P\\X\\X.veh"}, 0},
        {"SafetyCar = Hammer_PC.veh // stock\r\n", {"C:\\A\\A.veh", "C:\\H\\Hammer_PC.veh"}, 1},
        {"SafetyCar = Pace1.veh\r\n", {}, 0},
    };
    for (const Case& c : cases) {
        Installation inst;
        inst.Dir().WriteFile("rFm/Mod.rfm", c.ModText);
        std::vector<PaceCar> paceCars;
        for (const std::string& file : c.Files) {
            // Every car has the same name, so only the file can decide the choice.
            paceCars.push_back({file, "Pace Car"});
        }
        EXPECT_EQ(PickDefaultPaceCar(inst.RFactorPath() + "rfm\\Mod.rfm", paceCars), c.Expected)
            << c.ModText;
    }
}

TEST(PickDefaultPaceCar, ComparesTheReplacedMMGPath) {
    Installation inst;
    inst.AddStockPaceCar();
    inst.AddVehicle("GameData/Vehicles/PaceCar/Mercedes/MMG_PC.veh", "Mercedes Pace Car");
    // The list holds the CLK path in place of MMG_PC.veh. A mod asking for CLK_63_AMG.veh
    // therefore gets index 1, while one asking for MMG_PC.veh matches nothing and falls back to 0.
    for (const auto& [safetyCar, expected] :
         {std::pair<std::string, int>{"CLK_63_AMG.veh", 1}, {"MMG_PC.veh", 0}}) {
        Installation::ModFile mod;
        mod.ModName = "Mod";
        mod.SafetyCar = safetyCar;
        // Written again on each pass under the same name, so the list has to be loaded anew after
        // it.
        inst.AddMod("Mod.rfm", mod);
        const std::string modFile = inst.RFactorPath() + "rfm\\Mod.rfm";
        const std::vector<PaceCar> paceCars = LoadPaceCars(inst.RFactorPath(), modFile);
        // Fixes the order first: index 1 below means the Mercedes only if the Hammer car stands
        // before it.
        ASSERT_EQ(Split(paceCars).Names, (Strings{"Hammer Pace Car", "Mercedes Pace Car"}));
        EXPECT_EQ(PickDefaultPaceCar(modFile, paceCars), expected) << safetyCar;
    }
}

} // namespace
