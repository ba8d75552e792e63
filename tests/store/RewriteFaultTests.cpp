// A rewrite that fails at any step, once or from then on, leaves a whole,
// readable data file (the old content or the new) and shows the system's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "RecordBytes.h"
#include "TempFolder.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordFile.h"

namespace {

using platform::FaultOp;
using store::InvoiceRecord;
using store::ProductRecord;
using store::RewriteAction;
using storetest::Bytes;

// Takes the stock as well, so that the old and the new content can differ in that one field.
ProductRecord Product(const std::string& name, const std::string& stock) {
    ProductRecord p;
    p.Product = name;
    p.Stock = stock;
    return p;
}

InvoiceRecord Invoice(int n) {
    InvoiceRecord r;
    r.LastName = "Customer " + std::to_string(n);
    r.LineIndex = 1;
    return r;
}

// Counts the entries of /proc/self/fd, so it needs a system that has that folder, such as Linux.
// The descriptor used to list the folder is there in each count, so it cancels out when two counts
// are compared.
std::size_t OpenHandles() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{}));
}

// The text a failing call of each kind shows when no code is forced.
std::set<std::string> TextsOf(FaultOp op) {
    switch (op) {
    case FaultOp::Open:
    case FaultOp::Rename: return {"File access denied"};
    case FaultOp::Write: return {"Disk full"};
    case FaultOp::Read:
    case FaultOp::Size:
    case FaultOp::Flush:
    case FaultOp::Close: return {"I/O error 1117"};
    case FaultOp::Any:
    case FaultOp::Remove: break;  // a refused removal throws nothing
    }
    // With Any, the Nth call may be of whichever kind comes up, so each of the texts is accepted.
    return {"File access denied", "Disk full", "I/O error 1117"};
}

const char* NameOf(FaultOp op) {
    switch (op) {
    case FaultOp::Any: return "any";
    case FaultOp::Open: return "open";
    case FaultOp::Read: return "read";
    case FaultOp::Write: return "write";
    case FaultOp::Size: return "size";
    case FaultOp::Flush: return "flush";
    case FaultOp::Close: return "close";
    case FaultOp::Rename: return "rename";
    case FaultOp::Remove: return "remove";
    }
    return "?";
}

// Puts a fault-injecting layer over the real file system for the length of each test. TearDown
// takes the pointer back before the fixture's members are destroyed, so the platform is never left
// pointing at a dead object.
class RewriteFaults : public ::testing::Test {
protected:
    RewriteFaults() : faulty_(platform::RealFiles()) {}
    void SetUp() override { platform::SetFiles(&faulty_); }
    void TearDown() override { platform::SetFiles(nullptr); }

    // Runs the rewrite with the Nth call of the kind failing, N = 1, 2, 3 ...
    // until no fault fires. Open counts the .dat's open and then the .tmp's
    // creation; reads and writes go by blocks. After every run the data file holds the old records or
    // the new ones, whole.
    template <class Record>
    void LoopOverFaults(const std::string& dat, const std::string& before, const std::string& after,
                        const std::function<void()>& rewrite) {
        for (FaultOp op : {FaultOp::Any, FaultOp::Open, FaultOp::Read, FaultOp::Write, FaultOp::Flush, FaultOp::Close,
                           FaultOp::Rename}) {
            // Failing once lets the cleanup after the error succeed. Failing from the Nth call on
            // makes later calls of that kind fail too, cleanup included, and the data file must
            // still be whole.
            for (bool always : {false, true}) {
                int faultyRuns = 0;
                // The loop has no bound of its own and ends at the first run in which no fault
                // fires. If a rewrite opens two files, n = 1 and n = 2 fail an open, and n = 3
                // runs through and is checked as a success.
                for (int n = 1;; ++n) {
                    SCOPED_TRACE(testing::Message() << NameOf(op) << " call " << n << (always ? " on" : " once"));
                    ASSERT_LT(n, 200) << "faults never stop";
                    // Written anew for each run, because the run before may already have left the
                    // new content.
                    storetest::WriteBytes(dat, before);
                    const std::size_t handles = OpenHandles();
                    std::string shown;
                    // Armed only once the starting file is in place and the handles are counted,
                    // so that N counts the calls of the rewrite alone.
                    faulty_.FailAt(n, op, always);
                    try {
                        rewrite();
                    } catch (const platform::InOutError& e) {
                        shown = e.what();
                    }
                    // The count is taken before the reset, and the reset comes before the checks,
                    // so that they run with no fault armed.
                    const int fired = faulty_.FaultsFired();
                    faulty_.Reset();

                    EXPECT_EQ(OpenHandles(), handles) << "a handle was left open";
                    const std::string now = storetest::ReadBytes(dat);
                    std::vector<Record> records;
                    // Decode refuses a length that is not a multiple of the record size, which is
                    // how a torn file would show.
                    EXPECT_TRUE(storetest::Decode(now, records)) << "the data file is not whole";
                    // No fault fired, so N is past the last call of this kind: the rewrite must
                    // have shown no error and left the new content.
                    if (fired == 0) {
                        EXPECT_EQ(shown, "");
                        EXPECT_EQ(now, after);
                        break;
                    }
                    ++faultyRuns;
                    // A fault that fired must also be reported. If the rewrite swallowed it, the
                    // text would be empty, which is in none of the sets.
                    EXPECT_TRUE(TextsOf(op).count(shown)) << "shown: " << shown;
                    // Both contents are allowed, because the failing call may come before or after
                    // the new file takes the old one's place.
                    EXPECT_TRUE(now == before || now == after);
                }
                // Without this, a kind the rewrite never calls would pass unnoticed, ending at n =
                // 1 with nothing tested.
                EXPECT_GT(faultyRuns, 0) << NameOf(op) << " never reached";
            }
        }
    }

