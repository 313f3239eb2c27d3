// Each reader of the catalogues throws ReadError for a file that it may not read. The cases skip
// themselves where the user may read the file anyway (as root).

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "rfactor/keyreader.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"
#include "support/catalogscans.h"
#include "support/installation.h"
#include "support/systemfixtures.h"
#include "support/thrown.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct UnreadableCase {
    const char* Name;
    // Writes what the reader needs; gives the file to keep from being read ("/"-separated,
    // below the installation).
    std::function<std::string(const Installation&)> Arrange;
    std::function<void(const Installation&, const std::string& path)> Read;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.Name;
}

class UnreadableFileRead : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFileRead, ThrowsReadError) {
    Installation inst;
    const std::string path = inst.Dir() / GetParam().Arrange(inst);
    const UnreadableFile unreadable(path);
    if (ReadableAnyway(path)) {
        GTEST_SKIP() << kReadableAnyway;
    }
    // The file named as the reader spells its path (the pace car's folders as the mod names them).
    EXPECT_THROW_MSG(GetParam().Read(inst, path), ReadError, FileNamePart(path) + "\": ");
}

INSTANTIATE_TEST_SUITE_P(
    Readers, UnreadableFileRead,
    ::testing::Values(
        UnreadableCase{"ReadFirstLine",
                       [](const Installation& inst) {
                           inst.Dir().WriteFile("locked.gdb", "Scene\r\n");
                           return "locked.gdb";
                       },
                       [](const Installation&, const std::string& path) { ReadFirstLine(path); }},
        UnreadableCase{"ReadKeyValue",
                       [](const Installation& inst) {
                           inst.Dir().WriteFile("locked.veh", "FullTeamName = X\r\n");
                           return "locked.veh";
                       },
                       [](const Installation&, const std::string& path) {
                           ReadKeyValue(path, "FullTeamName", true, true);
                       }},
        // The mod's pace car: the stock vehicle file, found through the commented VehiclesDir.
        UnreadableCase{"LoadPaceCars",
                       [](const Installation& inst) {
                           inst.AddMod("Mod.rfm", Named("Mod"));
                           inst.AddStockPaceCar();
                           return "GameData/Vehicles/PaceCar/Hammer_PC/Hammer_PC.veh";
                       },
                       [](const Installation& inst, const std::string&) {
                           LoadPaceCars(inst.RFactorPath(), inst.ProgramPath("rfm/Mod.rfm"));
                       }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.Name; });

} // namespace
