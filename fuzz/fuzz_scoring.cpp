// The scoring block of a mod file.
#include "platform/errors.h"
#include "points/pointsfiles.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PointsTable table;
    try {
        LoadScoringFromMod(WriteScratchFile(AsText(data, size)), table);
    } catch (const Error&) {
    }
    // Checked after an Error too, so a read that stops part way must also leave both values
    // between 0 and 50.
    if (table.PolePositionPoints() < 0 || table.PolePositionPoints() > 50 ||
        table.FastestLapPoints() < 0 || table.FastestLapPoints() > 50) {
        std::abort();
    }
    return 0;
}
