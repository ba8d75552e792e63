#pragma once
// Creating, deleting and removing on the installed machine: the path as
// written first, then the same path on drives D:, E:, F: and G:. Nothing is
// done through a symbolic link Setup did not make (it makes none).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace setup {

// What the tries on the drives came to.
struct DriveTry {
    std::optional<std::string> Done;  // the drive path at which the attempt succeeded
    std::optional<std::string> Link;  // or the drive path left alone: it is a link, or lies behind one
};

// Runs the attempt on the path of this system for the path as written, then
// for the path with its first character (the drive letter) replaced by D, E,
// F and G, stopping at the first success. A try that names no drive of the
// table is not made. Below the outermost of `ownFolders` (the folders the
// installation makes, taken on the drive tried) that holds the path, every
// folder and the path itself are looked at first: a link among them stops
// the tries with nothing done. Above it, and for a path in none of them, the
// machine's own folders are taken as they are, links too.
DriveTry WithDriveFallback(const std::string& path, const std::vector<std::string>& ownFolders,
                           const std::function<bool(const std::string& localPath)>& attempt);

// The path with its first character replaced by the letter.
std::string OnDrive(const std::string& path, char letter);

// One text for one place, however a list spells it ("c:\P\.\x" is "C:\P\x").
std::string PlaceOf(const std::string& drivePath);

}  // namespace setup
