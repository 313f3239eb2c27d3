#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

inline const char* const AppTitle = "Vexo's Calendora";

// The text of the general error report: the error's text with a full stop added when its last
// character sorts after ".".
QString ErrorReportText(const QString& errorText);

// Shows the general error report: the text, caption "Vexo's Calendora", error icon, OK.
void ShowErrorReport(const std::exception& error);

// The message of a catalogue scan that could not read an item: Problem while reading "<item>"!,
// caption "Vexo Calendora", error icon, OK.
void ShowReadProblem(const std::string& item);

// Every event handler runs through this guard: what escapes is shown by the general error report
// and the program goes on. Start-up uses the same guard before the event loop runs.
void Guarded(const std::function<void()>& handler);
