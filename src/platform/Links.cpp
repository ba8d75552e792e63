/*
 * Cuts a path at its slashes into ever longer prefixes and looks at each with lstat, from the
 * outermost inward.
 */
#include "Links.h"

#include <sys/stat.h>

#include <vector>

namespace platform {

bool IsWithin(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
    // The prefix must end at a name's end: "/a/b" holds "/a/b/c" but not "/a/bc".
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

std::optional<std::string> FirstLinkFrom(const std::string& folder, const std::string& path) {
    std::vector<std::string> names;
    if (IsWithin(folder, path) && folder.size() < path.size()) {
        names.push_back(folder);
        // For "/a" and "/a/b/c" this adds "/a/b" and "/a/b/c".
        for (std::size_t i = folder.size() + 1; i <= path.size(); ++i)
            if (i == path.size() || path[i] == '/') names.push_back(path.substr(0, i));
    } else {
        names.push_back(path);
    }
    for (const std::string& name : names) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0) return std::nullopt;
        if (S_ISLNK(st.st_mode)) return name;
    }
    return std::nullopt;
}

}  // namespace platform
