#include "platform/filesystem.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/faults.h"
#include "platform/text1252.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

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

// The key by which a Windows NTFS folder orders its entries: the name upper-cased, compared by
// code point.
std::u32string SortKey(std::string_view name1252) {
    std::u32string key;
    key.reserve(name1252.size());
    for (char c : name1252) {
        key += CodePoint(static_cast<unsigned char>(UpperCp1252(c)));
    }
    return key;
}

struct Item {
    std::string Native; // the name as the file system holds it (UTF-8)
    std::string Name;   // the same name in code page 1252
    std::u32string Key; // sort key
    bool AttrKnown = false;
    bool Exists = true; // false when the entry vanished before it could be examined
    std::uint32_t Attr = 0;
};

struct Listing {
    bool Ok = false;
    std::vector<Item> Items; // in NTFS order, without "." and ".."
    std::unordered_set<std::string> Natives;
    std::unordered_map<std::string, std::size_t> FirstByUpper; // upper-cased name -> item
};

// The folder cache of the ScanScopes; empty and unused while no scope is alive.
struct ScanCache {
    int Depth = 0;
    std::map<std::string, std::shared_ptr<Listing>> Folders;
};

ScanCache& Cache() {
    static ScanCache cache;
    return cache;
}

std::string FolderKey(const std::string& nativeFolder) {
    if (nativeFolder.empty()) {
        return ".";
    }
    std::string key = nativeFolder;
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

std::string JoinNative(const std::string& nativeFolder, const std::string& name) {
    if (nativeFolder.empty()) {
        return name;
    }
    return nativeFolder.back() == '/' ? nativeFolder + name : nativeFolder + "/" + name;
}

std::shared_ptr<Listing> ReadListing(const std::string& key) {
    auto listing = std::make_shared<Listing>();
    DIR* dir = InjectedFault(FileOperation::ListFolder, key) != 0 ? nullptr : opendir(key.c_str());
    if (!dir) {
        return listing;
    }
    listing->Ok = true;
    while (const dirent* entry = readdir(dir)) {
        const std::string native = entry->d_name;
        if (native == "." || native == "..") {
            continue;
        }
        if (!RepresentableInCp1252(native)) {
            continue; // no program path could name it
        }
        Item item;
        item.Native = native;
        item.Name = Cp1252FromUtf8(native);
        item.Key = SortKey(item.Name);
        listing->Items.push_back(std::move(item));
    }
    closedir(dir);
    std::sort(listing->Items.begin(), listing->Items.end(), [](const Item& a, const Item& b) {
        if (a.Key != b.Key) {
            return a.Key < b.Key;
        }
        return a.Name < b.Name;
    });
    for (std::size_t i = 0; i < listing->Items.size(); ++i) {
        listing->Natives.insert(listing->Items[i].Native);
        listing->FirstByUpper.emplace(UpperName(listing->Items[i].Name), i);
    }
    return listing;
}

// The listing of a native folder: from the scan cache when a scope is active, else from disk.
std::shared_ptr<Listing> GetListing(const std::string& nativeFolder) {
    const std::string key = FolderKey(nativeFolder);
    ScanCache& cache = Cache();
    if (cache.Depth == 0) {
        return ReadListing(key);
    }
    auto found = cache.Folders.find(key);
    if (found != cache.Folders.end()) {
        return found->second;
    }
    auto listing = ReadListing(key);
    cache.Folders.emplace(key, listing);
    return listing;
}

// Attribute word of a native path; nullopt when nothing is there.
std::optional<std::uint32_t> AttributesOf(const std::string& nativePath, bool hiddenByName) {
    struct stat st {};
    if (stat(nativePath.c_str(), &st) != 0 && lstat(nativePath.c_str(), &st) != 0) {
        return std::nullopt;
    }
    std::uint32_t attr = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
    if ((st.st_mode & S_IWUSR) == 0) {
        attr |= faReadOnly;
    }
    if (hiddenByName) {
        attr |= faHidden;
    }
    return attr;
}

void EnsureAttr(const std::string& nativeFolder, Item& item) {
    if (item.AttrKnown) {
        return;
    }
    item.AttrKnown = true;
    const auto attr = AttributesOf(JoinNative(nativeFolder, item.Native), item.Name[0] == '.');
    item.Exists = attr.has_value();
    item.Attr = attr.value_or(0);
}

bool ExistsExact(const std::string& nativeFolder, const std::string& native) {
    if (Cache().Depth > 0) {
        const auto listing = GetListing(nativeFolder);
        if (listing->Ok) {
            return listing->Natives.count(native) != 0;
        }
    }
    struct stat st {};
    return lstat(JoinNative(nativeFolder, native).c_str(), &st) == 0;
}

std::optional<std::string> MatchIgnoringCase(const std::string& nativeFolder,
                                             const std::string& name1252) {
    const auto listing = GetListing(nativeFolder);
    const auto found = listing->FirstByUpper.find(UpperName(name1252));
    if (found == listing->FirstByUpper.end()) {
        return std::nullopt;
    }
    return listing->Items[found->second].Native;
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

std::string NativePath(const std::string& path) {
    if (path.empty()) {
        return std::string();
    }
    const bool absolute = IsSeparator(path.front());
    const bool trailing = IsSeparator(path.back());

    std::vector<std::string> components;
    std::string current;
    for (char c : path) {
        if (IsSeparator(c)) {
            if (!current.empty()) {
                components.push_back(std::move(current));
                current.clear();
            }
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        components.push_back(std::move(current));
    }

    std::string result = absolute ? "/" : "";
    bool resolving = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        std::string native = Utf8FromCp1252(component);
        if (resolving && component != "." && component != "..") {
            if (!ExistsExact(result, native)) {
                if (auto match = MatchIgnoringCase(result, component)) {
                    native = *match;
                } else {
                    resolving = false; // nothing below a missing folder can exist
                }
            }
        }
        result += native;
        if (i + 1 < components.size() || trailing) {
            result += '/';
        }
    }
    return result;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
    const std::string base = nativeFolder.empty() ? "." : nativeFolder;
    if ((attrRequest & faDirectory) != 0) {
        for (const char* dots : {".", ".."}) {
            if (!MatchesMask(dots, mask)) {
                continue;
            }
            if (auto attr = AttributesOf(JoinNative(base, dots), false)) {
                if (!IsExcluded(*attr, attrRequest)) {
                    entries.push_back({dots, *attr});
                }
            }
        }
    }
    for (Item& item : listing->Items) {
        if (!MatchesMask(item.Name, mask)) {
            continue;
        }
        EnsureAttr(base, item);
        if (item.Exists && !IsExcluded(item.Attr, attrRequest)) {
            entries.push_back({item.Name, item.Attr});
        }
    }
    return entries;
}

std::optional<FolderId> GetFolderId(const std::string& path) {
    struct stat st {};
    if (path.empty() || stat(NativePath(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return std::nullopt;
    }
    return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

ScanScope::ScanScope() {
    ++Cache().Depth;
}

ScanScope::~ScanScope() {
    ScanCache& cache = Cache();
    if (--cache.Depth == 0) {
        cache.Folders.clear();
    }
}

void CheckPlainFileName(const std::string& name) {
    if (name == "." || name == ".." || name.find_first_of("\\/") != std::string::npos) {
        throw InvalidNameError("\"" + name +
                               "\" cannot be used as a file name: a name must not contain \"\\\" "
                               "or \"/\" and must not be \".\" or \"..\".");
    }
}

std::string ExecutableFolder() {
    std::string buffer(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    std::string exe;
    if (length > 0 && std::size_t(length) < buffer.size()) {
        exe.assign(buffer.data(), std::size_t(length));
    } else {
        char* cwd = getcwd(nullptr, 0);
        exe = cwd ? std::string(cwd) + "/" : std::string("./");
        std::free(cwd);
    }
    const auto slash = exe.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
    return Cp1252FromUtf8(folder);
}
