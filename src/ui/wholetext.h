#pragma once

#include <QString>

class QLineEdit;

// Puts the whole text into the line edit. A line edit holds at most 32,767 characters and would
// cut a longer text without a word; such a text is refused instead: the edit is emptied, a
// message says what (for example "The classes") was left out and why, and the result is false.
bool SetWholeText(QLineEdit& edit, const QString& text, const QString& what);
