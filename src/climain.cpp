// Program entry of calendora-cli: the words in, the command run, its output written.
#include "cli/cli.h"
#include "cli/console.h"
#include "platform/filesystem.h"
#include "platform/systemcodepage.h"
#include "zones/qtzonerules.h"

#include <chrono>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes go through unchanged: no CR put before each LF of a CSV or iCalendar file.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    UseSystemCodePage();
    CliContext context;
    const std::optional<std::string> appDir = ExecutableFolderPath();
    if (!appDir) {
        WriteStandardError("The program folder \"" + ExecutableNativeFolder() +
                           "\" cannot be named in the system's code page\n");
        return ExitBadInput;
    }
    context.AppDir = *appDir;
    context.ReadInput = ReadStandardInput;
    context.Now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    context.SystemZone = SystemZoneName();
    const int code = RunCli(CommandWords(argc, argv), context);
    WriteStandardOutput(context.Out);
    WriteStandardError(context.Err);
    return code;
}
