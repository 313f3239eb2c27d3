#include "cli/json.h"

#include "platform/codepage.h"

Json JsonText(const std::string& ansi) {
    return Utf8FromAnsi(ansi);
}
