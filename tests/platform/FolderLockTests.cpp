// The lock of a folder: one holder at a time, named in its file for the one
// refused; released when the holder lets go; never taken through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "platform/FolderLock.h"

namespace {

namespace fs = std::filesystem;
using Outcome = platform::FolderLock::Outcome;

std::string HostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class Locking : public ::testing::Test {
protected:
    Locking() : folder_(NewFolder()), other_(NewFolder()) {}
    ~Locking() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        fs::remove_all(other_, ignored);
    }
    static fs::path NewFolder() {
        const auto path = fs::temp_directory_path() / ("quorvane-lock-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
        return path;
    }
    fs::path LockFile() const { return folder_ / platform::FolderLock::kFileName; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path folder_, other_;
};

// Within one process too: each lock is its own open of the file.
TEST_F(Locking, OneHolderAtATimeNamedForTheNext) {
    const std::string self = std::to_string(::getpid()) + " " + HostName() + "\n";
    {
        platform::FolderLock first(folder_.string());
        EXPECT_EQ(first.Result(), Outcome::Taken);
        EXPECT_EQ(Read(LockFile()), self);

        platform::FolderLock second(folder_.string());
        EXPECT_EQ(second.Result(), Outcome::Held);
        EXPECT_EQ(second.HolderProcess(), ::getpid());
        EXPECT_EQ(second.HolderHost(), HostName());
        EXPECT_EQ(Read(LockFile()), self);  // the one refused writes nothing

        platform::FolderLock elsewhere(other_.string());
        EXPECT_EQ(elsewhere.Result(), Outcome::Taken);
    }
    // The holder gone, the file it left (as a killed holder leaves it) blocks nothing.
    Write(LockFile(), "4194303 gone-host\n");
    platform::FolderLock next(folder_.string());
    EXPECT_EQ(next.Result(), Outcome::Taken);
    EXPECT_EQ(Read(LockFile()), self);
}

// What a holder's file says is read as far as it goes.
TEST_F(Locking, TheHolderIsNamedWhereItsFileSaysSo) {
    const struct {
        std::string text;
        long process;
        std::string host;
    } cases[] = {
        {"1234 shop-pc\n", 1234, "shop-pc"},
        {"1234\n", 1234, ""},
        {"1234 shop", 1234, ""},  // cut short
        {"", 0, ""},              // not written yet
        {"shop-pc 1234\n", 0, ""},
        {"99999999999999999999 shop-pc\n", 0, ""},
    };
    platform::FolderLock holder(folder_.string());
    ASSERT_EQ(holder.Result(), Outcome::Taken);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write(LockFile(), c.text);
        platform::FolderLock refused(folder_.string());
        EXPECT_EQ(refused.Result(), Outcome::Held);
        EXPECT_EQ(refused.HolderProcess(), c.process);
        EXPECT_EQ(refused.HolderHost(), c.host);
    }
}

// A link, a folder or a pipe in the lock file's place is refused as it is:
// nothing is followed, written or removed.
TEST_F(Locking, OnlyARegularFileIsALockFile) {
    Write(other_ / "Target", "target");
    const std::function<void()> planted[] = {
        [&] { fs::create_symlink(other_ / "Target", LockFile()); },
        [&] { fs::create_symlink(other_ / "Missing", LockFile()); },
        [&] { fs::create_directory(LockFile()); },
        [&] { ASSERT_EQ(::mkfifo(LockFile().c_str(), 0666), 0); },
    };
    for (const auto& plant : planted) {
        fs::remove_all(LockFile());
        plant();
        const auto type = fs::symlink_status(LockFile()).type();
        platform::FolderLock lock(folder_.string());
        EXPECT_EQ(lock.Result(), Outcome::Failed);
        EXPECT_EQ(lock.Reason(), "\"" + LockFile().string() + "\" is not a regular file");
        EXPECT_EQ(fs::symlink_status(LockFile()).type(), type);
    }
    EXPECT_EQ(Read(other_ / "Target"), "target");
    EXPECT_FALSE(fs::exists(other_ / "Missing"));
}

}  // namespace
