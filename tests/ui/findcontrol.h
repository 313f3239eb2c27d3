#pragma once

// The one way a test reaches a window's control: by its object name, as the language key table
// does. A control that is not there ends the test with an exception that names it.

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

template <class W> W* Find(const QObject& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    if (found == nullptr) {
        throw std::logic_error(window.objectName().toStdString() + " has no " + name);
    }
    return found;
}
