#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The tolerant key reader through which every value taken from an rFactor definition file goes.

// The most a definition file (mod, track or vehicle file) is read of: such files hold a few KiB,
// the largest stock mod files some hundred KiB. A larger file is refused unread as a file that
// cannot be read (FileTooLargeError).
inline constexpr std::size_t MaxDefinitionFileBytes = std::size_t(8) << 20;

// The value of the first line that mentions the key (ignoring the case of A-Z) and holds "=" or
// "//"; empty when no file exists at the path or no line is accepted. Throws ReadError when the
// file exists but cannot be read (a pipe, a device or a file over MaxDefinitionFileBytes too).
std::string ReadKeyValue(const std::string& path, std::string_view key, bool trim, bool cut);

// For the tests and the fuzzer only: the same rule applied to lines already split, one line at a
// time, the plain form that the readers of whole texts are checked against.
std::string FindKeyValue(const std::vector<std::string>& lines, std::string_view key, bool trim,
                         bool cut);
// The same rule applied to a whole text (lines as textfile.h splits them); only the lines up to
// the accepted one are looked at.
std::string FindKeyValueInText(std::string_view text, std::string_view key, bool trim, bool cut);

// Cuts the value out of one line: after the first "=", each "OR:" made one blank, a "//" comment
// cut (and then trailing blanks when trim is set), leading blanks removed when trim is set.
std::string ParseKeyValue(std::string_view line, bool trim, bool cut);
// The same into value, whose storage is reused.
void ParseKeyValue(std::string_view line, bool trim, bool cut, std::string& value);

std::string StripQuotes(std::string_view text);  // every double quote removed
std::string RemoveSpaces(std::string_view text); // every blank removed
std::string EnsureTrailingBackslash(std::string_view text);

// Several keys looked up in one pass over a text, each by the rule of FindKeyValueInText: its
// value is that of the first line that mentions it (ignoring the case of A-Z) and holds "=" or
// "//". The pass ends once every key is found, so a text is walked at most once however many
// keys are asked. At most 64 keys, each of at least three characters.
// The walk looks at every Stride-th place only (the shortest key's length less two, at most
// MaxStride), for as many overlapping rare triples of characters of each key, hashed.
class KeySet {
  public:
    explicit KeySet(std::vector<std::string_view> keys);
    // Element k of values (resized to the keys' count) is the value for the k-th key; empty when
    // no line is accepted for it. Its strings keep their storage, so that a scan asking of
    // thousands of texts allocates only where a value outgrows its string.
    void ValuesInText(std::string_view text, bool trim, bool cut,
                      std::vector<std::string>& values) const;

  private:
    struct Key {
        std::string Lowered; // A-Z lowered
        std::size_t Anchor;  // where in it the triples start that the walk looks for
    };
    static constexpr std::size_t MaxStride = 4;
    // The keys whose i-th triple (from their Anchor) has this one's hash, in Keys[i].
    struct Anchor {
        std::array<std::uint64_t, MaxStride> Keys;
    };
    std::size_t stride_ = 2;
    std::vector<Key> keys_;
    std::vector<Anchor> anchors_;              // in the order of their hashes
    std::array<std::uint64_t, 1024> hashes_{}; // a bit for each triple hash of anchors_
    // For each word of hashes_, the bits set in the words before it: a hash's place in anchors_
    // is that count plus the bits below its own in its word, so the walk's lookups stay in
    // these two small tables.
    std::array<std::uint16_t, 1024> ranks_{};
};
