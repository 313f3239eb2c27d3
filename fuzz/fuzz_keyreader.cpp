// The key reader: the first line of the input is the key, the rest the definition file.
#include "platform/errors.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const auto newline = text.find('\n');
    const std::string key(text.substr(0, std::min<std::size_t>(newline, 64)));
    const std::string_view rest = newline == std::string_view::npos ? "" : text.substr(newline + 1);

    const auto lines = SplitLines(rest);
    for (const auto& line : lines) {
        for (bool trim : {false, true}) {
            for (bool cut : {false, true}) {
                const std::string value = ParseKeyValue(line, trim, cut);
                if (value.find("OR:") != std::string::npos) {
                    std::abort(); // every "OR:" has become a blank
                }
            }
        }
    }
    const std::string fromLines = FindKeyValue(lines, key, true, true);
    try {
        if (ReadKeyValue(WriteScratchFile(rest), key, true, true) != fromLines) {
            std::abort(); // reading the file must answer as the lines do
        }
    } catch (const Error&) {
    }
    (void)StripQuotes(rest);
    (void)RemoveSpaces(rest);
    return 0;
}
