// The layers as the build draws them: every include in src/ names a folder
// its own layer may see. The include paths of each library already refuse
// most wrong includes; this also catches one that a path happens to let
// through, and says which file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kWindows = {"desk", "settings", "reports", "help"};

// The folders each folder of src/ may include from, its own among them.
const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        std::map<std::string, std::set<std::string>> a;
        a["platform"] = {"platform"};
        a["forms"] = {"forms", "platform"};
        a["store"] = {"store", "platform"};
        a["ledger"] = {"ledger", "store", "forms", "platform"};
        for (const std::string& window : kWindows) {
            a[window] = kWindows;
            a[window].insert({"ledger", "store", "forms", "platform"});
        }
        a["setup"] = {"setup", "forms", "platform"};
        a["qt"] = {"qt", "forms", "platform"};
        return a;
    }();
    return allowed;
}

TEST(IncludeGraph, EveryIncludeInSrcNamesAFolderItsLayerMaySee) {
    const fs::path src = QUORVANE_SOURCE_DIR "/src";
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        const std::string folder = fs::relative(path, src).begin()->string();
        ASSERT_TRUE(Allowed().count(folder)) << "a folder of src/ that no layer holds: " << folder;
        ++files;
        std::ifstream in(path);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            const std::string where = path.string() + ":" + std::to_string(lineNumber) + ": " + target;
            // A path up and out of the folder would go round the include paths.
            EXPECT_EQ(target.find(".."), std::string::npos) << where << " climbs out of its folder";
            const std::size_t slash = target.find('/');
            if (slash == std::string::npos) {
                EXPECT_TRUE(fs::exists(path.parent_path() / target)) << where << " is not in its own folder";
                continue;
            }
            EXPECT_TRUE(Allowed().at(folder).count(target.substr(0, slash)))
                << where << " is against the layers (" << folder << " may not see it)";
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << src;
}

}  // namespace
