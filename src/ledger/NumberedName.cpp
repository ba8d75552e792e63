#include "NumberedName.h"

#include <climits>
#include <optional>
#include <set>
#include <string_view>

#include "platform/File.h"
#include "platform/FileSystem.h"

namespace ledger {

namespace {

// The number a name of the run carries, written as std::to_string writes it
// (no sign, no leading zero), from 2 on; none for any other name.
std::optional<int> NumberIn(std::string_view name, std::size_t prefix, std::string_view extension) {
    if (name.size() <= prefix + extension.size() || !name.ends_with(extension)) return std::nullopt;
    const std::string_view digits = name.substr(prefix, name.size() - prefix - extension.size());
    if (digits.size() > 9 || digits[0] == '0') return std::nullopt;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number >= 2 ? std::optional(number) : std::nullopt;
}

// The numbers under which the folder holds something other than a link.
std::set<int> NumbersTaken(const std::string& stem, const std::string& extension) {
    const std::string folder = platform::FolderOf(stem);
    const std::size_t slash = stem.find_last_of('/');
    const std::string prefix = slash == std::string::npos ? stem : stem.substr(slash + 1);
    std::set<int> taken;
    const auto entries = platform::Files().ListFolder(folder, prefix);
    if (!entries) return taken;
    for (const platform::FolderEntry& entry : *entries) {
        if (entry.Link) continue;
        if (const auto number = NumberIn(entry.Name, prefix.size(), extension)) taken.insert(*number);
    }
    return taken;
}

}  // namespace

std::string FirstUsableNumbered(const std::string& stem, const std::string& extension, const std::string& mine,
                                const std::function<bool(const std::string&)>& usable) {
    const std::set<int> taken = NumbersTaken(stem, extension);
    for (int k = 2;; ++k) {
        std::string path = stem + std::to_string(k) + extension;
        if (path != mine && taken.contains(k)) continue;
        if (usable(path)) return path;
    }
}

}  // namespace ledger
