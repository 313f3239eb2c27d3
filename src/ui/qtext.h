#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// The border between the program's text in the active code page and Qt's strings.
QString QStringFromAnsi(std::string_view text);
std::string AnsiFromQString(const QString& text);
// The same for a native path (UTF-8, platform/filesystem), as Qt's file calls take it.
QString QStringFromNative(std::string_view native);
std::string NativeFromQString(const QString& native);
// The characters of the text that the code page cannot express (AnsiFromQString turns them
// into "?"), each once, in the order they first appear; empty when it keeps the text whole.
QStringList Unexpressible(const QString& text);
// How a message names the code page that Unexpressible checks against (see WorkingCodePageName).
QString WorkingCodePageText();
