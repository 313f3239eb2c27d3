// The INI reader and writer: reads never fail, and a written value reads back.
#include "platform/errors.h"
#include "platform/ini.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = WriteScratchFile(AsText(data, size));
    const IniFile ini(path);
    for (const char* section : {"vexo", "main", "COMPONENTS", "msg", ""}) {
        for (const char* key : {"rfpath", "lang", "name", "TracksDir", "1", ""}) {
            // The two loops try 5 sections with 6 keys, so 30 reads share one IniFile, and the
            // default counts as a value for the length check.
            const std::string value = ini.ReadString(section, key, "default");
            if (value.size() > 2047) {
                std::abort();
            }
        }
    }
    try {
        // The write goes into the file the fuzz bytes already fill, so the value must read back
        // whatever surrounds it. An Error ends the input quietly.
        IniWriteString(path, "vexo", "rfpath", "C:\\rFactor\\");
        if (IniReadString(path, "vexo", "rfpath", "none") != "C:\\rFactor\\") {
            std::abort();
        }
    } catch (const Error&) {
    }
    return 0;
}
