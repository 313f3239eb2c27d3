#pragma once

#include <QString>
#include <string>
#include <string_view>

// The border between the program's text in the active code page and Qt's strings.
QString Q(std::string_view text);
std::string A(const QString& text);
