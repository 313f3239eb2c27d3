/*
 * Turns a file's bytes into text in the active code page and back, remembering the form they came
 * in. DecodeText picks the form from the byte-order mark or the bytes themselves, and a helper for
 * that form fills the text and notes the first problem it finds. EncodeText reverses this with the
 * remembered form, so the active code page must not change between the two.
 */
#include "platform/textencoding.h"

#include "platform/codepage.h"

#include <string>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

std::string CodePageProblem() {
    return "it holds characters that code page " + std::to_string(ActiveCodePage()) +
           " cannot express";
}

// Cuts the text at its first NUL, which ends a text; a NUL means the file holds more than the
// text shows.
void EndAtNul(DecodedText& decoded, std::string_view nulProblem) {
    const auto nul = decoded.Text.find('\0');
    if (nul != std::string::npos) {
        decoded.Text.resize(nul);
        // An earlier problem is kept, since only one can be reported; the text is cut either way.
        if (decoded.Problem.empty()) {
            decoded.Problem = nulProblem;
        }
    }
}

void DecodeUtf8(std::string_view utf8, DecodedText& decoded) {
    decoded.Text = AnsiFromUtf8(utf8);
    // Only text after a mark can fail here: DecodeText sends unmarked bytes this way only once
    // they have proved valid.
    if (!IsValidUtf8(utf8)) {
        decoded.Problem = "it is not UTF-8 after its byte-order mark";
    } else if (!RepresentableInAnsi(utf8)) {
        decoded.Problem = CodePageProblem();
    }
    EndAtNul(decoded, "it holds a NUL character");
}

void DecodeUtf16(std::string_view bytes, bool bigEndian, DecodedText& decoded) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Where char is signed, a byte such as 0xE9 would otherwise widen to a negative value and
        // overwrite the other half of the unit. The bytes 41 00 give 0x0041 in little-endian
        // order.
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    const auto nul = units.find(u'\0');
    const bool hasNul = nul != std::u16string::npos;
    // The cut comes before the conversion, so characters after the NUL cannot raise a code page
    // problem.
    if (hasNul) {
        units.resize(nul);
    }
    if (!AnsiFromUtf16(units, decoded.Text)) {
        decoded.Problem = CodePageProblem();
    } else if (bytes.size() % 2 != 0) {
        decoded.Problem = "its last byte is half a UTF-16 character";
    } else if (hasNul) {
        decoded.Problem = "it holds a NUL character";
    }
}

} // namespace

DecodedText DecodeText(std::string_view bytes) {
    DecodedText decoded;
    if (bytes.starts_with(kUtf8Bom)) {
        decoded.Encoding = TextEncoding::Utf8Bom;
        // The mark is left out of the text; EncodeText puts it back.
        DecodeUtf8(bytes.substr(kUtf8Bom.size()), decoded);
    } else if (!IsAscii(bytes) && IsValidUtf8(bytes)) {
        decoded.Encoding = TextEncoding::Utf8;
        DecodeUtf8(bytes, decoded);
    } else if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        const bool bigEndian = bytes.starts_with(kUtf16BeBom);
        decoded.Encoding = bigEndian ? TextEncoding::Utf16BeBom : TextEncoding::Utf16LeBom;
        DecodeUtf16(bytes.substr(2), bigEndian, decoded);
    } else {
        // Plain ASCII also ends here and keeps the default CodePage, its bytes being the same in
        // both forms.
        decoded.Text = std::string(bytes);
        EndAtNul(decoded, "it holds a NUL byte");
    }
    return decoded;
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::CodePage:
        return std::string(text);
    case TextEncoding::Utf8:
        return Utf8FromAnsi(text);
    case TextEncoding::Utf8Bom:
        return std::string(kUtf8Bom) + Utf8FromAnsi(text);
    case TextEncoding::Utf16LeBom:
    case TextEncoding::Utf16BeBom: {
        const bool bigEndian = encoding == TextEncoding::Utf16BeBom;
        std::string bytes(bigEndian ? kUtf16BeBom : kUtf16LeBom);
        // Each unit is written in the order its mark announces: "A" becomes 41 00 after FF FE, and
        // 00 41 after FE FF.
        for (const char16_t unit : Utf16FromAnsi(text)) {
            const char high = char(unit >> 8);
            const char low = char(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    }
    }
    return std::string(text);
}
