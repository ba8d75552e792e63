// Writing a file that may exist: the old file stays whole until the new one
// is, whatever call fails; only regular files are written or read; and two
// spellings of one file are known as one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>

#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/SameFile.h"

namespace {

namespace fs = std::filesystem;
using platform::FaultOp;

// Passes every call on (and can fail one), keeping the path of each open.
class OpenedPaths : public platform::FaultyFileSystem {
public:
    OpenedPaths() : FaultyFileSystem(platform::RealFiles()) {}
    int Open(const std::string& path, platform::OpenMode mode) override {
        Opened.push_back(path);
        return FaultyFileSystem::Open(path, mode);
    }
    std::vector<std::string> Opened;
};

class Replacing : public ::testing::Test {
protected:
    Replacing()
        : folder_(fs::temp_directory_path() / ("quorvane-replace-" + std::to_string(std::random_device{}()))),
          faulty_(platform::RealFiles()) {
        fs::create_directories(folder_);
    }
    ~Replacing() override {
        platform::SetFiles(nullptr);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Each entry of the folder by name: a file's bytes, where a link points,
    // or that it is a folder.
    std::map<std::string, std::string> Entries() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_symlink())
                entries[name] = "link to " + fs::read_symlink(entry.path()).string();
            else if (entry.is_directory())
                entries[name] = "folder";
            else
                entries[name] = Read(entry.path().string());
        }
        return entries;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    platform::FaultyFileSystem faulty_;
};

// Every checked call failing in turn, once or from then on: the file holds
// its old content or the new, never a part, and no temporary file is left.
TEST_F(Replacing, AFailureAtAnyCallLeavesTheOldFileWhole) {
    const std::string path = PathOf("Report.rpt");
    const std::string before(3000, 'o');
    const std::string after = std::string(5000, 'n') + "end";
    platform::SetFiles(&faulty_);
    for (bool always : {false, true}) {
        int faultyRuns = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << "call " << n << (always ? " on" : " once"));
            ASSERT_LT(n, 50);
            Write(path, before);
            faulty_.FailAt(n, FaultOp::Any, always);
            std::string shown;
            try {
                platform::ReplaceFile(path, after);
            } catch (const platform::InOutError& e) {
                shown = e.what();
            }
            const int fired = faulty_.FaultsFired();
            faulty_.Reset();
            EXPECT_EQ(Names(), std::vector<std::string>{"Report.rpt"});
            if (fired == 0) {
                EXPECT_EQ(shown, "");
                EXPECT_EQ(Read(path), after);
                break;
            }
            ++faultyRuns;
            EXPECT_NE(shown, "");
            EXPECT_EQ(Read(path), before);
        }
        EXPECT_GE(faultyRuns, 4);  // open, write, flush, close, rename
    }
}

TEST_F(Replacing, ANewFileIsCreatedAndALinkIsReplacedNotWrittenThrough) {
    platform::ReplaceFile(PathOf("New.rtf"), "new");
    EXPECT_EQ(Read(PathOf("New.rtf")), "new");

    Write(PathOf("Target"), "target");
    fs::create_symlink(PathOf("Target"), PathOf("Link"));
    platform::ReplaceFile(PathOf("Link"), "through");
    EXPECT_EQ(Read(PathOf("Target")), "target");
    EXPECT_FALSE(fs::is_symlink(PathOf("Link")));
    EXPECT_EQ(Read(PathOf("Link")), "through");
}

// A program replaced by Setup stays runnable.
TEST_F(Replacing, KeepsThePermissions) {
    Write(PathOf("Program"), "old");
    fs::permissions(PathOf("Program"), fs::perms::owner_all | fs::perms::group_read);
    platform::ReplaceFile(PathOf("Program"), "new");
    EXPECT_EQ(Read(PathOf("Program")), "new");
    EXPECT_EQ(fs::status(PathOf("Program")).permissions(), fs::perms::owner_all | fs::perms::group_read);
}

