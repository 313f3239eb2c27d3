#pragma once

// Inside the platform layer only: the tables of the single-byte code pages the program works in.

#include <array>
#include <cstddef>

namespace codepage_detail {

inline constexpr std::size_t kCodePageCount = 10;

struct CodePageTable {
    int Id;
    // The Unicode code point of each byte 0x80..0xFF, as Windows converts it: the bytes a code page
    // leaves undefined become the C1 control of the same value or a private-use character.
    std::array<char16_t, 128> High;
    // The capital of each byte 0x80..0xFF (the byte itself when it has none in the code page).
    std::array<unsigned char, 128> HighUpper;
};

// 874 (Thai) and 1250..1258, in that order.
const std::array<CodePageTable, kCodePageCount>& CodePageTables();

} // namespace codepage_detail
