#include "LastingFolders.h"

#include "File.h"
#include "FileSystem.h"

namespace platform {

namespace {

// The change's answer; the folder is flushed only when there was a change.
bool FlushedAfter(bool changed, const std::string& path) {
    if (changed) Files().FlushFolder(FolderOf(path));
    return changed;
}

}  // namespace

bool MakeFolderLasting(const std::string& path) { return FlushedAfter(Files().MakeFolder(path), path); }

bool RemoveLasting(const std::string& path) { return FlushedAfter(Files().Remove(path), path); }

bool RemoveFolderLasting(const std::string& path) { return FlushedAfter(Files().RemoveFolder(path), path); }

}  // namespace platform
