#pragma once
// What lies on a path and below a folder, looked at without following links.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PathKind { Missing, File, Folder, Link, Other };

struct PathInfo {
    PathKind Kind = PathKind::Missing;
    std::int64_t Size = 0;      // of a file
    std::int64_t Modified = 0;  // seconds since 1970
};

// The path itself: a link is a link, whatever it points to.
PathInfo LookAt(const std::string& path);

struct TreeEntry {
    std::string Name;  // below the folder, "/"-separated
    PathInfo Info;
};

// Every entry below the folder, sorted by name within each folder, a folder
// before what it holds. Links are listed, never followed. A folder that
// cannot be read fails with "Cannot open file %s".
std::vector<TreeEntry> ListTree(const std::string& folder);

}  // namespace platform
