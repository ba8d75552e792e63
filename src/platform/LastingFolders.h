#pragma once
// Changes to a folder's entries that are to outlast a power cut: once made,
// the folder holding the entry is flushed, as a replacement flushes it after
// its rename. A file flushed into a new folder is lost with the folder when
// the folder's own entry never reached the disk.
#include <string>

namespace platform {

bool MakeFolderLasting(const std::string& path);
bool RemoveLasting(const std::string& path);
bool RemoveFolderLasting(const std::string& path);

}  // namespace platform
