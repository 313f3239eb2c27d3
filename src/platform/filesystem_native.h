#pragma once

// Inside the platform layer only: what filesystem.cpp (the rules shared by every system) needs
// from filesystem_posix.cpp or filesystem_windows.cpp (the system's own calls).

#include "platform/filesystem.h"

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace fs_detail {

// A name of a listing: a range of its Names text.
struct NameRef {
    std::uint32_t At = 0;
    std::uint32_t Size = 0;
};

struct Item {
    NameRef Native;        // the name as the file system holds it (UTF-8)
    NameRef Name;          // the same name in the active code page
    NameRef Key;           // the name's order key: for the order and for matching without case
    bool Exists = true;    // false when the entry vanished before it could be examined
    bool Examined = false; // whether Attr is complete; else ExamineItem completes it
    bool IdKnown = false;  // whether Id is right; else ExamineItem takes it
    bool RawName = false;  // the native name is not UTF-8 but code page bytes, taken as they are
    bool Link = false;     // a symbolic link (to a folder, when Attr says so)
    std::uint32_t Attr = 0;
    FolderId Id; // after links
};

// One folder as read from the disk, sorted so that a name is found by binary search. The names
// of all its entries are kept in one text, so that a folder costs a few allocations, not three
// per entry.
struct Listing {
    // memory: where the listing's entries and names are kept (the scan cache has its own).
    explicit Listing(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : Folder(memory), Items(memory), Names(memory) {}
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    bool Ok = false;
    std::pmr::string Folder;      // the native folder, for examining entries later
    int Handle = -1;              // the folder held open while a walk is below it (POSIX), else -1
    std::pmr::vector<Item> Items; // in NTFS order, without "." and ".."
    Item Dots[2];                 // "." and "..", which a folder request returns first
    std::pmr::string Names;       // the text that every NameRef of the listing points into

    std::string_view Text(NameRef ref) const { return {Names.data() + ref.At, ref.Size}; }
    NameRef AddName(std::string_view name) {
        const NameRef ref{static_cast<std::uint32_t>(Names.size()),
                          static_cast<std::uint32_t>(name.size())};
        Names += name;
        return ref;
    }
    // A new entry whose name is the same in the active code page (plain ASCII).
    Item& AddItem(std::string_view native) {
        Item& item = Items.emplace_back();
        item.Native = item.Name = AddName(native);
        return item;
    }
    Item& AddItem(std::string_view native, std::string_view nameAnsi) {
        Item& item = Items.emplace_back();
        item.Native = AddName(native);
        item.Name = AddName(nameAnsi);
        return item;
    }
};

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
// The file system ignores case itself: components are passed on as written.
inline constexpr bool kMatchComponents = false;
#else
inline constexpr char kSeparator = '/';
// Each missing component is looked up without regard to case.
inline constexpr bool kMatchComponents = true;
#endif

// What a native path starts with when the program path starts with separators: the root ("/" or
// "\"), or on Windows the "\\" of a network path.
std::string RootPrefix(const std::string& path);

// The key under which a native folder is cached and listed: no closing separator (a root keeps
// it), "." for the working folder. A view into nativeFolder (or of a literal).
std::string_view FolderKey(std::string_view nativeFolder);

std::string JoinNative(std::string_view nativeFolder, std::string_view name);

// Reads the entries of the folder (its FolderKey) into listing.Items, unsorted, without "." and
// "..", without names that the active code page cannot express and names that hold "\" or ":"
// (the path rules take them for a separator or a drive mark, so no program path names them);
// fills Native, Name, Attr, Exists (false for a link that leads nowhere), Examined and, for
// examined entries, Id. May replace listing.Dots, which come in unexamined with the folder bit.
// False when the folder cannot be read.
// With parent (a listing whose Handle is open) the folder is opened as its entry nativeName, so
// the system does not look the whole path up again; with keepOpen its handle stays in
// listing.Handle for the folders below it, until CloseFolder.
bool ReadFolder(const std::string& key, Listing& listing, const Listing* parent = nullptr,
                std::string_view nativeName = {}, bool keepOpen = false);

// Closes the handle that ReadFolder kept open, if any.
void CloseFolder(Listing& listing);

// Completes Attr and Id (IdKnown) of an entry of the listing that ReadFolder left unexamined or
// without its identity; clears Exists when it vanished.
void ExamineItem(const Listing& listing, Item& item);

// The identity of the folder at the native path (after links); one that cannot be opened still
// gets one of its own, told apart from every other folder.
FolderId NativeFolderId(const std::string& nativeFolder);

// Opens the file named name in the folder open as folderHandle (-1: by its native path) to be
// read as textfile_detail::ReadFileUpTo reads it, and asks the system to start reading it;
// -1 when it cannot be opened (the read then says why) or where no file is opened ahead.
int OpenAndStartReading(int folderHandle, std::string_view name, const std::string& nativePath);

// Closes a handle that OpenAndStartReading gave.
void CloseOpenedFile(int handle);

// Whether anything exists under the native path, without following a last link.
bool NativeEntryExists(const std::string& nativePath);

} // namespace fs_detail
