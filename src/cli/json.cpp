/*
 * Converts code page text to UTF-8, which the JSON library expects in strings.
 */
#include "cli/json.h"

#include "platform/codepage.h"

Json JsonText(std::string_view ansi) {
    return Utf8FromAnsi(ansi);
}
