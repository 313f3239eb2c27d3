#pragma once

#include <QString>
#include <string>
#include <string_view>

// The border between the program's code page 1252 text and Qt's strings.
QString Q(std::string_view cp1252);
std::string A(const QString& text);
