#include "DriveFallback.h"

#include "platform/Drives.h"

namespace setup {

std::string OnDrive(const std::string& path, char letter) {
    std::string moved = path;
    if (!moved.empty()) moved[0] = letter;
    return moved;
}

std::optional<std::string> WithDriveFallback(const std::string& path,
                                             const std::function<bool(const std::string& localPath)>& attempt) {
    std::string tries[] = {path, OnDrive(path, 'D'), OnDrive(path, 'E'), OnDrive(path, 'F'), OnDrive(path, 'G')};
    for (const std::string& drivePath : tries) {
        auto local = platform::Drives().Resolve(drivePath);
        if (local && attempt(*local)) return drivePath;
    }
    return std::nullopt;
}

}  // namespace setup
