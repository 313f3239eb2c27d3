#pragma once

// Inside the platform layer only: what filesystem.cpp (the rules shared by every system) needs
// from filesystem_posix.cpp or filesystem_windows.cpp (the system's own calls).

#include "platform/filesystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace fs_detail {

struct Item {
    std::string Native;    // the name as the file system holds it (UTF-8)
    std::string Name;      // the same name in code page 1252
    std::string Upper;     // the name upper-cased, for the order and for matching without case
    bool Exists = true;    // false when the entry vanished before it could be examined
    bool Examined = false; // whether Attr and Id are complete; else ExamineItem completes them
    bool IdKnown = false;  // Id is right although the entry was not examined (a real folder)
    std::uint32_t Attr = 0;
    FolderId Id; // after links
};

// One folder as read from the disk, sorted so that a name is found by binary search.
struct Listing {
    Listing() = default;
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    bool Ok = false;
    std::string Folder;      // the native folder, for examining entries later
    std::vector<Item> Items; // in NTFS order, without "." and ".."
    Item Dots[2];            // "." and "..", which a folder request returns first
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

std::string JoinNative(const std::string& nativeFolder, const std::string& name);

// Reads the entries of the folder (its FolderKey) into listing.Items, unsorted, without "." and
// ".." and without names that code page 1252 cannot express; fills Native, Name, Attr, Exists,
// Examined and, for examined entries, Id. May replace listing.Dots, which come in unexamined with
// the folder bit. False when the folder cannot be read.
bool ReadFolder(const std::string& key, Listing& listing);

// Completes Attr and Id of an entry that the listing left unexamined; clears Exists when it
// vanished. nativePath is the entry's full native path.
void ExamineItem(const std::string& nativePath, Item& item);

// Whether anything exists under the native path, without following a last link.
bool NativeEntryExists(const std::string& nativePath);

} // namespace fs_detail
