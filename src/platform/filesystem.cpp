// The rules that every system shares: path resolution, mask matching, the NTFS order, the
// request filter and the ScanScope caches. The system's own calls are in filesystem_posix.cpp
// and filesystem_windows.cpp (see filesystem_native.h).

#include "platform/filesystem.h"

#include "platform/codepage.h"
#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/faults.h"
#include "platform/filesystem_native.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <memory_resource>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

using fs_detail::Item;
using fs_detail::kSeparator;
using fs_detail::Listing;
using fs_detail::NameRef;

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Lets the caches be searched with a string_view, so a lookup copies nothing. Deliberately not
// noexcept: the standard library then keeps each key's hash with it instead of hashing the long
// folder paths again while it walks a bucket or grows the table.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// The order of a Windows NTFS folder compares names upper-cased, by code point. A name's order
// key holds, for each byte, the place of its upper-case form among all 256 bytes in code point
// order (each byte has its own code point), so that keys compare as plain bytes in that order,
// and names equal but for case have the same key. ASCII capitals, digits and signs keep their
// value. OrderBytes()[byte] is that place in the active code page.
std::array<char, 256> MakeOrderBytes() {
    std::array<unsigned char, 256> bytes{};
    for (std::size_t b = 0; b < bytes.size(); ++b) {
        bytes[b] = static_cast<unsigned char>(b);
    }
    std::sort(bytes.begin(), bytes.end(),
              [](unsigned char a, unsigned char b) { return CodePointOf(a) < CodePointOf(b); });
    std::array<char, 256> place{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        place[bytes[i]] = static_cast<char>(i);
    }
    std::array<char, 256> order{};
    for (std::size_t b = 0; b < order.size(); ++b) {
        order[b] = place[static_cast<unsigned char>(UpperAnsi(static_cast<char>(b)))];
    }
    return order;
}

// Each thread keeps a table of its own, so that scans on two threads never share one that is
// being made.
const std::array<char, 256>& OrderBytes() {
    thread_local int codePage = 0;
    thread_local std::array<char, 256> order{};
    if (codePage != ActiveCodePage()) {
        order = MakeOrderBytes();
        codePage = ActiveCodePage();
    }
    return order;
}

void OrderKeyInto(std::string_view nameAnsi, std::string& key) {
    const std::array<char, 256>& order = OrderBytes();
    key.assign(nameAnsi);
    for (char& c : key) {
        c = order[static_cast<unsigned char>(c)];
    }
}

// What resolving a program folder gave: the native path, and whether every component was found
// (below a missing one nothing can exist, so no further folder is listed to match it).
struct Resolution {
    std::string Native;
    bool Found = true;
    Listing* Self = nullptr; // in the scan cache: the listing of this folder, once read
};

template <typename Value>
using TextMap = std::pmr::unordered_map<std::pmr::string, Value, TextHash, std::equal_to<>>;

// What the outermost ScanScope caches. The listings live in one deque, so that each keeps its
// address; they and the maps take their memory from one arena, which is given back whole when
// the scope ends (declared first, so it outlives the rest).
struct ScanCache {
    std::pmr::monotonic_buffer_resource Memory;
    std::deque<Listing> Store;
    TextMap<Listing*> Folders{&Memory};           // native folder -> its listing
    TextMap<Resolution> ResolvedFolders{&Memory}; // program folder -> native
};

// The scopes of one thread: a scan may run beside another (start-up reads the tracks on a
// thread of their own while the mods are read). Nothing in it has a destructor: the MinGW
// runtime frees such thread_local storage wrongly when a thread ends.
struct ScanState {
    int Depth = 0;
    ScanCache* Cache = nullptr; // while a scope is alive, owned by the outermost
};

ScanState& Scans() {
    thread_local ScanState state;
    return state;
}

// The cache of the thread's scopes alive; nullptr when there is none.
ScanCache* ActiveCache() {
    return Scans().Cache;
}

