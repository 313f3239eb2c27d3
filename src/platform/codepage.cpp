/*
 * Converts between the active single-byte code page and UTF-8 or UTF-16, and supplies the capitals
 * that UpperAnsi looks up. One set of tables, built from the chosen code page, is shared by all
 * conversions: bytes index it directly, while code points are found by binary search. SetCodePage
 * replaces that set in place, so text converted earlier keeps the bytes of the former code page.
 * UTF-8 input goes through one strict decoder, which the converting and the checking functions
 * share, so they agree on what is malformed.
 */
#include "platform/codepage.h"

#include "platform/codepage_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

using codepage_detail::CodePageTable;

// What the conversions of one code page need, made once from its table.
struct ActiveTables {
    int Id = 0;
    std::array<char32_t, 256> CodePoints{};
    std::array<unsigned char, 256> Upper{};
    // (code point, byte) of the bytes 0x80..0xFF, sorted by code point.
    std::array<std::pair<char32_t, unsigned char>, 128> Bytes{};
};

ActiveTables Build(const CodePageTable& table) {
    ActiveTables tables;
    tables.Id = table.Id;
    // Each turn fills byte b, which is plain ASCII, and byte b + 128, which comes from the table.
    for (std::size_t b = 0; b < 128; ++b) {
        tables.CodePoints[b] = char32_t(b);
        tables.Upper[b] = static_cast<unsigned char>((b >= 'a' && b <= 'z') ? b - 0x20 : b);
        tables.CodePoints[b + 128] = table.High[b];
        tables.Upper[b + 128] = table.HighUpper[b];
        tables.Bytes[b] = {char32_t(table.High[b]), static_cast<unsigned char>(b + 128)};
    }
    // ByteOf searches this array by halves, so it must be sorted by code point.
    std::sort(tables.Bytes.begin(), tables.Bytes.end());
    return tables;
}

const CodePageTable* FindTable(int codePage) {
    for (const CodePageTable& table : codepage_detail::CodePageTables()) {
        if (table.Id == codePage) {
            return &table;
        }
    }
    return nullptr;
}

// Made on first use, so it also works when called during static initialization. The table list
// must hold 1252, as the result of FindTable is dereferenced unchecked.
ActiveTables& Active() {
    static ActiveTables active = Build(*FindTable(1252));
    return active;
}

// The code page byte of a code point, or -1 when the code page has none.
int ByteOf(char32_t cp) {
    // Bytes holds the upper half only, so ASCII has to be answered here.
    if (cp < 0x80) {
        return int(cp);
    }
    const auto& bytes = Active().Bytes;
    // Byte 0 sorts before every stored byte, so the search lands on the pair with this code point
    // if there is one, otherwise on the next higher one or the end.
    const auto it =
        std::lower_bound(bytes.begin(), bytes.end(), std::pair<char32_t, unsigned char>(cp, 0));
    return it != bytes.end() && it->first == cp ? int(it->second) : -1;
}

// Splits the code point into groups of six bits, the highest first. U+20AC takes three bytes: 0xE0
// | 2, 0x80 | 0x02 and 0x80 | 0x2C, which is E2 82 AC.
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

// Lies above 0x10FFFF, the highest code point, so it cannot be mistaken for a decoded character.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// Decodes one character at pos and advances pos. A malformed sequence yields kMalformed and
// consumes one byte only, so that every malformed byte is reported on its own.
char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    // The caller must make sure that pos is inside the text. The cast matters where char is
    // signed, since bytes from 0x80 up would be negative.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 are left out because they could only start an overlong form of ASCII; leads above
    // F4 would pass 0x10FFFF.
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
    // A sequence cut off by the end of the text is reported byte by byte: E2 82 at the end gives
    // two malformed results, since 82 is no lead byte either.
    if (pos + length > text.size()) {
        ++pos;
        return kMalformed;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kMalformed;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // minimum rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. Surrogates are
    // not characters in UTF-8 and are rejected too.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kMalformed;
    }
    pos += length;
    return cp;
}

} // namespace

