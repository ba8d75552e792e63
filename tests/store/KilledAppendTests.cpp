// An append that a kill stops: the system lets a fatal signal end a write
// between two pages, so only part of a record may reach the file. A child
// process appends and dies at a chosen point; the roll-back at the next start
// leaves the file as it was before the append or with the whole record, and
// never cuts a part record that no unfinished append of its own left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "RecordBytes.h"
#include "TempFolder.h"
#include "platform/AppendNote.h"
#include "platform/FaultyFileSystem.h"
#include "store/ProductRecord.h"
#include "store/RecordBatch.h"
#include "store/RecordFile.h"

namespace {

namespace fs = std::filesystem;
using platform::AppendNotePath;
using platform::RollBackUnfinishedAppend;
using store::ProductRecord;
using storetest::Bytes;
using storetest::Product;
using storetest::ReadBytes;
using storetest::WriteBytes;

// A page's worth of whole records, so that the next one crosses into the
// next page, where a kill can stop its write.
std::vector<ProductRecord> PageOfProducts() {
    std::vector<ProductRecord> products;
    while ((products.size() + 1) * ProductRecord::Size <= static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)))
        products.push_back(Product("P" + std::to_string(products.size())));
    return products;
}

const std::vector<ProductRecord> kStored = PageOfProducts();
const std::size_t kStoredSize = kStored.size() * ProductRecord::Size;

std::vector<ProductRecord> StoredAnd(const std::string& name) {
    std::vector<ProductRecord> products = kStored;
    products.push_back(Product(name));
    return products;
}

enum class DiesAt { BeforeTheWrite, InTheWrite, BeforeTheFlush };

// The real files, until the process dies where it is told to.
class DyingFiles : public platform::FaultyFileSystem {
public:
    static constexpr int kDied = 7;
    explicit DyingFiles(DiesAt at) : FaultyFileSystem(platform::RealFiles()), at_(at) {}
    // Records are told from the note by their length.
    void Write(int handle, const char* data, std::size_t size) override {
        const bool records = size % ProductRecord::Size == 0;
        if (records && at_ == DiesAt::BeforeTheWrite) ::_exit(kDied);
        if (records && at_ == DiesAt::InTheWrite) {
            FaultyFileSystem::Write(handle, data, size / 2);
            ::_exit(kDied);
        }
        FaultyFileSystem::Write(handle, data, size);
    }
    void Flush(int handle) override {
        if (at_ == DiesAt::BeforeTheFlush) ::_exit(kDied);
        FaultyFileSystem::Flush(handle);
    }

private:
    DiesAt at_;
};

// Appends "Third", or "Third" to "Fifth" as one batch, in a child process
// that dies as told.
void AppendAndDie(const std::string& path, DiesAt at, bool batch = false) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DyingFiles dying(at);
        platform::SetFiles(&dying);
        auto file = store::RecordFile<ProductRecord>::OpenForScanAndAppend(path);
        ProductRecord buffer;
        file.SkipToEnd(buffer);
        if (batch) {
            store::RecordBatch<ProductRecord> products;
            for (const char* name : {"Third", "Fourth", "Fifth"}) products.Add(Product(name));
            file.AppendBatch(products);
        } else {
            file.Append(Product("Third"));
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == DyingFiles::kDied) << "the child did not die in the append";
}

TEST(KilledAppend, TheNextStartLeavesTheFileAsBeforeOrWithTheWholeRecord) {
    const struct {
        const char* Name;
        DiesAt At;
        bool Batch;
        std::size_t SizeLeft;
        bool Cut;
        std::vector<ProductRecord> After;
    } cases[] = {
        {"before the write", DiesAt::BeforeTheWrite, false, kStoredSize, false, kStored},
        {"in the write", DiesAt::InTheWrite, false, kStoredSize + ProductRecord::Size / 2, true, kStored},
        {"before the flush", DiesAt::BeforeTheFlush, false, kStoredSize + ProductRecord::Size, false,
         StoredAnd("Third")},
        // The batch's whole first record goes with the rest: all of it or none.
        {"in the write of a batch", DiesAt::InTheWrite, true, kStoredSize + 3 * ProductRecord::Size / 2, true, kStored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        storetest::TempFolder folder;
        const std::string path = folder.PathOf("Inventory.dat");
        WriteBytes(path, Bytes(kStored));
        AppendAndDie(path, c.At, c.Batch);
        EXPECT_EQ(fs::file_size(path), c.SizeLeft);
        EXPECT_TRUE(fs::exists(AppendNotePath(path)));

        EXPECT_EQ(RollBackUnfinishedAppend(path), c.Cut);
        EXPECT_EQ(ReadBytes(path), Bytes(c.After));
        EXPECT_FALSE(fs::exists(AppendNotePath(path)));
    }
}

// A file cut short by anything but an unfinished append of its own still
// reads as the damage it is.
TEST(KilledAppend, APartRecordNoUnfinishedAppendLeftIsKept) {
    const std::string part = Bytes(kStored) + std::string(50, 'x');
    const struct {
        const char* Name;
        std::function<void(const std::string& path)> Make;
    } cases[] = {
        {"no note", [&](const std::string& path) { WriteBytes(path, part); }},
        {"a note of a file since replaced",
         [&](const std::string& path) {
             WriteBytes(path, Bytes(kStored));
             AppendAndDie(path, DiesAt::InTheWrite);
             WriteBytes(path + ".new", part);
             fs::rename(path + ".new", path);
         }},
        {"a note of an append the file has grown past",
         [&](const std::string& path) {
             WriteBytes(path, Bytes(kStored));
             AppendAndDie(path, DiesAt::InTheWrite);
             WriteBytes(path, part + part);
         }},
        {"a note that is not one",
         [&](const std::string& path) {
             WriteBytes(path, part);
             WriteBytes(AppendNotePath(path), "0 0 0 196 and more\n" + std::string(200, '9'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        storetest::TempFolder folder;
        const std::string path = folder.PathOf("Inventory.dat");
        c.Make(path);
        const std::string before = ReadBytes(path);
        EXPECT_FALSE(RollBackUnfinishedAppend(path));
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_FALSE(fs::exists(AppendNotePath(path)));
    }
}

// What has the note's name before an append is removed, never written
// through, and a whole append leaves no note.
TEST(KilledAppend, AnAppendLeavesNoNoteAndWritesThroughNoLink) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Inventory.dat");
    const std::string victim = folder.PathOf("victim.txt");
    WriteBytes(path, Bytes(kStored));
    WriteBytes(victim, "keep me");
    fs::create_symlink(victim, AppendNotePath(path));
    {
        auto file = store::RecordFile<ProductRecord>::OpenForScanAndAppend(path);
        ProductRecord buffer;
        file.SkipToEnd(buffer);
        file.Append(Product("Third"));
        file.Close();
    }
    EXPECT_EQ(ReadBytes(path), Bytes(StoredAnd("Third")));
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(AppendNotePath(path))));
}

}  // namespace
