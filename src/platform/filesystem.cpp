// The rules that every system shares: path resolution, mask matching, the NTFS order, the
// request filter and the ScanScope caches. The system's own calls are in filesystem_posix.cpp
// and filesystem_windows.cpp (see filesystem_native.h).

#include "platform/filesystem.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/faults.h"
#include "platform/filesystem_native.h"
#include "platform/text1252.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

using fs_detail::Item;
using fs_detail::kSeparator;
using fs_detail::Listing;

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string UpperName(std::string_view name1252) {
    std::string upper(name1252);
    for (char& c : upper) {
        c = UpperCp1252(c);
    }
    return upper;
}

// The Unicode code point of each code page byte (all below U+10000, so at most three UTF-8 bytes).
char32_t CodePoint(unsigned char byte) {
    static const auto table = [] {
        std::array<char32_t, 256> points{};
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Utf8FromCp1252(std::string(1, char(b)));
            char32_t cp = static_cast<unsigned char>(utf8[0]);
            if (utf8.size() == 2) {
                cp = cp & 0x1F;
            } else if (utf8.size() == 3) {
                cp = cp & 0x0F;
            }
            for (std::size_t k = 1; k < utf8.size(); ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
            }
            points[std::size_t(b)] = cp;
        }
        return points;
    }();
    return table[byte];
}

// The order of a Windows NTFS folder: names upper-cased, compared by code point.
bool NtfsLess(std::string_view upperA, std::string_view upperB) {
    const std::size_t n = std::min(upperA.size(), upperB.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto byteA = static_cast<unsigned char>(upperA[i]);
        const auto byteB = static_cast<unsigned char>(upperB[i]);
        if (byteA == byteB) {
            continue;
        }
        // ASCII bytes are their own code points; only the others need the table.
        if (byteA < 0x80 && byteB < 0x80) {
            return byteA < byteB;
        }
        return CodePoint(byteA) < CodePoint(byteB);
    }
    return upperA.size() < upperB.size();
}

std::string_view UpperOf(const Item& item) {
    return item.Upper;
}
std::string_view UpperOf(const std::string& upper) {
    return upper;
}

// What resolving a program folder gave: the native path, and whether every component was found
// (below a missing one nothing can exist, so no further folder is listed to match it).
struct Resolution {
    std::string Native;
    bool Found = true;
};

// The caches of the ScanScopes; empty and unused while no scope is alive.
struct ScanCache {
    int Depth = 0;
    std::unordered_map<std::string, std::shared_ptr<Listing>> Folders;
    std::unordered_map<std::string, Resolution> ResolvedFolders; // program folder -> native
};

ScanCache& Cache() {
    static ScanCache cache;
    return cache;
}

std::shared_ptr<Listing> ReadListing(const std::string& key) {
    auto listing = std::make_shared<Listing>();
    if (InjectedFault(FileOperation::ListFolder, key) != 0) {
        return listing;
    }
    for (int i = 0; i < 2; ++i) {
        // Examined only when a find asks for folders.
        listing->Dots[i].Native = listing->Dots[i].Name = i == 0 ? "." : "..";
        listing->Dots[i].Attr = faDirectory;
    }
    if (!fs_detail::ReadFolder(key, *listing)) {
        return listing;
    }
    listing->Ok = true;
    listing->Folder = key;
    for (Item& item : listing->Items) {
        item.Upper = UpperName(item.Name);
    }
    std::sort(listing->Items.begin(), listing->Items.end(), [](const Item& a, const Item& b) {
        if (a.Upper != b.Upper) {
            return NtfsLess(a.Upper, b.Upper);
        }
        return a.Name < b.Name;
    });
    return listing;
}

// The listing of a native folder: from the scan cache when a scope is active, else from disk.
std::shared_ptr<Listing> GetListing(const std::string& nativeFolder) {
    std::string key = fs_detail::FolderKey(nativeFolder);
    ScanCache& cache = Cache();
    if (cache.Depth == 0) {
        return ReadListing(key);
    }
    auto found = cache.Folders.find(key);
    if (found != cache.Folders.end()) {
        return found->second;
    }
    auto listing = ReadListing(key);
    cache.Folders.emplace(std::move(key), listing);
    return listing;
}

