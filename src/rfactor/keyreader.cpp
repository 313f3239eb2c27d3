#include "rfactor/keyreader.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "platform/trim.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>

namespace {

bool HasAssignmentOrComment(std::string_view line) {
    return line.find('=') != std::string_view::npos || line.find("//") != std::string_view::npos;
}

// The lines that a key is taken from: they mention the key (ignoring the case of A-Z) and hold
// "=" or "//".
bool AcceptsLine(std::string_view line, std::string_view key) {
    return HasAssignmentOrComment(line) && ContainsIgnoreCaseAZ(line, key);
}

// The first three characters of a text, each with bit 0x20 set, hashed to 16 bits: a text that
// starts with a key's three characters ignoring the case of A-Z has their hash (and a few others
// have it too).
unsigned TripleAt(const char* text) {
    const std::uint32_t triple = (std::uint32_t(static_cast<unsigned char>(text[0])) << 16 |
                                  std::uint32_t(static_cast<unsigned char>(text[1])) << 8 |
                                  static_cast<unsigned char>(text[2])) |
                                 0x202020u;
    return unsigned((triple * 0x9E3779B1u) >> 16);
}

// How rarely a character stands in the words of definition files: by the letters' frequency in
// English text; every other character is common.
int Rarity(char c) {
    static constexpr std::string_view byFrequency = "etaoinshrdlcumwfgypbvkjxqz";
    const std::size_t rank = byFrequency.find(LowerAZChar(c));
    return rank == std::string_view::npos ? -10 : int(rank);
}

// How rarely the pair of characters at the place stands in a text: higher for rarer letters,
// lower for the pairs that English words are full of.
int PairRarity(std::string_view key, std::size_t at) {
    static constexpr std::string_view common[] = {
        "th", "he", "in", "er", "an", "re", "on", "at", "en", "nd", "ti", "es", "or",
        "te", "of", "ed", "is", "it", "al", "ar", "st", "to", "nt", "ng", "se", "ha",
        "as", "ou", "io", "le", "ve", "co", "me", "de", "hi", "ri", "ro", "ic", "ne",
        "ea", "ra", "ce", "li", "ch", "ll", "be", "ma", "si", "om", "ur"};
    const std::string pair = LowerAZ(key.substr(at, 2));
    const bool isCommon = std::find(std::begin(common), std::end(common), pair) != std::end(common);
    return Rarity(pair[0]) + Rarity(pair[1]) - (isCommon ? 30 : 0);
}

// Where in the key (of count + 2 characters or more) the count overlapping triples start that a
// text holds least often together.
std::size_t RarestTriples(std::string_view key, std::size_t count) {
    std::size_t best = 0;
    int bestScore = std::numeric_limits<int>::min();
    for (std::size_t at = 0; at + count + 1 < key.size(); ++at) {
        int score = 0;
        for (std::size_t i = 0; i <= count; ++i) {
            score += PairRarity(key, at + i);
        }
        if (score > bestScore) {
            best = at;
            bestScore = score;
        }
    }
    return best;
}

// The bits set in a word, counted in registers: the builds target every x86-64 processor, on
// which std::popcount becomes a call into the compiler's support library.
unsigned BitsSet(std::uint64_t word) {
    word -= (word >> 1) & 0x5555555555555555u;
    word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return unsigned((word * 0x0101010101010101u) >> 56);
}

// The line of the text that holds position at: lines end at CR LF, LF or a lone CR.
// Walked by hand: find_first_of and find_last_of look up each character in the set of two.
std::string_view LineAround(std::string_view text, std::size_t at) {
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::size_t begin = at;
    while (begin > 0 && !isLineEnd(text[begin - 1])) {
        --begin;
    }
    std::size_t end = at;
    while (end < text.size() && !isLineEnd(text[end])) {
        ++end;
    }
    return text.substr(begin, end - begin);
}

} // namespace

std::string FindKeyValue(const std::vector<std::string>& lines, std::string_view key, bool trim,
                         bool cut) {
    for (const std::string& line : lines) {
        if (AcceptsLine(line, key)) {
            return ParseKeyValue(line, trim, cut);
        }
    }
    return std::string();
}

std::string FindKeyValueInText(std::string_view text, std::string_view key, bool trim, bool cut) {
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        if (AcceptsLine(line, key)) {
            return ParseKeyValue(line, trim, cut);
        }
    }
    return std::string();
}

std::string ReadKeyValue(const std::string& path, std::string_view key, bool trim, bool cut) {
    // Not found is empty; a file that is there but cannot be read is the caller's problem.
    std::string text;
    ReadWholeFileIfPresent(path, MaxDefinitionFileBytes, text);
    return FindKeyValueInText(text, key, trim, cut);
}

std::string ParseKeyValue(std::string_view line, bool trim, bool cut) {
    std::string value;
    ParseKeyValue(line, trim, cut, value);
    return value;
}

