#pragma once
// Drive letters. Setup's list files name paths as "C:\folder\file"; on this
// system each letter stands for a folder, and the rest of the path lies below
// it with its backslashes as "/". As on a real drive, ".." never climbs above
// the drive's own folder.
#include <map>
#include <optional>
#include <string>

namespace platform {

class DriveTable {
public:
    // C: is the root folder, D: to G: are /mnt/d to /mnt/g.
    static DriveTable Default();

    void Map(char letter, std::string folder);
    // The folder the letter stands for, or nullopt.
    std::optional<std::string> Root(char letter) const;
    // The path of this system for "X:\a\b"; nullopt when the path does not
    // begin with a drive letter of the table.
    std::optional<std::string> Resolve(const std::string& drivePath) const;

private:
    std::map<char, std::string> roots_;
};

// True for a path that begins with a letter and a colon.
bool IsDrivePath(const std::string& path);

// The table in use: the default unless a test installed another.
const DriveTable& Drives();
void SetDrives(const DriveTable* table);

// A path of either kind as a path of this system: a drive path through the
// table (nullopt for a letter it does not hold), any other path with its
// backslashes as "/".
std::optional<std::string> LocalPath(const std::string& path);

}  // namespace platform
