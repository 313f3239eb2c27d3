// The line reader: no crash, and the lines it gives survive a write and a second read unchanged.
#include "platform/textfile.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = SplitLines(AsText(data, size));
    for (const auto& line : lines) {
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            std::abort(); // a line never holds a line end or a NUL
        }
    }
    if (SplitLines(JoinLines(lines)) != lines) {
        std::abort();
    }
    return 0;
}
