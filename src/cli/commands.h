#pragma once

#include "cli/cli.h"
#include "cli/commandline.h"

#include <string>

// The commands of calendora-cli, each with its options and its help text.
struct Command {
    const char* Name;
    const char* Summary; // one line for the list of commands
    const char* Help;    // the whole text of "COMMAND --help"
    CommandOptions Options;
    int (*Run)(const CommandLine& line, CliContext& context);
};

int RunTracks(const CommandLine& line, CliContext& context);
int RunMods(const CommandLine& line, CliContext& context);
int RunPaceCars(const CommandLine& line, CliContext& context);
int RunCheck(const CommandLine& line, CliContext& context);
int RunNew(const CommandLine& line, CliContext& context);
int RunExport(const CommandLine& line, CliContext& context);

const std::vector<Command>& Commands();
