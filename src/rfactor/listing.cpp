#include "rfactor/listing.h"

#include "platform/filesystem.h"

#include <algorithm>
#include <optional>

namespace {

bool IsDotEntry(const std::string& name) {
    return name == "." || name == "..";
}

// branch holds the real folders from the starting folder down to this one. A subfolder that is
// already on it (reached again through a link) is neither listed nor entered, so cycles end and
// each real folder appears at most once per branch.
void ListFoldersBelow(const std::string& folder, std::vector<std::string>& target, bool recursive,
                      bool fullPaths, std::vector<FolderId>& branch) {
    // Request 16: folders as well as plain files; hidden and system entries are passed over.
    const std::vector<FindEntry> entries = FindEntries(folder, "*.*", faDirectory);
    for (const FindEntry& entry : entries) {
        if ((entry.Attr & faDirectory) == 0 || IsDotEntry(entry.Name)) {
            continue;
        }
        std::string subfolder = folder + entry.Name + "\\";
        if (!recursive) {
            target.push_back(fullPaths ? std::move(subfolder) : entry.Name);
            continue;
        }
        const std::optional<FolderId> id = GetFolderId(subfolder);
        if (id && std::find(branch.begin(), branch.end(), *id) != branch.end()) {
            continue;
        }
        target.push_back(fullPaths ? subfolder : entry.Name);
        if (id) {
            branch.push_back(*id);
        }
        ListFoldersBelow(subfolder, target, recursive, fullPaths, branch);
        if (id) {
            branch.pop_back();
        }
    }
}

} // namespace

void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths) {
    std::vector<FolderId> branch;
    if (recursive) {
        if (const std::optional<FolderId> id = GetFolderId(folder)) {
            branch.push_back(*id);
        }
    }
    ListFoldersBelow(folder, target, recursive, fullPaths, branch);
}

void ListFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& target,
               bool fullPaths) {
    // Request 63: every kind of entry, hidden and system ones included.
    const std::vector<FindEntry> entries = FindEntries(folder, mask, faAnyFile);
    for (const FindEntry& entry : entries) {
        if (entry.Attr == faDirectory) {
            continue; // a plain folder; one with a further attribute bit is listed like a file
        }
        target.push_back(fullPaths ? folder + entry.Name : entry.Name);
    }
}
