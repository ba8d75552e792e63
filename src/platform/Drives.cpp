/*
 * Turns paths that begin with a drive letter into paths of this system. A lookup goes through the
 * installed table, or a default one when none is installed; the table finds the letter's folder,
 * tidies the rest of the path as text and joins the two. The disk is not consulted, so a result
 * need not exist.
 */
#include "Drives.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

// Not owned: the table must outlive its time here. Null brings the default back.
const DriveTable* installed = nullptr;

// Letters are stored and looked up in upper case, so c: and C: find the same entry. The cast
// matters because toupper is undefined for negative char values.
char Letter(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

DriveTable DriveTable::Default() {
    DriveTable table;
    table.Map('C', "/");
    for (char letter : {'D', 'E', 'F', 'G'})
        table.Map(letter, std::string("/mnt/") + static_cast<char>(std::tolower(letter)));
    return table;
}

void DriveTable::Map(char letter, std::string folder) { roots_[Letter(letter)] = std::move(folder); }

std::optional<std::string> DriveTable::Root(char letter) const {
    auto it = roots_.find(Letter(letter));
    if (it == roots_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> DriveTable::Resolve(const std::string& drivePath) const {
    if (!IsDrivePath(drivePath)) return std::nullopt;
    auto root = Root(drivePath[0]);
    if (!root) return std::nullopt;

    std::vector<std::string> parts;
    std::string part;
    auto endPart = [&] {
        // With C: as "/", C:\a\..\..\b first drops a, then ignores the second "..", and ends as
        // /b.
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    // Starts behind the colon, so C:file and C:\file resolve alike.
    for (std::size_t i = 2; i < drivePath.size(); ++i) {
        if (IsSeparator(drivePath[i]))
            endPart();
        else
            part += drivePath[i];
    }
    // The last part has no separator behind it and would be lost without this.
    endPart();

    std::string path = *root;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // A drive mapped to an empty folder counts as the root folder.
    if (path.empty()) path.assign(1, '/');
    for (const auto& p : parts) {
        if (path.back() != '/') path += '/';
        path += p;
    }
    return path;
}

bool IsDrivePath(const std::string& path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

const DriveTable& Drives() {
    static const DriveTable defaults = DriveTable::Default();
    return installed ? *installed : defaults;
}

void SetDrives(const DriveTable* table) { installed = table; }

std::optional<std::string> LocalPath(const std::string& path) {
    if (IsDrivePath(path)) return Drives().Resolve(path);
    std::string local = path;
    std::replace(local.begin(), local.end(), '\\', '/');
    return local;
}

}  // namespace platform
