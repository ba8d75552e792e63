// A batch of records appended in one write and one flush, after the last
// record; a batch that cannot be written whole or made durable is cut back
// off, so the file holds all of it or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "store/ProductRecord.h"
#include "store/RecordFile.h"

namespace {

using store::ProductRecord;
using store::RecordBatch;
using ProductFile = store::RecordFile<ProductRecord>;
using storetest::Bytes;

ProductRecord Product(const std::string& name) {
    ProductRecord p;
    p.Product = name;
    p.Price = "1.00";
    p.Stock = "7";
    return p;
}

// The writes, flushes and folder flushes the file system is asked for.
class CallLog : public platform::FaultyFileSystem {
public:
    CallLog() : FaultyFileSystem(platform::RealFiles()) {}
    void Write(int handle, const char* data, std::size_t size) override {
        Calls.push_back("write " + std::to_string(size));
        FaultyFileSystem::Write(handle, data, size);
    }
    void Flush(int handle) override {
        Calls.push_back("flush");
        FaultyFileSystem::Flush(handle);
    }
    bool FlushFolder(const std::string& path) override {
        Calls.push_back("flush folder");
        return FaultyFileSystem::FlushFolder(path);
    }
    std::vector<std::string> Calls;
};

struct UseFiles {
    explicit UseFiles(platform::FileSystem& files) { platform::SetFiles(&files); }
    ~UseFiles() { platform::SetFiles(nullptr); }
};

RecordBatch<ProductRecord> Batch(const std::vector<ProductRecord>& records) {
    RecordBatch<ProductRecord> batch;
    for (const ProductRecord& r : records) batch.Add(r);
    return batch;
}

void AppendToEnd(const std::string& path, const RecordBatch<ProductRecord>& batch) {
    auto file = ProductFile::OpenForScanAndAppend(path);
    file.File().Seek(file.File().Size());
    file.AppendBatch(batch);
    file.Close();
}

TEST(RecordBatch, HoldsTheRecordsAsTheyAreStored) {
    const std::vector<ProductRecord> records = {Product("A"), Product("B"), Product("C")};
    const auto batch = Batch(records);
    EXPECT_EQ(batch.Count(), 3);
    EXPECT_EQ(batch.Bytes(), Bytes(records));
    EXPECT_TRUE(RecordBatch<ProductRecord>().Empty());
}

// Only a new file's first records flush its folder, as a single append does.
TEST(RecordBatch, AppendsInOneWriteAndOneFlush) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Inventory.dat");
    const std::vector<ProductRecord> first = {Product("A"), Product("B")},
                                     second = {Product("C"), Product("D"), Product("E")};
    CallLog log;
    {
        UseFiles use(log);
        AppendToEnd(path, Batch(first));
        AppendToEnd(path, Batch(second));
        AppendToEnd(path, RecordBatch<ProductRecord>());
    }
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"write 392", "flush", "flush folder", "write 588", "flush"}));
    std::vector<ProductRecord> all = first;
    all.insert(all.end(), second.begin(), second.end());
    EXPECT_EQ(storetest::ReadBytes(path), Bytes(all));
}

// A disk that fills up half-way through the write, and a flush that fails
// after the whole write: either way the file ends at its last record before.
TEST(RecordBatch, AFailedAppendLeavesNoneOfTheBatch) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Inventory.dat");
    const std::vector<ProductRecord> kept = {Product("Kept")};
    for (const platform::FaultOp op : {platform::FaultOp::Write, platform::FaultOp::Flush}) {
        SCOPED_TRACE(static_cast<int>(op));
        storetest::WriteBytes(path, Bytes(kept));
        platform::FaultyFileSystem faulty(platform::RealFiles());
        faulty.SetShortWrites(true);
        faulty.FailAt(1, op);
        {
            UseFiles use(faulty);
            EXPECT_THROW(AppendToEnd(path, Batch({Product("A"), Product("B"), Product("C")})), platform::InOutError);
        }
        EXPECT_EQ(faulty.FaultsFired(), 1);
        EXPECT_EQ(storetest::ReadBytes(path), Bytes(kept));
    }
}

// A rewrite that replaces a record puts the batch after the last one, in the
// same temporary file: the .dat holds the change and the batch, or, after
// any failing call, neither.
TEST(RecordBatch, ARewriteAppendsTheBatchWithItsChanges) {
    storetest::TempFolder folder;
    const std::string dat = folder.PathOf("Inventory.dat"), tmp = folder.PathOf("Inventory.tmp");
    const std::vector<ProductRecord> before = {Product("A"), Product("B")};
    std::vector<ProductRecord> after = {Product("A"), Product("B"), Product("C"), Product("D")};
    after[1].Stock = "99";
    const auto rewrite = [&] {
        ProductRecord buffer;
        store::RecordFileRewrite<ProductRecord>(
            dat, tmp, buffer,
            [](const char* stored, int, ProductRecord& replaced) {
                replaced = ProductRecord::Decode(stored);
                if (replaced.Product != "B") return store::RewriteAction::Copy;
                replaced.Stock = "99";
                return store::RewriteAction::Replace;
            },
            Batch({Product("C"), Product("D")}));
    };
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 50);
        storetest::WriteBytes(dat, Bytes(before));
        platform::FaultyFileSystem faulty(platform::RealFiles());
        faulty.SetShortWrites(true);
        faulty.FailAt(n);
        {
            UseFiles use(faulty);
            try {
                rewrite();
            } catch (const platform::Error&) {
            }
        }
        EXPECT_FALSE(std::filesystem::exists(tmp));
        if (faulty.FaultsFired() == 0) {
            EXPECT_EQ(storetest::ReadBytes(dat), Bytes(after));
            break;
        }
        EXPECT_EQ(storetest::ReadBytes(dat), Bytes(before));
    }
}

}  // namespace
