#pragma once

#include "ui/prompter.h"

#include <QString>
#include <optional>
#include <string>

// Folders whose names the code page cannot express: the program's own folder and an rFactor
// folder chosen in the file dialog. Each is taken as a program path when one can name it (see
// ProgramPathOf); otherwise the user is told in plain words, naming the folder and the
// characters its name may use, and nothing is taken.

// The program folder from its native name (UTF-8), or nullopt after the message.
std::optional<std::string> ProgramFolderOrSay(const std::string& nativeFolder);

// The folder of a file chosen in the file dialog, as a program path ending with a separator, or
// nullopt after the message.
std::optional<std::string> ChosenFolderOrSay(const QString& chosenFile);

// A file chosen in the file dialog (or dropped, or named on the command line), as a program
// path: on Windows through its short name where the code page cannot express the long one, as
// the program folder is. Otherwise nullopt after a message that names the file (what, for
// example "season file"), the characters and the way out.
std::optional<std::string> ChosenFileOrSay(const QString& chosenFile, const QString& what);
// The file dialog asked, and its choice taken as ChosenFileOrSay takes it; nullopt when the user
// cancelled or after the message.
std::optional<std::string> OpenFileOrSay(const Prompter::OpenFileRequest& request,
                                         const QString& what);

// The rFactor folder typed into the path box in the code page, or nullopt after the same message
// when it holds characters the code page cannot express (they would be stored as "?").
std::optional<std::string> TypedFolderOrSay(const QString& typedFolder);