// Adds the order key of the entry's name to the listing; a name of ASCII capitals, digits and
// signs is its own key.
void AddOrderKey(Listing& listing, Item& item) {
    const std::array<char, 256>& order = OrderBytes();
    const std::string_view name = listing.Text(item.Name);
    std::size_t i = 0;
    while (i < name.size() && order[static_cast<unsigned char>(name[i])] == name[i]) {
        ++i;
    }
    if (i == name.size()) {
        item.Key = item.Name;
        return;
    }
    item.Key = NameRef{static_cast<std::uint32_t>(listing.Names.size()), item.Name.Size};
    listing.Names.append(listing.Names, item.Name.At, item.Name.Size);
    for (std::size_t k = item.Key.At + i; k < item.Key.At + item.Key.Size; ++k) {
        listing.Names[k] = order[static_cast<unsigned char>(listing.Names[k])];
    }
}

// parent, nativeName and keepOpen as for fs_detail::ReadFolder.
void ReadListing(const std::string& key, Listing& listing, const Listing* parent = nullptr,
                 std::string_view nativeName = {}, bool keepOpen = false) {
    if (InjectedFault(FileOperation::ListFolder, key) != 0) {
        return;
    }
    listing.Names = "..";
    for (std::uint32_t i = 0; i < 2; ++i) {
        // Examined only when a find asks for folders.
        listing.Dots[i].Native = listing.Dots[i].Name = listing.Dots[i].Key = NameRef{0, i + 1};
        listing.Dots[i].Attr = faDirectory;
    }
    if (!fs_detail::ReadFolder(key, listing, parent, nativeName, keepOpen)) {
        return;
    }
    listing.Ok = true;
    listing.Folder = key;
    for (Item& item : listing.Items) {
        AddOrderKey(listing, item);
    }
    std::sort(listing.Items.begin(), listing.Items.end(), [&](const Item& a, const Item& b) {
        const int order = listing.Text(a.Key).compare(listing.Text(b.Key));
        if (order != 0) {
            return order < 0;
        }
        const int names = listing.Text(a.Name).compare(listing.Text(b.Name));
        return names != 0 ? names < 0 : !a.RawName && b.RawName;
    });
    // A name stored as code page bytes beside the same name in UTF-8 would be read as the other
    // file: the UTF-8 one (sorted first) is the one the program path names.
    const auto twin =
        std::unique(listing.Items.begin(), listing.Items.end(), [&](const Item& a, const Item& b) {
            return b.RawName && listing.Text(a.Name) == listing.Text(b.Name);
        });
    listing.Items.erase(twin, listing.Items.end());
}

// A listing, owned by the scan cache or (while no scope is alive) by the reference itself.
struct ListingRef {
    std::unique_ptr<Listing> Owned;
    Listing* Ptr = nullptr;
    Listing* operator->() const { return Ptr; }
    Listing& operator*() const { return *Ptr; }
};

// The listing of a native folder from the scan cache, read on first use; only while a scope is
// alive.
Listing& CachedListing(std::string_view nativeFolder) {
    const std::string_view key = fs_detail::FolderKey(nativeFolder);
    ScanCache& cache = *ActiveCache();
    if (auto found = cache.Folders.find(key); found != cache.Folders.end()) {
        return *found->second;
    }
    Listing& listing = cache.Store.emplace_back(&cache.Memory);
    ReadListing(std::string(key), listing);
    cache.Folders.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(&listing));
    return listing;
}

// The listing of a native folder: from the scan cache when a scope is active, else from disk.
ListingRef GetListing(std::string_view nativeFolder) {
    ListingRef ref;
    if (ActiveCache() != nullptr) {
        ref.Ptr = &CachedListing(nativeFolder);
        return ref;
    }
    ref.Owned = std::make_unique<Listing>();
    ref.Ptr = ref.Owned.get();
    ReadListing(std::string(fs_detail::FolderKey(nativeFolder)), *ref.Ptr);
    return ref;
}

