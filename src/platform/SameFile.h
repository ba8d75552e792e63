#pragma once
// Whether two paths name one file, however they are spelled.
#include <string>

namespace platform {

// True when both paths reach the same file: by device and inode when both
// exist (through links, "..", hard links), otherwise by their resolved
// paths, so a file about to be created is matched too.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace platform
