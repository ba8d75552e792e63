// Links on a path, looked at without following them: from the folder a
// program owns down to the file, and no higher.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/Links.h"

namespace {

namespace fs = std::filesystem;

TEST(Links, WithinMeansTheFolderOrBelowIt) {
    struct Case {
        const char *folder, *path;
        bool within;
    } cases[] = {
        {"/a/b", "/a/b", true},   {"/a/b", "/a/b/c", true}, {"/", "/a", true},
        {"/a/b", "/a/bc", false}, {"/a/b", "/a", false},    {"", "/a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsWithin(c.folder, c.path), c.within) << c.folder << " " << c.path;
}

class LinksOnAPath : public ::testing::Test {
protected:
    LinksOnAPath() {
        char pattern[] = "/tmp/links-test-XXXXXX";
        root_ = ::mkdtemp(pattern);
        // own/sub/file.txt, a user's folder with a file of the same name, and
        // links to it in each place a link can stand.
        fs::create_directories(root_ / "own/sub");
        fs::create_directories(root_ / "user");
        Touch(root_ / "own/sub/file.txt");
        Touch(root_ / "user/file.txt");
        fs::create_directory_symlink(root_ / "user", root_ / "own/linked");
        fs::create_symlink(root_ / "user/file.txt", root_ / "own/sub/link.txt");
        fs::create_symlink(root_ / "nowhere", root_ / "own/sub/dangling.txt");
        fs::create_directory_symlink(root_ / "own", root_ / "ownlink");
    }
    ~LinksOnAPath() override { fs::remove_all(root_); }
    static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }
    std::string P(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(LinksOnAPath, FindsTheFirstLinkFromTheOwnFolderDown) {
    struct Case {
        const char *folder, *path;
        std::optional<std::string> link;  // relative to the root
    } cases[] = {
        {"own", "own/sub/file.txt", std::nullopt},
        {"own", "own/linked/file.txt", "own/linked"},  // a folder on the way
        {"own", "own/linked/missing/deeper.txt", "own/linked"},
        {"own", "own/sub/link.txt", "own/sub/link.txt"},          // the file itself
        {"own", "own/sub/dangling.txt", "own/sub/dangling.txt"},  // a link to nothing
        {"own", "own/missing/file.txt", std::nullopt},
        {"ownlink", "ownlink/sub/file.txt", "ownlink"},  // the own folder itself
        {"own/sub", "own/sub", std::nullopt},
        {"own/linked", "own/linked", "own/linked"},
        // Above the own folder the machine's folders are taken as they are.
        {"ownlink/sub", "ownlink/sub/file.txt", std::nullopt},
        {"elsewhere", "ownlink/sub/file.txt", std::nullopt},  // not within: the path only
        {"elsewhere", "own/sub/link.txt", "own/sub/link.txt"},
    };
    for (const Case& c : cases) {
        auto expected = c.link ? std::optional<std::string>(P(*c.link)) : std::nullopt;
        EXPECT_EQ(platform::FirstLinkFrom(P(c.folder), P(c.path)), expected) << c.folder << " " << c.path;
    }
}

}  // namespace
