#pragma once

#include "ui/prompter.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>

inline const char* const AppTitle = "Vexo's Calendora";

// The one way to show a box with one OK button: the text as given, the program's caption (or the
// caption given), the error icon for an error and the information icon for a notice. Every box
// of the program is one of these or a question (Ask).
void ShowError(const QString& text, const QString& caption = QLatin1String(AppTitle));
void ShowNotice(const QString& text);
// A box with Yes and No (No the default), the program's caption; true for Yes.
bool Ask(const QString& text, Prompter::Icon icon = Prompter::Icon::Question);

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

// Connects a signal to a handler of the window, run through the guard. The handler is a member
// function of the window or a function; it takes the signal's arguments, or none of them.
template <typename Sender, typename SignalOwner, typename... SignalArgs, typename Window,
          typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender,
                                       void (SignalOwner::*signal)(SignalArgs...), Window* window,
                                       Handler handler) {
    // Captures what the handler's kind uses: the window only for a member function.
    return QObject::connect(sender, signal, window, [=](SignalArgs... args) {
        Guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Window*, SignalArgs...>) {
                    (window->*handler)(args...);
                } else {
                    (window->*handler)();
                }
            } else if constexpr (std::is_invocable_v<Handler, SignalArgs...>) {
                handler(args...);
            } else {
                handler();
            }
        });
    });
}