// The listing of a resolved folder of the scan cache, read once and kept with it.
Listing& ListingOf(Resolution& folder) {
    if (folder.Self == nullptr) {
        folder.Self = &CachedListing(folder.Native);
    }
    return *folder.Self;
}

void EnsureExamined(const Listing& listing, Item& item) {
    if (item.Examined) {
        return;
    }
    fs_detail::ExamineItem(listing, item);
}

// Completes the entry's identity (after links) when the listing did not give it.
void EnsureIdentified(const Listing& listing, Item& item) {
    if (!item.IdKnown) {
        fs_detail::ExamineItem(listing, item);
    }
}

// Whether "." or ".." matches the mask; a matching one is examined.
bool DotsMatch(const Listing& listing, Item& dots, std::string_view mask) {
    if (!MatchesMask(listing.Text(dots.Name), mask)) {
        return false;
    }
    EnsureExamined(listing, dots);
    return true;
}

// The items whose order key is key: a run of the sorted listing, first in folder order.
std::pair<std::pmr::vector<Item>::const_iterator, std::pmr::vector<Item>::const_iterator>
SameNameIgnoringCase(const Listing& listing, std::string_view key) {
    struct Order {
        const Listing& In;
        bool operator()(const Item& a, std::string_view b) const { return In.Text(a.Key) < b; }
        bool operator()(std::string_view a, const Item& b) const { return a < In.Text(b.Key); }
    };
    return std::equal_range(listing.Items.begin(), listing.Items.end(), key, Order{listing});
}

// Appends to out the native name under which a component exists in the folder: the exact name
// when it exists, else the first entry equal to it ignoring case; false (and nothing appended)
// when neither exists. known is the folder's listing when the caller has it already. out may be
// nativeFolder itself: it is appended to only after the folder was used.
bool AppendFoundName(std::string& out, const std::string& nativeFolder, std::string_view nameAnsi,
                     std::string_view native, const Listing* known) {
    if (ActiveCache() == nullptr &&
        fs_detail::NativeEntryExists(fs_detail::JoinNative(nativeFolder, native))) {
        out += native;
        return true;
    }
    ListingRef ref;
    const Listing* listing = known;
    if (listing == nullptr) {
        ref = GetListing(nativeFolder);
        listing = ref.Ptr;
    }
    std::string key;
    OrderKeyInto(nameAnsi, key);
    const auto [first, last] = SameNameIgnoringCase(*listing, key);
    if (first == last) {
        return false;
    }
    // The exact name: as the file system holds it, or as the program names it (a name stored as
    // code page bytes).
    for (auto it = first; it != last; ++it) {
        if (listing->Text(it->Native) == native || listing->Text(it->Name) == nameAnsi) {
            out += listing->Text(it->Native);
            return true;
        }
    }
    out += listing->Text(first->Native);
    return true;
}

std::uint32_t MatchFolded(char c) {
    return static_cast<unsigned char>(UpperAnsi(c));
}

bool IsExcluded(std::uint32_t attr, std::uint32_t request) {
    const std::uint32_t special = faHidden | faSysFile | faVolumeId | faDirectory;
    return (attr & special & ~request) != 0;
}

} // namespace