void EnsureExamined(const Listing& listing, Item& item) {
    if (item.Examined) {
        return;
    }
    fs_detail::ExamineItem(fs_detail::JoinNative(listing.Folder, item.Native), item);
}

// The items whose upper-cased name is upper: a run of the sorted listing, first in folder order.
std::pair<std::vector<Item>::const_iterator, std::vector<Item>::const_iterator>
SameNameIgnoringCase(const Listing& listing, const std::string& upper) {
    return std::equal_range(
        listing.Items.begin(), listing.Items.end(), upper,
        [](const auto& a, const auto& b) { return NtfsLess(UpperOf(a), UpperOf(b)); });
}

// The native name under which a component exists in the folder: the exact name when it exists,
// else the first entry equal to it ignoring case; nothing when neither exists.
std::optional<std::string> FindInFolder(const std::string& nativeFolder,
                                        const std::string& name1252, const std::string& native) {
    if (Cache().Depth == 0 &&
        fs_detail::NativeEntryExists(fs_detail::JoinNative(nativeFolder, native))) {
        return native;
    }
    const auto listing = GetListing(nativeFolder);
    const auto [first, last] = SameNameIgnoringCase(*listing, UpperName(name1252));
    if (first == last) {
        return std::nullopt;
    }
    for (auto it = first; it != last; ++it) {
        if (it->Native == native) {
            return native;
        }
    }
    return first->Native;
}

std::uint32_t MatchFolded(char c) {
    return static_cast<unsigned char>(UpperCp1252(c));
}

bool IsExcluded(std::uint32_t attr, std::uint32_t request) {
    const std::uint32_t special = faHidden | faSysFile | faVolumeId | faDirectory;
    return (attr & special & ~request) != 0;
}

} // namespace

