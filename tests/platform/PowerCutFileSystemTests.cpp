// The power-cut wrapper keeps what a disk would keep: flushed bytes, and the
// entries of flushed folders; after the cut every call fails, and the reboot
// puts the folder back to what lasted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>

#include "platform/Errors.h"
#include "platform/PowerCutFileSystem.h"

namespace {

namespace fs = std::filesystem;
using platform::OpenMode;

class PowerCut : public ::testing::Test {
protected:
    PowerCut() : folder_(fs::temp_directory_path() / ("quorvane-powercut-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_ / "Data");
        Put("Data/Old.dat", "old");
        disk_.emplace(platform::RealFiles(), folder_.string());
    }
    ~PowerCut() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void Put(const std::string& name, const std::string& bytes) {
        std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // The file's bytes, or "-" when there is none.
    std::string Held(const std::string& name) const {
        if (!fs::is_regular_file(PathOf(name))) return "-";
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Writes the bytes at the end of the file, flushed or not.
    void Append(const std::string& name, const std::string& bytes, bool flush, OpenMode mode = OpenMode::ReadWrite) {
        const int handle = disk_->Open(PathOf(name), mode);
        disk_->Seek(handle, disk_->Size(handle));
        disk_->Write(handle, bytes.data(), bytes.size());
        if (flush) disk_->Flush(handle);
        disk_->Close(handle);
    }

    fs::path folder_;
    std::optional<platform::PowerCutFileSystem> disk_;
};

TEST_F(PowerCut, AFileKeepsWhatItsLastFlushLeft) {
    Append("Data/Old.dat", "-lost", false);
    disk_->Reboot();
    EXPECT_EQ(Held("Data/Old.dat"), "old");

    Append("Data/Old.dat", "-kept", true);
    Append("Data/Old.dat", "-lost", false);
    EXPECT_EQ(Held("Data/Old.dat"), "old-kept-lost");
    disk_->Reboot();
    EXPECT_EQ(Held("Data/Old.dat"), "old-kept");
}

// Created, renamed and removed names, with and without the folder's flush.
TEST_F(PowerCut, AFolderKeepsTheEntriesOfItsLastFlush) {
    const struct {
        const char* what;
        std::function<void()> change;
        std::string oldAfter, newAfter;  // Old.dat and New.dat after the reboot
    } cases[] = {
        {"created", [&] { Append("Data/New.dat", "new", true, OpenMode::CreateNew); }, "old", "new"},
        {"created, not flushed", [&] { Append("Data/New.dat", "new", false, OpenMode::Create); }, "old", ""},
        {"renamed over",
         [&] {
             Append("Data/New.dat", "new", true, OpenMode::CreateNew);
             disk_->Rename(PathOf("Data/New.dat"), PathOf("Data/Old.dat"));
         },
         "new", "-"},
        {"removed", [&] { EXPECT_TRUE(disk_->Remove(PathOf("Data/Old.dat"))); }, "-", "-"},
    };
    for (const auto& c : cases) {
        for (bool flushFolder : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (flushFolder ? ", folder flushed" : ""));
            Put("Data/Old.dat", "old");
            fs::remove(PathOf("Data/New.dat"));
            disk_.emplace(platform::RealFiles(), folder_.string());
            c.change();
            if (flushFolder) {
                EXPECT_TRUE(disk_->FlushFolder(PathOf("Data")));
            }
            disk_->Reboot();
            EXPECT_EQ(Held("Data/Old.dat"), flushFolder ? c.oldAfter : "old");
            EXPECT_EQ(Held("Data/New.dat"), flushFolder ? c.newAfter : "-");
        }
    }
}

// A new folder and what was flushed into it last only once the folder
// above it is flushed too.
TEST_F(PowerCut, ANewFolderLastsOnlyWithItsOwnEntry) {
    for (bool flushAbove : {false, true}) {
        SCOPED_TRACE(flushAbove ? "folder above flushed" : "folder above not flushed");
        disk_.emplace(platform::RealFiles(), folder_.string());
        ASSERT_TRUE(disk_->MakeFolder(PathOf("Data/Sub")));
        Append("Data/Sub/New.dat", "new", true);
        EXPECT_TRUE(disk_->FlushFolder(PathOf("Data/Sub")));
        if (flushAbove) {
            EXPECT_TRUE(disk_->FlushFolder(PathOf("Data")));
        }
        disk_->Reboot();
        EXPECT_EQ(fs::is_directory(PathOf("Data/Sub")), flushAbove);
        EXPECT_EQ(Held("Data/Sub/New.dat"), flushAbove ? "new" : "-");
        EXPECT_EQ(Held("Data/Old.dat"), "old");
        fs::remove_all(PathOf("Data/Sub"));
    }
}

// After the nth call nothing reaches the files; the reboot lets calls
// through again.
TEST_F(PowerCut, AfterTheCutEveryCallFails) {
    int cuts = 0;
    disk_->WhenCut = [&] { ++cuts; };
    disk_->CutAfter(2);
    const int handle = disk_->Open(PathOf("Data/Old.dat"), OpenMode::ReadWrite);
    disk_->Write(handle, "n", 1);
    EXPECT_EQ(cuts, 0);
    EXPECT_THROW(disk_->Write(handle, "n", 1), platform::InOutError);
    EXPECT_EQ(cuts, 1);
    EXPECT_THROW(disk_->Close(handle), platform::InOutError);
    EXPECT_THROW(disk_->Open(PathOf("Data/Old.dat"), OpenMode::Read), platform::InOutError);
    EXPECT_FALSE(disk_->Exists(PathOf("Data/Old.dat")));
    EXPECT_FALSE(disk_->FlushFolder(PathOf("Data")));
    EXPECT_FALSE(disk_->Remove(PathOf("Data/Old.dat")));
    EXPECT_TRUE(disk_->IsCut());
    EXPECT_EQ(disk_->Calls(), 2);

    disk_->Reboot();
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(disk_->IsCut());
    EXPECT_EQ(Held("Data/Old.dat"), "old");
    EXPECT_TRUE(disk_->Exists(PathOf("Data/Old.dat")));
    Append("Data/Old.dat", "-kept", true);
    EXPECT_EQ(Held("Data/Old.dat"), "old-kept");
}

}  // namespace
