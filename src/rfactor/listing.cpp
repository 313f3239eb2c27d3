#include "rfactor/listing.h"

#include "platform/filesystem.h"

void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths) {
    ListFolders(folder, target, recursive, fullPaths, {});
}

void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths, const std::function<void()>& onFolder) {
    if (recursive) {
        WalkFolders(folder, {}, [&](const WalkedFolder& found) {
            target.push_back(fullPaths ? found.Path : std::string(found.Name));
            if (onFolder) {
                onFolder();
            }
            return WalkStep::Continue;
        });
        return;
    }
    // The folders that a find with request 16 returns (it returns plain files too, which are of
    // no interest here); hidden and system entries are passed over.
    for (const FindEntry& entry : FindFolderEntries(folder)) {
        target.push_back(fullPaths ? folder + entry.Name + "\\" : entry.Name);
        if (onFolder) {
            onFolder();
        }
    }
}

void ListFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& target,
               bool fullPaths) {
    // Request 63: every kind of entry, hidden and system ones included, but for plain folders
    // (attribute word exactly 16); a folder with a further attribute bit is listed like a file.
    for (std::string& name : FindFileNames(folder, mask)) {
        target.push_back(fullPaths ? folder + name : std::move(name));
    }
}
