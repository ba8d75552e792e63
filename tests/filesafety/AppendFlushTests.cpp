// Sale and Add product put their record on the disk before they say so: the
// flush of the append comes before "Invoice" Saved To Database. and before
// the listing shows the product, and a failing flush leaves no new record and
// no word of success.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "DeskAppends.h"
#include "harness/Session.h"
#include "platform/FaultyFileSystem.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

namespace fs = std::filesystem;
using filesafety::Append;
using filesafety::kAppends;
using forms::MsgType;

// The order of the flushes and of what the program tells the user.
class OrderLog : public platform::FaultyFileSystem {
public:
    OrderLog() : FaultyFileSystem(platform::RealFiles()) {}
    void Flush(int handle) override {
        FaultyFileSystem::Flush(handle);
        Events.push_back(WhenFlushed ? WhenFlushed() : "flush");
    }
    std::function<std::string()> WhenFlushed;
    std::vector<std::string> Events;
};

class Appends : public ::testing::Test {
protected:
    void SetUp() override {
        store::ProductRecord p;
        p.Product = "Widget";
        p.Price = "1.00";
        p.Stock = "10";
        p.WeightOz = "1";
        char b[store::ProductRecord::Size];
        p.Encode(b);
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), std::string(b, sizeof b));
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), "");
        s.StartAndSettle();
        s.Backend.Messages.clear();
        platform::SetFiles(&files);
    }
    void TearDown() override { platform::SetFiles(nullptr); }

    harness::Session s;
    OrderLog files;
};

TEST_F(Appends, AFailingFlushStoresNothingAndSaysSo) {
    for (const Append& a : kAppends) {
        SCOPED_TRACE(a.Name);
        a.Prepare(s);
        const auto size = fs::file_size(s.PathOf(a.File));
        s.Backend.Messages.clear();
        files.FailAt(1, platform::FaultOp::Flush);
        a.Do(s);
        EXPECT_EQ(files.FaultsFired(), 1);
        files.Reset();

        ASSERT_FALSE(s.Messages().empty());
        EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
        EXPECT_EQ(fs::file_size(s.PathOf(a.File)), size);
        EXPECT_FALSE(a.Told(s));
    }
}

TEST_F(Appends, TheFlushComesBeforeTheWord) {
    for (const Append& a : kAppends) {
        SCOPED_TRACE(a.Name);
        a.Prepare(s);
        const auto size = fs::file_size(s.PathOf(a.File));
        files.Events.clear();
        s.Backend.Messages.clear();
        // Each flush notes whether the new record was on file and whether
        // the desk had told of it yet.
        files.WhenFlushed = [&] {
            const bool inFile = fs::file_size(s.PathOf(a.File)) == size + a.RecordSize;
            return std::string(inFile ? "record flushed" : "flush") + (a.Told(s) ? " after telling" : "");
        };
        a.Do(s);
        files.WhenFlushed = nullptr;

        EXPECT_TRUE(a.Told(s));
        EXPECT_EQ(fs::file_size(s.PathOf(a.File)), size + a.RecordSize);
        EXPECT_NE(std::find(files.Events.begin(), files.Events.end(), "record flushed"), files.Events.end())
            << testing::PrintToString(files.Events);
    }
}

}  // namespace
