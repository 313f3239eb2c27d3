#pragma once

#include "cli/cli.h"
#include "support/samplecopy.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A run of calendora-cli in the test's process, over a copy of the sample installation, with a
// program folder of its own whose settings.ini names that copy.
struct CliRun {
    CliRun() {
        CopyInstallation(FsPath(BesideTests("sample")), FsPath(install.Path()));
        CopyInstallation(FsPath(BesideTests("points")), FsPath(app / "points"));
        app.WriteFile("settings.ini", "[vexo]\r\nlang=English\r\nrfpath=" + install.ProgramPath() +
                                          "rFactor.exe\r\n");
        context.AppDir = app.ProgramPath();
        context.Now = 1798804800; // 2027-01-01 12:00:00 UTC
        context.SystemZone = "Europe/Berlin";
        context.ReadInput = [this] { return Input; };
    }

    // Runs the words; Out and Err hold what the run wrote.
    int Run(std::vector<std::string> words) {
        context.Out.clear();
        context.Err.clear();
        return RunCli(words, context);
    }
    const std::string& Out() const { return context.Out; }
    const std::string& Err() const { return context.Err; }

    TempDir app;
    TempDir install;
    CliContext context;
    std::string Input; // what standard input holds
};
