/*
 * Asks the line edit for its own limit and compares before writing, so Qt's silent cut never
 * happens.
 */
#include "ui/wholetext.h"

#include "ui/errorreport.h"

#include <QLineEdit>

bool SetWholeText(QLineEdit& edit, const QString& text, const QString& what) {
    // A text of exactly the maximum length still fits.
    if (text.size() <= edit.maxLength()) {
        edit.setText(text);
        return true;
    }
    edit.clear();
    ShowError(QStringLiteral(u"%1 cannot be shown: %2 characters are more than the %3 that "
                             "the field holds, and no part of it is taken.")
                  .arg(what)
                  .arg(text.size())
                  .arg(edit.maxLength()));
    return false;
}
