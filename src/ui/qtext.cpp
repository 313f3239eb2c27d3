/*
 * Converts text between the ANSI code page, UTF-8 and QString's UTF-16, with UTF-8 as the middle
 * step in both directions.
 */
#include "ui/qtext.h"

#include "platform/codepage.h"
#include "platform/systemcodepage.h"

QString QStringFromAnsi(std::string_view text) {
    return QStringFromNative(Utf8FromAnsi(text));
}

QString QStringFromNative(std::string_view native) {
    // The size is passed along because a string_view need not end with a zero.
    return QString::fromUtf8(native.data(), qsizetype(native.size()));
}

std::string NativeFromQString(const QString& native) {
    const QByteArray utf8 = native.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}

QStringList Unexpressible(const QString& text) {
    QStringList missing;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane takes two UTF-16 units; testing them apart would
        // report two broken halves instead of one character.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString character = text.mid(i, length);
        i += length;
        const QByteArray utf8 = character.toUtf8();
        if (!RepresentableInAnsi(std::string_view(utf8.constData(), size_t(utf8.size()))) &&
            !missing.contains(character)) {
            missing << character;
        }
    }
    return missing;
}

std::string AnsiFromQString(const QString& text) {
    // The view passed on points into this array, so it needs a named local.
    const QByteArray utf8 = text.toUtf8();
    return AnsiFromUtf8(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QString WorkingCodePageText() {
    return QStringFromAnsi(WorkingCodePageName(SystemCodePage(), ActiveCodePage()));
}
