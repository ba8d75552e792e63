#pragma once
// Creating, deleting and removing on the installed machine: the path as
// written first, then the same path on drives D:, E:, F: and G:.
#include <functional>
#include <optional>
#include <string>

namespace setup {

// Runs the attempt on the path of this system for the path as written, then
// for the path with its first character (the drive letter) replaced by D, E,
// F and G, stopping at the first success. Returns the drive path that
// succeeded. A try that names no drive of the table is not made.
std::optional<std::string> WithDriveFallback(const std::string& path,
                                             const std::function<bool(const std::string& localPath)>& attempt);

// The path with its first character replaced by the letter.
std::string OnDrive(const std::string& path, char letter);

}  // namespace setup
