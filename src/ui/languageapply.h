#pragma once

#include "ui/windows.h"

#include <QString>
#include <string>

// Reads the language file (empty: none, every text takes its built-in default) and puts every
// text of the language key table into its window's control (DefaultPointsName into the main
// window's state), then the message texts into the main window. Selections and list contents stay
// as they are.
void ApplyLanguage(const Windows& windows, const std::string& languageFile);

// A caption in the text the user reads: a single "&" marks the shortcut letter and is not
// shown, "&&" shows one "&".
QString CaptionShownText(const QString& caption);
