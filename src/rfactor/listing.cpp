#include "rfactor/listing.h"

#include "platform/filesystem.h"

#include <algorithm>

namespace {

// branch holds the real folders from the starting folder down to this one. A subfolder that is
// already on it (reached again through a link) is neither listed nor entered, so cycles end and
// each real folder appears at most once per branch.
void ListFoldersBelow(const std::string& folder, std::vector<std::string>& target, bool recursive,
                      bool fullPaths, std::vector<FolderId>& branch,
                      const std::function<void()>& onFolder) {
    // The folders that a find with request 16 returns (it returns plain files too, which are
    // of no interest here); hidden and system entries are passed over.
    const std::vector<FindEntry> entries = FindFolderEntries(folder);
    for (const FindEntry& entry : entries) {
        std::string subfolder = folder + entry.Name + "\\";
        if (!recursive) {
            if (fullPaths) {
                target.push_back(std::move(subfolder));
            } else {
                target.push_back(entry.Name);
            }
            if (onFolder) {
                onFolder();
            }
            continue;
        }
        if (std::find(branch.begin(), branch.end(), entry.Id) != branch.end()) {
            continue;
        }
        target.push_back(fullPaths ? subfolder : entry.Name);
        if (onFolder) {
            onFolder();
        }
        branch.push_back(entry.Id);
        ListFoldersBelow(subfolder, target, recursive, fullPaths, branch, onFolder);
        branch.pop_back();
    }
}

} // namespace

void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths) {
    ListFolders(folder, target, recursive, fullPaths, {});
}

void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths, const std::function<void()>& onFolder) {
    std::vector<FolderId> branch;
    if (recursive) {
        if (const std::optional<FolderId> id = GetFolderId(folder)) {
            branch.push_back(*id);
        }
    }
    ListFoldersBelow(folder, target, recursive, fullPaths, branch, onFolder);
}

void ListFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& target,
               bool fullPaths) {
    // Request 63: every kind of entry, hidden and system ones included, but for plain folders
    // (attribute word exactly 16); a folder with a further attribute bit is listed like a file.
    for (std::string& name : FindFileNames(folder, mask)) {
        target.push_back(fullPaths ? folder + name : std::move(name));
    }
}
