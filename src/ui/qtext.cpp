#include "ui/qtext.h"

#include "platform/text1252.h"

QString Q(std::string_view cp1252) {
    const std::string utf8 = Utf8FromCp1252(cp1252);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string A(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp1252FromUtf8(std::string_view(utf8.constData(), size_t(utf8.size())));
}
