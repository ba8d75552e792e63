// Drive letters and the names beside Setup.
#include <gtest/gtest.h>

#include "platform/Drives.h"
#include "setup/SetupPaths.h"

namespace {

// Resolve takes either letter case and both separators, drops a trailing separator and folds the .
// and .. parts. A is mapped with a final slash, which must not be doubled in the results. An
// unmapped letter, or a path without a letter, gives no value.
TEST(Drives, MapDrivePathsBelowTheirFolders) {
    platform::DriveTable table = platform::DriveTable::Default();
    table.Map('A', "/tmp/floppy/");
    struct Case {
        const char* path;
        std::optional<std::string> local;
    } cases[] = {
        {"C:\\opt\\Quorvane\\Quorvane", "/opt/Quorvane/Quorvane"},
        {"c:\\opt\\Quorvane", "/opt/Quorvane"},
        {"C:\\", "/"},
        {"D:\\Data\\Invoice.dat", "/mnt/d/Data/Invoice.dat"},
        {"G:\\a/b\\", "/mnt/g/a/b"},
        {"A:\\License.txt", "/tmp/floppy/License.txt"},
        {"A:\\.\\x\\..\\License.txt", "/tmp/floppy/License.txt"},
        // A drive has no folder above its root.
        {"A:\\..\\..\\etc\\passwd", "/tmp/floppy/etc/passwd"},
        {"H:\\a", std::nullopt},
        {"\\a\\b", std::nullopt},
        {"License.txt", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(table.Resolve(c.path), c.local) << c.path;
}

TEST(Drives, OtherPathsKeepTheirPlaceWithSlashes) {
    EXPECT_EQ(platform::LocalPath("/work/dist\\License.txt"), "/work/dist/License.txt");
    EXPECT_EQ(platform::LocalPath("C:\\opt\\x"), "/opt/x");
}

TEST(JoinSetupPath, RootsAlreadyEndInTheirSeparator) {
    struct Case {
        const char *folder, *joined;
    } cases[] = {
        {"A:\\", "A:\\License.txt"}, {"C:\\Dist", "C:\\Dist\\License.txt"},     {"/", "/License.txt"},
        {"/ab", "/ab\\License.txt"}, {"/work/dist", "/work/dist\\License.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(setup::JoinSetupPath(c.folder, "License.txt"), c.joined) << c.folder;
}

// Dots inside a name are allowed, as in a..b, but a part that is just .. is refused with either
// separator, even in a\.., which leads no further than the setup folder itself.
TEST(JoinSetupPath, SourceNamesStayInTheSetupFolder) {
    for (const char* name : {"Quorvane", "Help\\Quorhelp.rtf", "a..b", ".hidden"})
        EXPECT_TRUE(setup::InsideSetupFolder(name)) << name;
    for (const char* name : {"", "..\\Secret", "Help/../../x", "/etc/passwd", "\\x", "C:\\x", "a\\.."})
        EXPECT_FALSE(setup::InsideSetupFolder(name)) << name;
}

}  // namespace
