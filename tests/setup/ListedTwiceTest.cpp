// A file or folder listed twice is copied and removed once, and the drive
// fallback never takes a file or folder on another drive that this
// installation did not put there.
#include <functional>

#include "SetupFixture.h"

namespace setuptest {
namespace {

class ListedTwice : public SetupTest {
protected:
    // Every entry below the folder, with a file's bytes.
    static std::vector<std::string> EntriesBelow(const fs::path& folder) {
        // The iterator's order is not specified, so the entries are sorted to make two snapshots
        // comparable. A folder gives its bare name, so a lost empty folder shows as well.
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::string name = fs::relative(entry.path(), folder).string();
            if (entry.is_regular_file()) name += " = " + Read(entry.path());
            entries.push_back(name);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

TEST_F(ListedTwice, ACopyIsMadeOnce) {
    auto files = StandardFiles();
    files.push_back({"Other.txt", "c:\\P\\.\\Readme.txt", Bytes(50, 8)});  // the readme again, spelt otherwise
    WriteDistribution(files, StandardFolders());
    StartAndInstall();

    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    // The second source has other bytes, 50 instead of 300, so this shows that the first listing
    // wins and the later one is not copied over it.
    EXPECT_EQ(Read(OnDisk("C:\\P\\Readme.txt")), files[1].Bytes);
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Installation Finished.");
}

// In each case a removal on C: finds its entry already gone or a folder still in use, while D:
// holds an entry of the same name. An uninstallation that simply went on to the next drive would
// take the user's entry, so D: must come out just as it was.
TEST_F(ListedTwice, TheFallbackLeavesWhatAnotherDriveHolds) {
    const std::vector<DistFile> readmeTwice = [] {
        auto files = StandardFiles();
        files.push_back(files[1]);
        return files;
    }();
    const std::vector<DistFile> allInTheTopFolder = [] {
        auto files = StandardFiles();
        // With the notes file moved up, this product needs no subfolder, and its folder list can
        // hold C:\P alone.
        files[2].Target = "C:\\P\\Notes.txt";
        return files;
    }();
    struct Case {
        const char* layout;
        std::vector<DistFile> files;
        std::vector<std::string> folders;
        std::function<void(const fs::path& d)> onD;  // what the user keeps on drive D:
    } cases[] = {
        {"a file listed twice, and one of its name on D:", readmeTwice, StandardFolders(),
         [](const fs::path& d) {
             fs::create_directories(d / "P");
             Write(d / "P/Readme.txt", "mine on D");
         }},
        {"a folder listed twice, and an empty one of its name on D:",
         StandardFiles(),
         {"C:\\P", "C:\\P\\A", "C:\\P\\A"},
         [](const fs::path& d) { fs::create_directories(d / "P/A"); }},
        {"a top folder that still holds its subfolder, and an empty one of its name on D:", StandardFiles(),
         StandardFolders(), [](const fs::path& d) { fs::create_directories(d / "P"); }},
        {"a top folder removed before its second removal, and an empty one of its name on D:",
         allInTheTopFolder,
         {"C:\\P"},
         [](const fs::path& d) { fs::create_directories(d / "P"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The previous case leaves the user's entries on D:, so both drives are emptied and their
        // root folders made again.
        for (char letter : {'C', 'D'}) {
            fs::remove_all(Drive(letter));
            fs::create_directories(Drive(letter));
        }
        c.onD(Drive('D'));
        // Taken before the installation, so a change made by either run shows in the comparison.
        const auto onD = EntriesBelow(Drive('D'));
        WriteDistribution(c.files, c.folders);
        Backend.Messages.clear();
        StartAndInstall();
        Backend.GaugeLog.clear();
        Form->UnInstall->Click();

        EXPECT_EQ(Backend.Messages.size(), 1u) << MessageTexts().back();  // the question
        EXPECT_TRUE(fs::is_empty(Drive('C')));
        EXPECT_EQ(EntriesBelow(Drive('D')), onD);
        EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Uninstall Finished.");
        // Every line still counts on the gauge.
        const int lines = static_cast<int>(c.files.size() + c.folders.size());
        // The first case has 5 files and 2 folders, which makes a maximum of 7 and 9 log entries.
        // The log was cleared after the installation, so these are the uninstallation's alone.
        EXPECT_EQ(Form->Gauge1->MaxValue(), lines);
        EXPECT_EQ(Backend.GaugeLog["Gauge1"].size(), static_cast<std::size_t>(lines + 2));
    }
}

}  // namespace
}  // namespace setuptest
