// A file that another program holds for a moment (a virus scanner, an indexer, the game): the
// replace waits for it a short while, and the old file stays whole either way. Only Windows
// holds files against a replace.

#include "platform/errors.h"
#include "platform/textfile.h"

#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

TEST(HeldFile, AFileHeldForAMomentIsReplacedOnceLetGo) {
    TempDir dir;
    dir.WriteFile("Cup.aos", "old");
    auto held = std::make_unique<UnreadableFile>(dir / "Cup.aos");
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.reset();
    });
    WriteFileAtomic(dir.ProgramPath() + "Cup.aos", "new");
    letGo.join();
    EXPECT_EQ(dir.ReadFile("Cup.aos"), "new");
}

// Held for longer than the replace waits: reported, naming the file; the old file is whole.
TEST(HeldFile, AFileHeldLongerIsReportedAndStaysWhole) {
    TempDir dir;
    dir.WriteFile("Cup.aos", "old");
    {
        const UnreadableFile held(dir / "Cup.aos");
        EXPECT_THROW_MSG(WriteFileAtomic(dir.ProgramPath() + "Cup.aos", "new"), FileCreateError,
                         "\"" + dir.ProgramPath() + "Cup.aos\"");
    }
    EXPECT_EQ(dir.ReadFile("Cup.aos"), "old");
}

} // namespace
