/*
 * Joins file names to the setup folder and tells whether a name stays inside it, judging by the
 * text alone without looking at the disk.
 */
#include "SetupPaths.h"

#include "platform/Drives.h"

namespace setup {

namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

std::string JoinSetupPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && IsSeparator(folder.back())) return folder + name;
    return folder + "\\" + name;
}

bool InsideSetupFolder(const std::string& name) {
    if (name.empty() || IsSeparator(name.front()) || platform::IsDrivePath(name)) return false;
    std::string part;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        // The extra pass at the end of the name checks its last part too, so "a\.." is refused,
        // while "a..b" passes.
        if (i == name.size() || IsSeparator(name[i])) {
            if (part == "..") return false;
            part.clear();
        } else {
            part += name[i];
        }
    }
    return true;
}

}  // namespace setup