void ParseKeyValue(std::string_view line, bool trim, bool cut, std::string& value) {
    const auto equals = line.find('=');
    std::string_view raw = equals == std::string_view::npos ? line : line.substr(equals + 1);

    // The comment is cut before "OR:" is replaced: neither can make or break the other, and the
    // value is then stored in no more room than it keeps (the catalogue holds thousands).
    const std::string_view kept = cut ? BeforeComment(raw) : raw;
    const bool commentCut = kept.size() != raw.size();
    raw = kept;

    // Each "OR:" becomes one blank. A blank cannot be part of a new "OR:", so one pass from the
    // left gives the same text as replacing the leftmost occurrence again and again.
    value.clear();
    value.reserve(raw.size());
    for (std::size_t i = 0;;) {
        const auto orAt = raw.find("OR:", i);
        value.append(raw.substr(i, orAt - i)); // to the end when there is no further "OR:"
        if (orAt == std::string_view::npos) {
            break;
        }
        value += ' ';
        i = orAt + 3;
    }

    if (commentCut && trim) {
        const auto end = value.find_last_not_of(' ');
        value.erase(end == std::string::npos ? 0 : end + 1);
    }
    if (trim) {
        const auto start = value.find_first_not_of(' ');
        value.erase(0, start == std::string::npos ? value.size() : start);
    }
}

std::string StripQuotes(std::string_view text) {
    std::string out(text);
    std::erase(out, '"');
    return out;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

std::string EnsureTrailingBackslash(std::string_view text) {
    std::string out(text);
    if (out.empty() || out.back() != '\\') {
        out += '\\';
    }
    return out;
}

KeySet::KeySet(std::vector<std::string_view> keys) {
    if (keys.size() > 64) {
        throw std::invalid_argument("KeySet: more than 64 keys");
    }
    keys_.reserve(keys.size());
    stride_ = MaxStride;
    for (std::string_view key : keys) {
        if (key.size() < 3) {
            throw std::invalid_argument("KeySet: a key of fewer than three characters");
        }
        stride_ = std::min(stride_, key.size() - 2);
    }
    std::map<unsigned, Anchor> byHash;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        Key key{LowerAZ(keys[k]), RarestTriples(keys[k], stride_)};
        for (std::size_t i = 0; i < stride_; ++i) {
            const unsigned hash = TripleAt(key.Lowered.data() + key.Anchor + i);
            byHash[hash].Keys[i] |= std::uint64_t(1) << k;
            hashes_[hash >> 6] |= std::uint64_t(1) << (hash & 63);
        }
        keys_.push_back(std::move(key));
    }
    for (const auto& [hash, anchor] : byHash) {
        anchors_.push_back(anchor);
    }
    std::uint16_t before = 0;
    for (std::size_t word = 0; word < hashes_.size(); ++word) {
        ranks_[word] = before;
        before = std::uint16_t(before + BitsSet(hashes_[word]));
    }
}

void KeySet::ValuesInText(std::string_view text, bool trim, bool cut,
                          std::vector<std::string>& values) const {
    values.resize(keys_.size());
    for (std::string& value : values) {
        value.clear();
    }
    // A NUL byte ends the text, as it ends the lines that LineReader gives.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        text = text.substr(0, std::size_t(static_cast<const char*>(nul) - text.data()));
    }
    std::uint64_t unfound =
        keys_.size() == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << keys_.size()) - 1;
    // One walk along the text, looking at every Stride-th place only: where a key stands, one of
    // its Stride rarest triples starts on such a place, and only there is the key compared; only a
    // key found there is looked at in its line. Each key's places are met in the order of the
    // text, so the first accepted one is the key's first accepted line.
    const char* const start = text.data();
    for (std::size_t at = 0; at + 2 < text.size() && unfound != 0; at += stride_) {
        const unsigned hash = TripleAt(start + at);
        const std::uint64_t word = hashes_[hash >> 6];
        const std::uint64_t bit = std::uint64_t(1) << (hash & 63);
        if ((word & bit) == 0) {
            continue;
        }
        const Anchor* const anchor =
            &anchors_[ranks_[hash >> 6] + std::size_t(BitsSet(word & (bit - 1)))];
        for (std::size_t i = 0; i < stride_; ++i) {
            for (std::uint64_t candidates = anchor->Keys[i] & unfound; candidates != 0;
                 candidates &= candidates - 1) {
                const std::size_t k = std::size_t(std::countr_zero(candidates));
                const Key& key = keys_[k];
                const std::size_t offset = key.Anchor + i;
                const std::size_t size = key.Lowered.size();
                if (at < offset || text.size() - (at - offset) < size) {
                    continue;
                }
                const char* const from = start + (at - offset);
                std::size_t matched = 0;
                while (matched < size && LowerAZChar(from[matched]) == key.Lowered[matched]) {
                    ++matched;
                }
                if (matched < size) {
                    continue;
                }
                const std::string_view line = LineAround(text, at);
                if (HasAssignmentOrComment(line)) {
                    ParseKeyValue(line, trim, cut, values[k]);
                    unfound &= ~(std::uint64_t(1) << k);
                }
            }
        }
    }
}
