#pragma once
// The built program itself, started as a child with no screen for the tests
// that run it as a user would: in a folder of the test's, its output to a
// log, until what the test waits for holds or it ends; then it is ended.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace harness {

// A variable of the child's environment set to a value, or unset (no value).
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

// Runs the program in the folder on the offscreen platform until ready(pid)
// holds (asked ten times a second, for a minute at most) or the program
// ends, then kills it. True when ready held while the program ran.
bool RunUntil(const std::filesystem::path& program, const std::filesystem::path& folder,
              const std::filesystem::path& log, const std::function<bool(pid_t)>& ready,
              const std::vector<EnvironmentChange>& environment = {});

}  // namespace harness