namespace {

// A-Z only: what UpperAnsi gives should it run before the tables are made at start-up.
constexpr std::array<unsigned char, 256> kAsciiUpper = [] {
    std::array<unsigned char, 256> upper{};
    for (std::size_t b = 0; b < upper.size(); ++b) {
        upper[b] = static_cast<unsigned char>((b >= 'a' && b <= 'z') ? b - 0x20 : b);
    }
    return upper;
}();

} // namespace

namespace codepage_detail {
// Set at compile time, so UpperAnsi has a valid array even when another file's static initializer
// calls it first.
constinit const unsigned char* ActiveUpper = kAsciiUpper.data();
} // namespace codepage_detail

namespace {
// The variable exists for its initializer, which points ActiveUpper at the full tables during
// static initialization.
[[maybe_unused]] const bool kTablesReady =
    (codepage_detail::ActiveUpper = Active().Upper.data(), true);
} // namespace

bool IsSupportedCodePage(int codePage) {
    return FindTable(codePage) != nullptr;
}

bool SetCodePage(int codePage) {
    const CodePageTable* table = FindTable(codePage);
    if (table == nullptr) {
        return false;
    }
    if (table->Id != Active().Id) {
        Active() = Build(*table);
        // The assignment above overwrites the same array, so a pointer already set to it stays
        // valid. Setting it here also ends the A-Z stage if that was still in force.
        codepage_detail::ActiveUpper = Active().Upper.data();
    }
    return true;
}

int ActiveCodePage() {
    return Active().Id;
}

const char* CodePageScript(int codePage) {
    switch (codePage) {
    case 874:
        return "Thai";
    case 1250:
        return "Central European";
    case 1251:
        return "Cyrillic";
    case 1253:
        return "Greek";
    case 1254:
        return "Turkish";
    case 1255:
        return "Hebrew";
    case 1256:
        return "Arabic";
    case 1257:
        return "Baltic";
    case 1258:
        return "Vietnamese";
    // Takes in 1252 and also any number that is not supported.
    default:
        return "Western European";
    }
}

std::string Utf8FromAnsi(std::string_view text) {
    std::string out;
    // Exact for ASCII; other characters take two or three bytes, so the string may still grow.
    out.reserve(text.size());
    for (char c : text) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string AnsiFromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeNext(utf8, pos);
        // kMalformed is sorted out first, so every bad byte gives one '?', and so does each whole
        // character without a byte.
        const int byte = cp == kMalformed ? -1 : ByteOf(cp);
        out += byte < 0 ? '?' : char(byte);
    }
    return out;
}

bool RepresentableInAnsi(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeNext(utf8, pos);
        if (cp == kMalformed || ByteOf(cp) < 0) {
            return false;
        }
    }
    return true;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (DecodeNext(text, pos) == kMalformed) {
            return false;
        }
    }
    return true;
}

std::u16string Utf16FromAnsi(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        out += static_cast<char16_t>(CodePointOf(static_cast<unsigned char>(c))); // all in the BMP
    }
    return out;
}

bool AnsiFromUtf16(std::u16string_view utf16, std::string& out) {
    out.clear();
    out.reserve(utf16.size());
    bool faithful = true;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        int byte = -1;
        // The pair D83D DE00 is taken as one character and gives a single '?'. A surrogate without
        // its partner fails both tests, so byte stays -1 for it as well.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            ++i; // a pair stands for a character beyond the BMP, which no code page has
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            byte = ByteOf(unit);
        }
        // Once false it stays false, but the loop goes on so that out is complete even when the
        // result is false.
        faithful = faithful && byte >= 0;
        out += byte < 0 ? '?' : char(byte);
    }
    return faithful;
}

char32_t CodePointOf(unsigned char byte) {
    return Active().CodePoints[byte];
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}
