#include "ui/qtext.h"

#include "platform/codepage.h"

QString Q(std::string_view text) {
    const std::string utf8 = Utf8FromAnsi(text);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string A(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return AnsiFromUtf8(std::string_view(utf8.constData(), size_t(utf8.size())));
}
