#include "NumberedName.h"

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/File.h"
#include "platform/FileSystem.h"

namespace ledger {

namespace {

// A number beyond any run a folder holds; a name with a larger one is looked
// at when the walk gets there.
constexpr int kMostNumbered = 10000000;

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

// The numbers under which the folder holds something other than a link
// that is not mine, as a flag for each number from 0 to the highest.
std::vector<bool> NumbersTaken(const std::string& stem, const std::vector<std::string>& extensions,
                               const std::function<bool(const std::string&)>& mine) {
    const std::size_t slash = stem.find_last_of('/');
    const std::string prefix = slash == std::string::npos ? stem : stem.substr(slash + 1);
    std::vector<bool> taken;
    const auto entries = platform::Files().ListFolder(platform::FolderOf(stem), prefix);
    if (!entries) return taken;
    for (const platform::FolderEntry& entry : *entries) {
        if (entry.Link) continue;
        for (const std::string& extension : extensions) {
            const auto number = NumberIn(entry.Name, prefix.size(), extension);
            if (!number || *number > kMostNumbered) continue;
            if (mine(stem + entry.Name.substr(prefix.size()))) continue;
            if (static_cast<std::size_t>(*number) >= taken.size()) taken.resize(static_cast<std::size_t>(*number) + 1);
            taken[static_cast<std::size_t>(*number)] = true;
        }
    }
    return taken;
}

}  // namespace

std::string FirstUsableNumbered(const std::string& stem, const std::vector<std::string>& extensions,
                                const std::function<bool(const std::string& path)>& mine,
                                const std::function<bool(const std::string& numbered)>& usable) {
    const std::vector<bool> taken = NumbersTaken(stem, extensions, mine);
    for (int k = 2;; ++k) {
        if (static_cast<std::size_t>(k) < taken.size() && taken[static_cast<std::size_t>(k)]) continue;
        std::string numbered = stem + std::to_string(k);
        if (usable(numbered)) return numbered;
    }
}

}  // namespace ledger
