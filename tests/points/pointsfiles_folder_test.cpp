#include "points/pointsfiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The points files live in points\ of the program folder, put in front of the folder exactly as
// it is held.
TEST(PointsFolder, IsNamedBelowTheProgramFolderAsItIsHeld) {
    const struct {
        std::string AppDir;
        std::string Folder;
    } cases[] = {
        {"C:\\Program Files\\Calendora\\", "C:\\Program Files\\Calendora\\points\\"},
        {"/opt/calendora/", "/opt/calendora/points\\"},
        {"", "points\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointsFolder(c.AppDir), c.Folder) << c.AppDir;
    }
}

} // namespace
