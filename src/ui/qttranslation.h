#pragma once

#include <string>

// Qt's own texts (its file dialogs, the buttons of its boxes, key names in menus such as "Entf"
// and "Strg+Hoch") follow the language file: Qt's translation "qtbase_<locale>.qm" is taken from
// the folder "translations" of the program folder (the Windows zip ships them there), else from
// Qt's own translations folder (on Linux, Debian's qt6-translations-l10n). An empty locale, or
// one without a translation, gives Qt's English. Replaces the translation set before.
void UseQtTranslation(const std::string& locale, const std::string& appDir);
