// Block reads of record files: every record handed out where it lies, a part
// record at the end met as a record-by-record reader meets it, and the last
// record kept across blocks for the buffer.
#include <gtest/gtest.h>

#include "RecordBytes.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "store/InvoiceRecord.h"
#include "store/RecordFile.h"
#include "store/RecordReader.h"

namespace {

using store::InvoiceRecord;

std::vector<InvoiceRecord> Numbered(int count) {
    std::vector<InvoiceRecord> records(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        records[static_cast<std::size_t>(i)].FirstName = "C" + std::to_string(i + 1);
        records[static_cast<std::size_t>(i)].LineIndex = 1;
    }
    return records;
}

// Sizes around the reader's block of about a megabyte (677 invoices), so
// records are handed out across block boundaries and the end falls on one.
TEST(RecordReader, HandsOutEveryRecordThenMeetsAPartRecord) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Invoice.dat");
    for (int count : {0, 1, 676, 677, 678, 1500}) {
        for (std::size_t remainder : {std::size_t{0}, std::size_t{1}, InvoiceRecord::Size - 1}) {
            SCOPED_TRACE(testing::Message() << count << " records and " << remainder << " bytes");
            const auto records = Numbered(count);
            storetest::WriteBytes(path, storetest::Bytes(records) + std::string(remainder, 'x'));
            platform::File file(path, platform::OpenMode::Read);
            store::RecordReader reader(file, InvoiceRecord::Size);
            EXPECT_EQ(reader.Last(), nullptr);
            int seen = 0;
            try {
                while (const char* stored = reader.Next()) {
                    ASSERT_EQ(InvoiceRecord::Decode(stored), records[static_cast<std::size_t>(seen)]);
                    ++seen;
                }
                EXPECT_EQ(remainder, 0u) << "a part record was not met";
            } catch (const platform::InOutError& e) {
                EXPECT_NE(remainder, 0u);
                EXPECT_STREQ(e.what(), "Read beyond end of file");
            }
            EXPECT_EQ(seen, count);
            EXPECT_EQ(reader.Count(), count);
            if (count > 0) {
                ASSERT_NE(reader.Last(), nullptr);
                EXPECT_EQ(InvoiceRecord::Decode(reader.Last()), records.back());
            }
        }
    }
}

// A scan that stops leaves the buffer with the record it stopped at; one
// that runs out, or into a part record, with the last whole record.
TEST(RecordReader, ScanLeavesTheBufferAsARecordByRecordScan) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Invoice.dat");
    const auto records = Numbered(1000);
    const struct {
        const char* name;
        std::string tail;
        int stopAt;  // 0: never
        const char* expectFirstName;
        bool error;
    } cases[] = {
        {"stops at 700", "", 700, "C700", false},
        {"runs out", "", 0, "C1000", false},
        {"runs into a part record", "xyz", 0, "C1000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::WriteBytes(path, storetest::Bytes(records) + c.tail);
        auto file = store::RecordFile<InvoiceRecord>::OpenForReading(path);
        InvoiceRecord buffer;
        int position = 0;
        bool stopped = false, failed = false;
        try {
            stopped = file.ScanUntil(buffer, [&](const char*) { return ++position == c.stopAt; });
        } catch (const platform::InOutError&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.error);
        EXPECT_EQ(stopped, c.stopAt != 0);
        EXPECT_EQ(buffer.FirstName, c.expectFirstName);
    }
}

// The count and the end come from the file's length; the buffer gets the
// last record as a scan to the end would leave it.
TEST(RecordFile, SkipToEndReadsOnlyTheLastRecord) {
    storetest::TempFolder folder;
    const std::string path = folder.PathOf("Invoice.dat");
    const auto records = Numbered(3);
    storetest::WriteBytes(path, storetest::Bytes(records) + "part");
    auto file = store::RecordFile<InvoiceRecord>::OpenForScanAndAppend(path);
    EXPECT_EQ(file.Count(), 3);
    InvoiceRecord buffer;
    try {
        file.SkipToEnd(buffer);
        ADD_FAILURE() << "no error";
    } catch (const platform::InOutError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(buffer, records[2]);
}

}  // namespace
