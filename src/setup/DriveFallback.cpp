/*
 * Runs a caller's attempt on a path as written and then on drives D to G, looking for links before
 * each attempt and stopping at the first link or success.
 */
#include "DriveFallback.h"

#include "platform/Drives.h"
#include "platform/Links.h"

namespace setup {

namespace {

// Where the installation's own part of a local path begins.
std::string OwnTop(const std::string& local, char letter, const std::vector<std::string>& ownFolders) {
    std::string top = local;
    // The shortest own folder that holds the path wins, whatever the list order: with C:\P and
    // C:\P\x listed, C:\P\x\f starts at C:\P.
    for (const std::string& folder : ownFolders) {
        auto own = platform::Drives().Resolve(OnDrive(folder, letter));
        if (own && own->size() < top.size() && platform::IsWithin(*own, local)) top = *own;
    }
    return top;
}

}  // namespace

std::string OnDrive(const std::string& path, char letter) {
    std::string moved = path;
    if (!moved.empty()) moved[0] = letter;
    return moved;
}

DriveTry WithDriveFallback(const std::string& path, const std::vector<std::string>& ownFolders,
                           const std::function<bool(const std::string& localPath)>& attempt) {
    std::string tries[] = {path, OnDrive(path, 'D'), OnDrive(path, 'E'), OnDrive(path, 'F'), OnDrive(path, 'G')};
    for (const std::string& drivePath : tries) {
        auto local = platform::Drives().Resolve(drivePath);
        if (!local) continue;
        if (platform::FirstLinkFrom(OwnTop(*local, drivePath[0], ownFolders), *local)) return {std::nullopt, drivePath};
        if (attempt(*local)) return {drivePath, std::nullopt};
    }
    // Both fields stay empty when no try resolved or every attempt returned false, so a caller has
    // to test each.
    return {};
}

std::string PlaceOf(const std::string& drivePath) { return platform::Drives().Resolve(drivePath).value_or(drivePath); }

}  // namespace setup