std::optional<std::string> ExecutableFolderPath() {
    return ProgramPathOf(ExecutableNativeFolder());
}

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
// folder is the scan cache's resolution of the folder resolved so far when the caller has it
// (its listing is then read at most once).
void AppendComponent(Resolution& resolution, std::string_view component,
                     Resolution* folder = nullptr) {
    std::string converted;
    std::string_view native = component;
    if (!IsAscii(component)) {
        converted = Utf8FromAnsi(component);
        native = converted;
    }
    if (fs_detail::kMatchComponents && resolution.Found && component != "." && component != "..") {
        const Listing* known = folder != nullptr ? &ListingOf(*folder) : nullptr;
        if (AppendFoundName(resolution.Native, resolution.Native, component, native, known)) {
            return;
        }
        resolution.Found = false; // nothing below a missing folder can exist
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
        AppendComponent(resolution, std::string_view(path).substr(start, end - start));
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
Resolution& ResolveFolder(ScanCache& cache, std::string_view folder) {
    if (auto found = cache.ResolvedFolders.find(folder); found != cache.ResolvedFolders.end()) {
        return found->second;
    }
    std::size_t end = folder.size();
    while (end > 0 && IsSeparator(folder[end - 1])) {
        --end;
    }
    const std::size_t separator =
        end == 0 ? std::string_view::npos : folder.find_last_of("\\/", end - 1);
    Resolution resolution;
    if (separator == std::string_view::npos) {
        resolution = Resolve(std::string(folder));
    } else {
        Resolution& parent = ResolveFolder(cache, folder.substr(0, separator + 1));
        resolution.Native.reserve(parent.Native.size() + end - separator + 8);
        resolution.Native = parent.Native;
        resolution.Found = parent.Found;
        AppendComponent(resolution, folder.substr(separator + 1, end - separator - 1), &parent);
        resolution.Native += kSeparator;
    }
    return cache.ResolvedFolders
        .emplace(std::piecewise_construct, std::forward_as_tuple(folder),
                 std::forward_as_tuple(std::move(resolution)))
        .first->second;
}

// The listing of a program folder (FindEntries' folder argument).
ListingRef FolderListing(const std::string& folder) {
    ScanCache* cache = ActiveCache();
    if (cache != nullptr && !folder.empty() && IsSeparator(folder.back())) {
        ListingRef ref;
        ref.Ptr = &ListingOf(ResolveFolder(*cache, folder));
        return ref;
    }
    return GetListing(NativePath(folder));
}

} // namespace

std::string NativePath(const std::string& path) {
    if (path.empty()) {
        return std::string();
    }
    ScanCache* cache = ActiveCache();
    const auto cut = path.find_last_of("\\/");
    if (cache == nullptr || cut == std::string::npos) {
        return Resolve(path).Native;
    }
    Resolution& folder = ResolveFolder(*cache, std::string_view(path).substr(0, cut + 1));
    if (cut + 1 == path.size()) {
        return folder.Native;
    }
    Resolution resolution;
    resolution.Found = folder.Found;
    const std::string_view name = std::string_view(path).substr(cut + 1);
    resolution.Native.reserve(folder.Native.size() + name.size() + 8);
    resolution.Native = folder.Native;
    AppendComponent(resolution, name, &folder);
    return resolution.Native;
}

std::string WithClosingSeparatorWhenFolder(const std::string& path) {
    if (path.empty() || IsSeparator(path.back()) || path.back() == ':' || !DirectoryExists(path)) {
        return path;
    }
    const bool slashesOnly =
        path.find('\\') == std::string::npos && path.find('/') != std::string::npos;
    return path + (slashesOnly ? '/' : '\\');
}

std::string ShownPath(const std::string& path) {
    return ProgramPathOf(NativePath(path)).value_or(path);
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask == "*.*") {
        return true;
    }
    // The common "*.gdb": a star and then plain characters match the names that end with them.
    if (!mask.empty() && mask[0] == '*' && mask.find_first_of("*?", 1) == std::string_view::npos) {
        const std::size_t tail = mask.size() - 1;
        if (name.size() < tail) {
            return false;
        }
        const std::size_t offset = name.size() - tail;
        for (std::size_t i = 0; i < tail; ++i) {
            if (MatchFolded(mask[i + 1]) != MatchFolded(name[offset + i])) {
                return false;
            }
        }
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
    const ListingRef listing = FolderListing(folder);
    if (!listing->Ok) {
        return entries;
    }
    if ((attrRequest & faDirectory) != 0) {
        for (Item& dots : listing->Dots) {
            if (DotsMatch(*listing, dots, mask) && dots.Exists &&
                !IsExcluded(dots.Attr, attrRequest)) {
                entries.push_back({std::string(listing->Text(dots.Name)), dots.Attr, dots.Id});
            }
        }
    }
    for (Item& item : listing->Items) {
        // The bits that can exclude a plain file (hidden) are known before it is examined.
        if (!MatchesMask(listing->Text(item.Name), mask) || IsExcluded(item.Attr, attrRequest)) {
            continue;
        }
        EnsureExamined(*listing, item);
        if (item.Exists && !IsExcluded(item.Attr, attrRequest)) {
            entries.push_back({std::string(listing->Text(item.Name)), item.Attr, item.Id});
        }
    }
    return entries;
}

namespace {

// Calls take(listing, item) for the entries of FindFileNames on a listing, in order, until it
// returns false.
template <typename Take> void ForEachFileIn(Listing* listing, std::string_view mask, Take take) {
    if (!listing->Ok) {
        return;
    }
    for (Item& dots : listing->Dots) {
        if (DotsMatch(*listing, dots, mask) && dots.Exists && dots.Attr != faDirectory &&
            !take(*listing, dots)) {
            return;
        }
    }
    for (Item& item : listing->Items) {
        if (!MatchesMask(listing->Text(item.Name), mask)) {
            continue;
        }
        // Only a folder can be a plain folder, and only one without the hidden bit needs a look
        // at its read-only bit.
        if (!item.Examined && item.Attr == faDirectory) {
            EnsureExamined(*listing, item);
        }
        if (item.Exists && item.Attr != faDirectory && !take(*listing, item)) {
            return;
        }
    }
}

// Whether an entry of the listing is a folder that a find with request faDirectory returns
// (hidden and system folders are not). The listing gives the folder, hidden and system bits of
// every entry; only a link is looked at, to see whether it leads anywhere.
bool IsListedFolder(const Listing& listing, Item& item) {
    if ((item.Attr & faDirectory) == 0 || IsExcluded(item.Attr, faDirectory)) {
        return false;
    }
    if (item.Link) {
        EnsureIdentified(listing, item);
    }
    return item.Exists;
}

// A folder on a walk's current branch. Its identity is taken where the listing gives it (on
// POSIX systems always); else (on Windows) only once a link is met, since only a link can lead
// back to a folder of the branch.
struct BranchFolder {
    FolderId Id;
    bool Known = false;
    std::string Native; // to take the identity from, when not known
};

// What one walk carries down the tree.
struct Walk {
    std::string_view Mask;
    const std::function<WalkStep(const WalkedFolder&)>& Visit;
    std::vector<BranchFolder> Branch; // the real folders from the start down to this one
    std::set<std::pair<std::uint64_t, std::uint64_t>> EnteredByLinks; // folders links led into
    bool Stopped = false;
};

// Whether a walk may enter the folder entry: not when it is a folder of the current branch
// (reached again through a link), nor a folder that a link led into before.
bool MayEnter(Walk& walk, const Listing& listing, Item& item) {
    if (!item.Link && !item.IdKnown) {
        return true; // no loop without a link, and the listing did not give the identity
    }
    EnsureIdentified(listing, item);
    for (BranchFolder& folder : walk.Branch) {
        if (!folder.Known) {
            folder.Id = fs_detail::NativeFolderId(folder.Native);
            folder.Known = true;
        }
        if (folder.Id == item.Id) {
            return false;
        }
    }
    // A link leads into its folder once per walk: trees where links point across and back (a
    // system's /sys or /proc) are walked in time and memory bounded by their real folders.
    return !item.Link || walk.EnteredByLinks.emplace(item.Id.Device, item.Id.Inode).second;
}

// Folders deeper than this on a walk's branch are opened by their whole path, so that a deep
// tree cannot use up the handles a process may hold.
constexpr std::size_t kHeldFolders = 48;

// Closes the folder that a walk held open while it was below it.
struct HeldFolder {
    Listing& Held;
    ~HeldFolder() { fs_detail::CloseFolder(Held); }
};

void WalkBelow(Walk& walk, const std::string& path, const std::string& native, Listing& listing) {
    for (Item& item : listing.Items) {
        if (!IsListedFolder(listing, item) || !MayEnter(walk, listing, item)) {
            continue;
        }
        const std::string_view name = listing.Text(item.Name);
        std::string subPath = path;
        subPath += name;
        subPath += '\\';
        const std::string subNative = fs_detail::JoinNative(native, listing.Text(item.Native));
        // On the heap, so that a deep branch's steps take little stack.
        const auto owned = std::make_unique<Listing>();
        Listing& sub = *owned;
        ReadListing(std::string(fs_detail::FolderKey(subNative)), sub, &listing,
                    listing.Text(item.Native), walk.Branch.size() < kHeldFolders);
        const HeldFolder held{sub};
        const Item* first = nullptr;
        if (!walk.Mask.empty()) {
            ForEachFileIn(&sub, walk.Mask, [&](const Listing&, const Item& file) {
                first = &file;
                return false;
            });
        }
        std::string firstName;
        std::string firstNative;
        if (first != nullptr) {
            firstName = sub.Text(first->Name);
            firstNative = fs_detail::JoinNative(subNative, sub.Text(first->Native));
        }
        const WalkStep step = walk.Visit({subPath, name, firstName, firstNative, sub.Handle});
        if (step == WalkStep::Stop) {
            walk.Stopped = true;
            return;
        }
        walk.Branch.push_back({item.Id, item.IdKnown, item.IdKnown ? std::string() : subNative});
        WalkBelow(walk, subPath, subNative, sub);
        walk.Branch.pop_back();
        if (walk.Stopped) {
            return;
        }
    }
}

} // namespace

FoundFile::FoundFile(std::string path, std::string native, int handle)
    : path_(std::move(path)), native_(std::move(native)), handle_(handle) {}

FoundFile::FoundFile(FoundFile&& other) noexcept
    : path_(std::move(other.path_)), native_(std::move(other.native_)),
      handle_(std::exchange(other.handle_, -1)) {}

FoundFile& FoundFile::operator=(FoundFile&& other) noexcept {
    if (this != &other) {
        fs_detail::CloseOpenedFile(handle_);
        path_ = std::move(other.path_);
        native_ = std::move(other.native_);
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

FoundFile::~FoundFile() {
    fs_detail::CloseOpenedFile(handle_);
}

FoundFile WalkedFolder::OpenFirstFile() const {
    const std::string_view name =
        std::string_view(FirstFileNative).substr(FirstFileNative.find_last_of("\\/") + 1);
    return FoundFile(Path + FirstFile, FirstFileNative,
                     fs_detail::OpenAndStartReading(Handle, name, FirstFileNative));
}

std::vector<std::string> FindFileNames(const std::string& folder, const std::string& mask) {
    std::vector<std::string> names;
    ForEachFileIn(FolderListing(folder).Ptr, mask, [&](const Listing& listing, const Item& item) {
        names.emplace_back(listing.Text(item.Name));
        return true;
    });
    return names;
}

std::vector<FindEntry> FindFolderEntries(const std::string& folder) {
    std::vector<FindEntry> entries;
    const ListingRef listing = FolderListing(folder);
    for (Item& item : listing->Items) {
        if (IsListedFolder(*listing, item)) {
            entries.push_back({std::string(listing->Text(item.Name)), item.Attr, item.Id});
        }
    }
    return entries;
}

void WalkFolders(const std::string& folder, std::string_view mask,
                 const std::function<WalkStep(const WalkedFolder&)>& visit) {
    Walk walk{mask, visit, {}, {}};
    if (const std::optional<FolderId> id = GetFolderId(folder)) {
        walk.Branch.push_back({*id, true, {}});
    }
    const ListingRef listing = FolderListing(folder);
    WalkBelow(walk, folder, NativePath(folder), *listing);
}

ScanScope::ScanScope() {
    ScanState& scans = Scans();
    if (scans.Depth++ == 0) {
        scans.Cache = new ScanCache();
    }
}

ScanScope::~ScanScope() {
    ScanState& scans = Scans();
    if (--scans.Depth == 0) {
        delete scans.Cache;
        scans.Cache = nullptr;
    }
}