    storetest::TempFolder folder_;
    platform::FaultyFileSystem faulty_;
};

TEST_F(RewriteFaults, ReplacingAProduct) {
    const std::string dat = folder_.PathOf("Inventory.dat");
    const std::string tmp = folder_.PathOf("Inventory.tmp");
    const std::vector<ProductRecord> before = {Product("Bolt", "1"), Product("Nut", "2"), Product("Washer", "3")};
    const std::vector<ProductRecord> after = {Product("Bolt", "1"), Product("Nut", "20"), Product("Washer", "3")};
    LoopOverFaults<ProductRecord>(dat, Bytes(before), Bytes(after), [&] {
        // Made inside the action, so no run sees a record left by the one before.
        ProductRecord buffer;
        store::RecordFileRewrite<ProductRecord>(dat, tmp, buffer, [](const char* stored, int, ProductRecord& record) {
            record = ProductRecord::Decode(stored);
            // Nut alone is changed, its stock going from 2 to 20; Bolt and Washer are copied.
            if (record.Product != "Nut") return RewriteAction::Copy;
            record.Stock = "20";
            return RewriteAction::Replace;
        });
    });
}

TEST_F(RewriteFaults, RemovingAnInvoice) {
    const std::string dat = folder_.PathOf("Invoice.dat");
    const std::string tmp = folder_.PathOf("Invoice.tmp");
    LoopOverFaults<InvoiceRecord>(dat, Bytes<InvoiceRecord>({Invoice(1), Invoice(2), Invoice(3)}),
                                  Bytes<InvoiceRecord>({Invoice(1), Invoice(3)}), [&] {
                                      InvoiceRecord buffer;
                                      store::RecordFileRewrite<InvoiceRecord>(
                                          dat, tmp, buffer, [](const char*, int position, InvoiceRecord&) {
                                              // Positions count from 1, so 2 is Invoice(2), the
                                              // one absent from the expected content.
                                              return position == 2 ? RewriteAction::Remove : RewriteAction::Copy;
                                          });
                                  });
}

// A forced error number shows its own text.
TEST_F(RewriteFaults, ForcedCodeShowsItsText) {
    const std::string dat = folder_.PathOf("Inventory.dat");
    const std::string before = Bytes<ProductRecord>({Product("Bolt", "1")});
    // The number forced here takes the place of the one the kind of call gives by itself: a
    // failing write shows "File access denied" for 5, not "Disk full".
    const struct {
        FaultOp op;
        int code;
        const char* text;
    } cases[] = {
        {FaultOp::Open, 2, "File not found"},
        {FaultOp::Write, 5, "File access denied"},
        {FaultOp::Read, 100, "Read beyond end of file"},
        {FaultOp::Flush, 101, "Disk full"},
        {FaultOp::Rename, 32, "I/O error 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storetest::WriteBytes(dat, before);
        faulty_.FailAt(1, c.op, false, c.code);
        try {
            ProductRecord buffer;
            // Every record is copied, so the old and new contents are the same bytes and the
            // comparison at the end holds on either side of the swap.
            store::RecordFileRewrite<ProductRecord>(
                dat, folder_.PathOf("Inventory.tmp"), buffer,
                [](const char*, int, ProductRecord&) { return RewriteAction::Copy; });
            ADD_FAILURE() << "no error";
        } catch (const platform::InOutError& e) {
            EXPECT_EQ(e.Code(), c.code);
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(faulty_.FaultsFired(), 1);
        // Clears the fault so that the next case starts its own count, which must again come to 1.
        faulty_.Reset();
        EXPECT_EQ(storetest::ReadBytes(dat), before);
    }
}

}  // namespace
