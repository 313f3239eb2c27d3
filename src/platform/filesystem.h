#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Program paths are text in the active code page, built as on Windows, by plain concatenation with
// "\" (for example RFactorPath + "rfm\"). This layer makes such a path work on every system:
// - "\" and "/" both separate folders; doubled separators name the same folder;
// - on a case-sensitive file system each component is matched without regard to case when the
//   exact name is missing (as a Windows installation behaves inside a Wine or Proton prefix);
// - native paths are held as UTF-8 text: on Linux that is what the system takes; on Windows the
//   path (separators "\", a leading "\\" kept) is converted to UTF-16 for each system call.

// Windows attribute bits of a directory entry. On Linux an entry has 16 (folder) or 32 (plain
// file), +1 when the owner may not write it, +2 when its name starts with "."; never 4. On
// Windows it has the system's own attribute word, whose low bits are these (higher ones may be
// set too).
constexpr std::uint32_t faReadOnly = 1;
constexpr std::uint32_t faHidden = 2;
constexpr std::uint32_t faSysFile = 4;
constexpr std::uint32_t faVolumeId = 8;
constexpr std::uint32_t faDirectory = 16;
constexpr std::uint32_t faArchive = 32;
constexpr std::uint32_t faAnyFile = 63;

// Everything up to and including the last "\", "/" or ":"; empty when there is none.
std::string FolderPart(const std::string& path);
// Everything after the last "\", "/" or ":"; the whole text when there is none.
std::string FileNamePart(const std::string& path);
// The folder part of a native path: everything up to and including its last separator ("/" on
// POSIX systems; on Windows those of FolderPart); empty when there is none.
std::string NativeFolderPart(const std::string& native);

// The native path that the program path names: separators made native, doubled separators
// folded, each missing component matched without regard to case (the first match in folder
// order; on Windows, whose file system ignores case itself, components are kept as written).
// Components that match nothing are kept as written, so the result names where a new file would
// be created. A relative path stays relative to the current working folder.
std::string NativePath(const std::string& path);

// The path as messages show it, so that a user can paste it into a file manager or a shell:
// NativePath's separators and letter case, as text in the code page.
std::string ShownPath(const std::string& path);

bool FileExists(const std::string& path);      // a plain file (or a link to one)
bool DirectoryExists(const std::string& path); // a folder (or a link to one)

// A path that names an existing folder but does not end with a separator, with one added ("/"
// when the path separates with "/" only, else "\"), so that appending a name goes into the
// folder; any other path unchanged.
std::string WithClosingSeparatorWhenFolder(const std::string& path);

// The identity of a real folder (after links), for walks that must not enter it twice: device
// and inode, on Windows volume serial number and file index.
struct FolderId {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool operator==(const FolderId&) const = default;
};

struct FindEntry {
    std::string Name; // long name without folder, in the active code page
    std::uint32_t Attr = 0;
    FolderId Id; // the entry's identity after links, so walks need not ask again
};

// Find first/next/close over folder + mask. The mask's "*" stands for any run of characters and
// "?" for one character, upper and lower case not told apart; "*.*" matches every name. Entries
// marked hidden, system or folder are returned only when the request holds those bits (as the
// Windows find does); plain files always. "." and ".." are returned for folders when the request
// holds faDirectory, as on Windows. Entries come in the order a Windows NTFS folder lists them
// (names compared upper-cased, ordinal), so the same installation lists the same on every system.
// Names that the active code page cannot express are passed over: no program path could open them.
// A folder that does not exist or cannot be read gives nothing.
std::vector<FindEntry> FindEntries(const std::string& folder, const std::string& mask,
                                   std::uint32_t attrRequest);

// The entries of FindEntries(folder, "*.*", faDirectory) that are folders, without "." and "..",
// in the same order; cheaper, since plain files need not be examined.
std::vector<FindEntry> FindFolderEntries(const std::string& folder);

// The names of FindEntries(folder, mask, faAnyFile) whose attribute word is not exactly
// faDirectory (a plain folder), in the same order: what a listing of files keeps. Cheaper, since
// a plain file is known not to be a plain folder without examining it.
std::vector<std::string> FindFileNames(const std::string& folder, const std::string& mask);

// A file that a walk found, opened for reading where it was found (WalkedFolder::OpenFirstFile),
// its reading started: read it with ReadWholeFileIfPresent(FoundFile). Holds the open file until
// it goes; a scan keeps a few dozen at a time.
class FoundFile {
  public:
    // handle: an open POSIX descriptor, owned from now on, or -1 (the file is read by its path).
    FoundFile(std::string path, std::string native, int handle = -1);
    FoundFile(FoundFile&& other) noexcept;
    FoundFile& operator=(FoundFile&& other) noexcept;
    ~FoundFile();
    FoundFile(const FoundFile&) = delete;
    FoundFile& operator=(const FoundFile&) = delete;

    const std::string& Path() const { return path_; }     // program path
    const std::string& Native() const { return native_; } // where the walk found it
    int Handle() const { return handle_; }

  private:
    std::string path_;
    std::string native_;
    int handle_ = -1;
};

// One folder that WalkFolders reached.
struct WalkedFolder {
    const std::string& Path;            // program path, ending with "\"
    std::string_view Name;              // its own name
    const std::string& FirstFile;       // the first of FindFileNames(Path, mask); empty when none
    const std::string& FirstFileNative; // its native path
    int Handle;                         // the folder, while the walk holds it open; else -1

    // Opens the first file (FirstFile not empty) relative to the open folder, so the system
    // need not look its whole path up, and asks the system to start reading it, so that its
    // reads are in flight while the walk lists further folders.
    FoundFile OpenFirstFile() const;
};
enum class WalkStep {
    Continue, // go on
    Stop,     // end the walk
};

// Calls visit for every folder below folder (ending with "\") in pre-order, as a recursive
// listing of folders lists them: hidden and system folders are passed over with everything in
// them, and a folder on the current branch (reached again through a link) is neither visited nor
// entered. A link leads into its folder once per walk, so a tree whose links point across and
// back (a system's /sys or /proc) is walked in time bounded by its real folders. Only the
// listings of the folders on the current branch are held: the memory does not grow with the
// folders walked.
void WalkFolders(const std::string& folder, std::string_view mask,
                 const std::function<WalkStep(const WalkedFolder&)>& visit);

bool MatchesMask(std::string_view name, std::string_view mask);

std::optional<FolderId> GetFolderId(const std::string& path);

// While a ScanScope is alive, each folder is read from the disk at most once: listings and the
// case-insensitive matching of path components answer from what was read before. Scopes nest;
// the cache ends with the outermost one. Use it around one catalogue scan, never longer. Each
// thread has scopes and a cache of its own.
class ScanScope {
  public:
    ScanScope();
    ~ScanScope();
    ScanScope(const ScanScope&) = delete;
    ScanScope& operator=(const ScanScope&) = delete;
};

// The program path that names a native path (UTF-8): the path itself in the code page when the
// code page can express it; on Windows otherwise its short 8.3 form, when the file system keeps
// one and the code page can express it; nullopt when no program path can name it.
std::optional<std::string> ProgramPathOf(std::string_view nativePath);

// The native path (UTF-8) of the folder of the running executable, ending with the platform's
// separator.
std::string ExecutableNativeFolder();

// The longest native path the system opens (4096 bytes on Linux, the long form's 32,767
// characters on Windows): a folder whose path is that long cannot be listed.
std::size_t LongestNativePath();

// The same folder as a program path, or nullopt when no program path can name it.
std::optional<std::string> ExecutableFolderPath();
