#pragma once

#include <functional>
#include <string>
#include <vector>

// The two folder listings on which every scan rests. Both append to the target, never clear it;
// a folder that does not exist or cannot be read appends nothing. The folder ends with "\".

// Subfolders (hidden and system ones passed over, with everything inside them). With recursive
// set the result is in pre-order; a folder reached again through a link is not walked a second
// time on the same branch, so link cycles end, and a link leads into its folder once per listing
// (see WalkFolders).
void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths);
// The same, calling onFolder after each folder appended (for a scan that shows its progress).
void ListFolders(const std::string& folder, std::vector<std::string>& target, bool recursive,
                 bool fullPaths, const std::function<void()>& onFolder);

// Entries matching the mask, hidden and system ones included; a plain folder (attribute word
// exactly 16) is skipped.
void ListFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& target,
               bool fullPaths);
