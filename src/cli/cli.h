#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// calendora-cli: the catalogues, a season's check, a new season and the calendar export, over the
// same layers as the window. Everything it reads and writes on the console is UTF-8.

// What a run reads from and writes to, so that tests run commands in the process.
struct CliContext {
    std::string AppDir; // the program folder, ending with a separator; holds settings.ini
    std::string Out;    // standard output
    std::string Err;    // standard error
    std::function<std::string()> ReadInput; // all of standard input
    std::int64_t Now = 0;   // the time of the run, seconds since 1970 (the calendar's stamp)
    std::string SystemZone; // the zone the export uses when none is given
};

// How a run ends.
enum ExitCode {
    ExitDone = 0,
    ExitMissing = 1,  // check: the installation lacks something the season needs
    ExitBadInput = 2, // a bad command line, an unreadable or bad file, a refused name
};

// Runs the command the words name (the program's own name left out); returns the exit code.
int RunCli(const std::vector<std::string>& words, CliContext& context);
