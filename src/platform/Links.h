#pragma once
// Symbolic links on a path, looked at without following them, for a program
// that writes and removes only inside the folders it owns.
#include <optional>
#include <string>

namespace platform {

// True when the path is the folder or lies below it (paths of this system,
// "/"-separated, without "." or ".." parts).
bool IsWithin(const std::string& folder, const std::string& path);

// The first symbolic link among the folder, the folders between it and the
// path, and the path itself, for a path within the folder; for any other
// path, the path itself only. nullopt when there is none. A name that is not
// there ends the look, since nothing below it is there either.
std::optional<std::string> FirstLinkFrom(const std::string& folder, const std::string& path);

}  // namespace platform
