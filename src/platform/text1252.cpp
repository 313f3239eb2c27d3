/*
 * Converts between code page 1252 and UTF-8 by way of Unicode code points. Outside 0x80..0x9F a
 * byte equals its code point, so one table of 32 entries serves both directions: indexed by byte
 * for decoding, searched by value for encoding. The conversion from UTF-8 and the test for
 * representable text share one strict decoder, so they agree on which bytes are malformed.
 */
#include "platform/text1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the five undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code page byte of a code point, or -1 when the code page has none.
int ByteOf(char32_t cp) {
    // 0x80..0x9F is left to the table, as most of those bytes stand for other characters. U+0080
    // is not in the table and gives -1, while U+0081 is found at index 1 and gives 0x81.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return int(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return int(0x80 + i);
        }
    }
    return -1;
}

// The lead byte carries the sequence length and the top bits, each further byte six bits: the euro
// sign U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Lies above U+10FFFF, the highest code point, so no decoded character can equal it.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// Decodes one character at pos and advances pos. A malformed sequence yields kMalformed and
// consumes one byte only, so that every malformed byte is reported on its own.
char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead bytes C0 and C1 could only start overlong forms, F5 and above only values past
    // U+10FFFF, and 80..BF only continue a sequence; all of them end in the last branch as
    // malformed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kMalformed;
    }
    if (pos + length > text.size()) {
        ++pos;
        return kMalformed;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is passed, so a valid character after a broken sequence survives: E2
        // 41 gives one malformed byte, then "A".
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kMalformed;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 has the right shape but decodes to 0, below
    // 0x800. F4 90 80 80 would give 0x110000, past the last code point.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kMalformed;
    }
    pos += length;
    return cp;
}

} // namespace

std::string Utf8FromCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeNext(utf8, pos);
        const int byte = cp == kMalformed ? -1 : ByteOf(cp);
        out += byte < 0 ? '?' : char(byte);
    }
    return out;
}

bool RepresentableInCp1252(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeNext(utf8, pos);
        if (cp == kMalformed || ByteOf(cp) < 0) {
            return false;
        }
    }
    return true;
}

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}
