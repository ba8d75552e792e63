/*
 * Decides whether two paths reach one file, asking the file system first and comparing resolved
 * paths only when stat fails for either.
 */
#include "SameFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace platform {

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const auto ra = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
    const auto rb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
    // Here a path that cannot be resolved matches nothing.
    return !ea && !eb && ra == rb;
}

}  // namespace platform
