/*
 * Walks a folder depth-first into one flat list: one helper reads and sorts the names of a single
 * folder, a second looks at each name and descends where it finds a folder. The look uses lstat,
 * so a link to a folder counts as a link and a loop of links cannot trap the walk.
 */
#include "FolderTree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "Errors.h"

namespace platform {

namespace {

std::vector<std::string> NamesIn(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw CannotOpenFile(folder);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

void ListInto(const std::string& folder, const std::string& below, std::vector<TreeEntry>& entries) {
    for (const std::string& name : NamesIn(folder)) {
        const std::string path = folder + "/" + name;
        // An empty `below` marks the top folder, whose names get no leading slash: "a", then
        // "a/b".
        const std::string entryName = below.empty() ? name : below + "/" + name;
        entries.push_back({entryName, LookAt(path)});
        if (entries.back().Info.Kind == PathKind::Folder) ListInto(path, entryName, entries);
    }
}

}  // namespace

PathInfo LookAt(const std::string& path) {
    struct stat st {};
    // Any failure of lstat reads as Missing, not only a name that is absent.
    if (::lstat(path.c_str(), &st) != 0) return {};
    PathInfo info;
    info.Modified = st.st_mtime;
    if (S_ISLNK(st.st_mode)) {
        info.Kind = PathKind::Link;
    } else if (S_ISDIR(st.st_mode)) {
        info.Kind = PathKind::Folder;
    } else if (S_ISREG(st.st_mode)) {
        info.Kind = PathKind::File;
        info.Size = st.st_size;
    } else {
        info.Kind = PathKind::Other;
    }
    return info;
}

std::vector<TreeEntry> ListTree(const std::string& folder) {
    std::vector<TreeEntry> entries;
    ListInto(folder, "", entries);
    return entries;
}

}  // namespace platform
