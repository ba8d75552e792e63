// Opening, scanning and appending record files on the real disk.
#include <gtest/gtest.h>

#include <functional>

#include "RecordBytes.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordFile.h"

namespace {

using store::InvoiceRecord;
using store::ProductRecord;
using store::RecordFile;
using storetest::Bytes;
using storetest::Product;

// Passes only when the action throws platform::InOutError with exactly this text. A normal return
// is recorded as a failure, and an exception of another type isn't caught here, so it goes on to
// the caller.
void ExpectThrowsText(const std::function<void()>& action, const char* text) {
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const platform::InOutError& e) {
        EXPECT_STREQ(e.what(), text);
    }
}

// Reads whole records while the file says there are more; the last read
// fails when only part of a record is left.
void ExpectReadsWholeRecordsThenFails(const std::string& path, int wholeRecords, std::size_t remainder) {
    std::vector<InvoiceRecord> written(static_cast<std::size_t>(wholeRecords));
    for (int i = 0; i < wholeRecords; ++i) {
        // Each record gets its own name and index, so the comparison below also notices a record
        // read twice or out of order.
        written[static_cast<std::size_t>(i)].FirstName = "Customer " + std::to_string(i + 1);
        written[static_cast<std::size_t>(i)].LineIndex = i + 1;
    }
    // The tail is filler shorter than a record, so the file's length is not a whole number of
    // records.
    storetest::WriteBytes(path, Bytes(written) + std::string(remainder, 'x'));

    auto file = RecordFile<InvoiceRecord>::OpenForReading(path);
    InvoiceRecord buffer;
    for (int i = 0; i < wholeRecords; ++i) {
        ASSERT_FALSE(file.Eof());
        file.Read(buffer);
        EXPECT_EQ(buffer, written[static_cast<std::size_t>(i)]);
    }
    // Eof must still be false with only the tail left: it tells of remaining bytes, not of a
    // remaining whole record. The remainder therefore has to be at least 1.
    ASSERT_FALSE(file.Eof());
    try {
        file.Read(buffer);
        ADD_FAILURE() << "read a part record";
    } catch (const platform::InOutError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    // With no whole records the vector is empty and back() would be undefined, so the check is
    // skipped.
    if (wholeRecords > 0) {
        EXPECT_EQ(buffer, written.back()) << "the buffer keeps the last whole record";
    }
}

TEST(RecordFile, FileWithPartRecordIsReadToItsLastWholeRecord) {
    storetest::TempFolder folder;
    // The shortest possible part, one in between, and the longest, one byte short of a whole
    // record.
    for (std::size_t remainder : {std::size_t{1}, std::size_t{700}, InvoiceRecord::Size - 1}) {
        SCOPED_TRACE(remainder);
        ExpectReadsWholeRecordsThenFails(folder.PathOf("Invoice.dat"), 3, remainder);
        // With no whole record before the tail, the very first read has to fail.
        ExpectReadsWholeRecordsThenFails(folder.PathOf("Invoice.dat"), 0, remainder);
    }
}

TEST(RecordFile, ProductFileWithPartRecord) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Inventory.dat");
    // The record type is named because it can't be deduced from a braced list. The tail is zero
    // bytes this time, so even an all-zero part has to count as data.
    storetest::WriteBytes(path, Bytes<ProductRecord>({Product("A"), Product("B")}) + std::string(195, '\0'));
    auto file = RecordFile<ProductRecord>::OpenForReading(path);
    ProductRecord buffer;
    std::vector<std::string> names;
    try {
        while (!file.Eof()) {
            file.Read(buffer);
            names.push_back(buffer.Product);
        }
        // Reached only if Eof turns true while the 195 bytes are still unread.
        ADD_FAILURE() << "scanned past a part record";
    } catch (const platform::InOutError& e) {
        EXPECT_EQ(e.Code(), 100);
    }
    // A name is added only after Read returns, so the failed third read adds nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST(RecordFile, OpenForScanAndAppendCreatesAMissingFileEmpty) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Invoice.dat");
    {
        // The inner block ends the file object's life before the folder is looked at.
        auto file = RecordFile<InvoiceRecord>::OpenForScanAndAppend(path);
        EXPECT_TRUE(file.Eof());
        file.Close();
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(RecordFile, AppendLandsAfterTheLastRecord) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Inventory.dat");
    std::vector<ProductRecord> expected;
    // The first round finds no file and starts from an empty one; the later rounds find one and
    // two records.
    for (const char* name : {"First", "Second", "Third"}) {
        auto file = RecordFile<ProductRecord>::OpenForScanAndAppend(path);
        ProductRecord buffer;
        while (!file.Eof()) file.Read(buffer);
        buffer = Product(name);
        file.Write(buffer);
        file.Close();
        expected.push_back(buffer);
        // The whole file is compared after each round, so an append that damaged an earlier record
        // would show too. After the second round it holds First and Second.
        EXPECT_EQ(storetest::ReadBytes(path), Bytes(expected));
    }
}

// A disk that fills up during an append: the half-written record is cut off
// again, so the file still ends after its last whole record.
TEST(RecordFile, AnAppendThatFailsPartWayLeavesNoPartRecord) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Inventory.dat");
    const std::vector<ProductRecord> kept = {Product("First"), Product("Second")};
    storetest::WriteBytes(path, Bytes(kept));
    platform::FaultyFileSystem faulty(platform::RealFiles());
    faulty.SetShortWrites(true);
    // Only the first write fails, so whatever cuts the half-written record off again runs without
    // a further fault.
    faulty.FailAt(1, platform::FaultOp::Write);
    platform::SetFiles(&faulty);
    ExpectThrowsText(
        [&] {
            // The file object lives inside the action, so it is destroyed while the error passes
            // out, with the faulty file system still installed.
            auto file = RecordFile<ProductRecord>::OpenForScanAndAppend(path);
            ProductRecord buffer;
            while (!file.Eof()) file.Read(buffer);
            file.Write(Product("Third"));
        },
        "Disk full");
    // The installed pointer refers to a local object, so it has to be taken back before the test
    // returns.
    platform::SetFiles(nullptr);
    EXPECT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(storetest::ReadBytes(path), Bytes(kept));
}

TEST(RecordFile, OpeningAMissingFileForReadingFails) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Invoice.dat");
    // The opened file isn't kept, since the call is expected to throw before it returns one.
    ExpectThrowsText([&] { RecordFile<InvoiceRecord>::OpenForReading(path); }, "File not found");
    // Opening for reading must not create the file, unlike OpenForScanAndAppend.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