std::string FolderPart(const std::string& path) {
    const auto pos = path.find_last_of("\\/:");
    return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string FileNamePart(const std::string& path) {
    const auto pos = path.find_last_of("\\/:");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

namespace {

// Matches one component in the native folder: the exact name when it exists, else the first
// entry equal to it ignoring case; kept as written when nothing matches (and always on a system
// whose file system ignores case itself).
void AppendComponent(Resolution& resolution, const std::string& component) {
    std::string native = Utf8FromCp1252(component);
    if (fs_detail::kMatchComponents && resolution.Found && component != "." && component != "..") {
        if (auto match = FindInFolder(resolution.Native, component, native)) {
            native = std::move(*match);
        } else {
            resolution.Found = false; // nothing below a missing folder can exist
        }
    }
    resolution.Native += native;
}

Resolution Resolve(const std::string& path) {
    Resolution resolution;
    resolution.Native = fs_detail::RootPrefix(path);
    std::size_t start = 0;
    while (start < path.size()) {
        while (start < path.size() && IsSeparator(path[start])) {
            ++start;
        }
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        if (end == start) {
            break;
        }
        AppendComponent(resolution, path.substr(start, end - start));
        if (end < path.size()) {
            resolution.Native += kSeparator;
        }
        start = end;
    }
    return resolution;
}

} // namespace

namespace {

// During a scan the same folders are resolved again and again (every file in them, every
// listing, every subfolder): each program folder (ending with a separator) is resolved once, from
// its parent's resolution plus its own last component.
const Resolution& ResolveFolder(ScanCache& cache, const std::string& folder) {
    if (auto found = cache.ResolvedFolders.find(folder); found != cache.ResolvedFolders.end()) {
        return found->second;
    }
    std::size_t end = folder.size();
    while (end > 0 && IsSeparator(folder[end - 1])) {
        --end;
    }
    const std::size_t separator =
        end == 0 ? std::string::npos : folder.find_last_of("\\/", end - 1);
    Resolution resolution;
    if (separator == std::string::npos) {
        resolution = Resolve(folder);
    } else {
        resolution = ResolveFolder(cache, folder.substr(0, separator + 1));
        AppendComponent(resolution, folder.substr(separator + 1, end - separator - 1));
        resolution.Native += kSeparator;
    }
    return cache.ResolvedFolders.emplace(folder, std::move(resolution)).first->second;
}

} // namespace

std::string NativePath(const std::string& path) {
    if (path.empty()) {
        return std::string();
    }
    ScanCache& cache = Cache();
    const auto cut = path.find_last_of("\\/");
    if (cache.Depth == 0 || cut == std::string::npos) {
        return Resolve(path).Native;
    }
    const Resolution& folder = ResolveFolder(cache, path.substr(0, cut + 1));
    if (cut + 1 == path.size()) {
        return folder.Native;
    }
    Resolution resolution = folder;
    AppendComponent(resolution, path.substr(cut + 1));
    return resolution.Native;
}

bool MatchesMask(const std::string& name, const std::string& mask) {
    if (mask == "*.*") {
        return true;
    }
    // Greedy wildcard matching with one backtracking point for the last "*".
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() &&
                   (mask[m] == '?' || MatchFolded(mask[m]) == MatchFolded(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != std::string::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') {
        ++m;
    }
    return m == mask.size();
}

std::vector<FindEntry> FindEntries(const std::string& folder, const std::string& mask,
                                   std::uint32_t attrRequest) {
    std::vector<FindEntry> entries;
    const std::string nativeFolder = NativePath(folder);
    const auto listing = GetListing(nativeFolder);
    if (!listing->Ok) {
        return entries;
    }
    if ((attrRequest & faDirectory) != 0) {
        for (Item& dots : listing->Dots) {
            if (!MatchesMask(dots.Name, mask)) {
                continue;
            }
            if (!dots.Examined) {
                EnsureExamined(*listing, dots);
                dots.Attr &= ~faHidden; // named with a dot, but never hidden
            }
            if (dots.Exists && !IsExcluded(dots.Attr, attrRequest)) {
                entries.push_back({dots.Name, dots.Attr, dots.Id});
            }
        }
    }
    for (Item& item : listing->Items) {
        // The bits that can exclude a plain file (hidden) are known before it is examined.
        if (!MatchesMask(item.Name, mask) || IsExcluded(item.Attr, attrRequest)) {
            continue;
        }
        EnsureExamined(*listing, item);
        if (item.Exists && !IsExcluded(item.Attr, attrRequest)) {
            entries.push_back({item.Name, item.Attr, item.Id});
        }
    }
    return entries;
}

std::vector<FindEntry> FindFolderEntries(const std::string& folder) {
    std::vector<FindEntry> entries;
    const auto listing = GetListing(NativePath(folder));
    for (Item& item : listing->Items) {
        // The folder bit is known without examining an entry; only folders whose identity the
        // listing did not give are examined.
        if ((item.Attr & faDirectory) == 0 || IsExcluded(item.Attr, faDirectory)) {
            continue;
        }
        if (!item.IdKnown) {
            EnsureExamined(*listing, item);
        }
        if (item.Exists && (item.Attr & faDirectory) != 0 && !IsExcluded(item.Attr, faDirectory)) {
            entries.push_back({item.Name, item.Attr, item.Id});
        }
    }
    return entries;
}

ScanScope::ScanScope() {
    ++Cache().Depth;
}

ScanScope::~ScanScope() {
    ScanCache& cache = Cache();
    if (--cache.Depth == 0) {
        cache.Folders.clear();
        cache.ResolvedFolders.clear();
    }
}

void CheckPlainFileName(const std::string& name) {
    if (name == "." || name == ".." || name.find_first_of("\\/") != std::string::npos) {
        throw InvalidNameError("\"" + name +
                               "\" cannot be used as a file name: a name must not contain \"\\\" "
                               "or \"/\" and must not be \".\" or \"..\".");
    }
}
