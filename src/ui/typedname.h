#pragma once

#include <QString>

class QLineEdit;
#include <optional>
#include <string>

// A name the user typed for a season or a points file, in the program's code page, when it can
// name such a file on every system (platform/filenames.h) and the code page expresses each of its
// characters. Otherwise nothing: the message that names the name and what is wrong with it has
// been shown with the caption and icon of the general error report, and nothing is to be written.
std::optional<std::string> TypedFileName(const QString& typed);

// A name box whose name TypedFileName refused, made ready for the user to mend it: the first
// character that broke a rule selected (the cursor on it), or the whole name where no single
// character did (a device name, "..").
void MarkNameFault(QLineEdit& nameBox);

// A long name the user typed for a season, in the program's code page, when the code page
// expresses each of its characters and it holds no brace (which would end the season block).
// Otherwise nothing, after a message shown as TypedFileName shows its own.
std::optional<std::string> TypedLongName(const QString& typed);

// Whether the classes the user typed can be written into a season file: a brace would end the
// season block there (and possibly in the game). Otherwise false, after a message that names the
// classes and the rule, shown as TypedFileName shows its own.
bool TypedClassesFit(const QString& classes);