// Whatever has the temporary name before a replacement starts (another
// program's half-written copy, a file left by a killed run, a link, a
// folder) is not the replacement's own: it is left as it is, never removed,
// renamed or written through; the replacement takes a name of its own beside
// it and still succeeds, and one that fails removes only its own file.
TEST_F(Replacing, LeavesWhatHasTheTemporaryNameAndTakesANameOfItsOwn) {
    const std::string path = PathOf("Report.rpt"), usual = PathOf(".Report.rpt.new");
    Write(PathOf("Elsewhere"), "elsewhere");
    const std::function<void()> occupants[] = {
        [&] { Write(usual, std::string("another's half-written copy\0\xFF", 29)); },
        [&] { fs::create_symlink(PathOf("Elsewhere"), usual); },
        [&] { fs::create_symlink(PathOf("Missing"), usual); },
        [&] { fs::create_directory(usual); },
    };
    OpenedPaths files;
    platform::SetFiles(&files);
    for (const auto& occupy : occupants) {
        fs::remove_all(usual);
        Write(path, "old");
        occupy();
        auto before = Entries();
        files.Opened.clear();
        platform::ReplaceFile(path, "new");
        EXPECT_EQ(Read(path), "new");
        before["Report.rpt"] = "new";
        EXPECT_EQ(Entries(), before);
        ASSERT_EQ(files.Opened.size(), 2u);
        EXPECT_EQ(files.Opened[0], usual);
        EXPECT_EQ(files.Opened[1].rfind(usual + "." + std::to_string(::getpid()) + ".", 0), 0u) << files.Opened[1];
    }

    // The next name of its own is taken too: the one after it is used.
    const std::string last = files.Opened.back();
    const std::size_t dot = last.find_last_of('.');
    const std::string next = last.substr(0, dot + 1) + std::to_string(std::stoi(last.substr(dot + 1)) + 1);
    Write(next, "a leftover of an earlier process with this id");
    auto before = Entries();
    platform::ReplaceFile(path, "newer");
    before["Report.rpt"] = "newer";
    EXPECT_EQ(Entries(), before);

    // A replacement that fails removes its own file and nothing else.
    files.FailAt(1, FaultOp::Write);
    EXPECT_THROW(platform::ReplaceFile(path, "lost"), platform::InOutError);
    EXPECT_EQ(files.FaultsFired(), 1);
    EXPECT_EQ(Entries(), before);
}

// A pipe, a device or a folder is refused at once, as a file that cannot be
// opened: nothing waits for a writer, nothing copies an endless device.
TEST_F(Replacing, OnlyRegularFilesAreOpenedOrReplaced) {
    ASSERT_EQ(::mkfifo(PathOf("Pipe").c_str(), 0666), 0);
    fs::create_directory(PathOf("Folder"));
    for (const std::string& path :
         {PathOf("Pipe"), std::string("/dev/zero"), std::string("/dev/null"), PathOf("Folder")}) {
        SCOPED_TRACE(path);
        for (auto mode : {platform::OpenMode::Read, platform::OpenMode::ReadWrite, platform::OpenMode::Create}) {
            try {
                platform::File file(path, mode);
                ADD_FAILURE() << "opened";
            } catch (const platform::InOutError& e) {
                EXPECT_STREQ(e.what(), "File access denied");
            }
        }
        try {
            platform::ReplaceFile(path, "x");
            ADD_FAILURE() << "replaced";
        } catch (const platform::InOutError& e) {
            EXPECT_STREQ(e.what(), "File access denied");
        }
    }
    EXPECT_EQ(fs::status(PathOf("Pipe")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(PathOf("Folder")));
}

TEST_F(Replacing, SameFileThroughLinksDotsAndSecondNames) {
    fs::create_directory(PathOf("Sub"));
    Write(PathOf("File"), "x");
    fs::create_symlink(PathOf("File"), PathOf("Link"));
    fs::create_hard_link(PathOf("File"), PathOf("Second"));
    Write(PathOf("Other"), "x");
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {PathOf("File"), PathOf("File"), true},
        {PathOf("File"), PathOf("Sub/../File"), true},
        {PathOf("File"), PathOf("Link"), true},
        {PathOf("File"), PathOf("Second"), true},
        {PathOf("File"), PathOf("Other"), false},
        {PathOf("Missing"), PathOf("Sub/../Missing"), true},  // a file about to be created
        {PathOf("Missing"), PathOf("Other"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " " + c.b);
        EXPECT_EQ(platform::IsSameFile(c.a, c.b), c.same);
    }
}

}  // namespace
