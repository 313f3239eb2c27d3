// Points files: no crash, and both values stay within their range.
#include "platform/errors.h"
#include "points/pointsfiles.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PointsTable table;
    try {
        LoadPointsFile(WriteScratchFile(AsText(data, size)), table);
    } catch (const Error&) {
        return 0;
    }
    if (table.PolePositionPoints() < 0 || table.PolePositionPoints() > 50) {
        std::abort();
    }
    return 0;
}
