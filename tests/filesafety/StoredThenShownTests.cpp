// A change that is stored, and then only showing it fails: the box says the
// change is stored and what failed, never just the error, so no one makes the
// change again; a listing left behind the file is listed again at the next
// product action.
#include <gtest/gtest.h>

#include <functional>

#include "harness/Session.h"
#include "platform/FaultyFileSystem.h"
#include "platform/RollbackJournal.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace {

using forms::MsgType;
using platform::FaultOp;

std::string Products(const std::vector<std::string>& names) {
    std::vector<store::ProductRecord> records;
    for (const std::string& name : names) {
        store::ProductRecord p;
        p.Product = name;
        p.Price = "1.00";
        p.Stock = "5";
        p.WeightOz = "1";
        records.push_back(p);
    }
    return storetest::Bytes(records);
}

struct Shop {
    Shop() {
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), Products({"P1", "P2", "P3"}));
        s.StartAndSettle();
    }
    // As the program reads them: a change that failed and could not be
    // undone is rolled back first.
    std::vector<store::ProductRecord> Stored() {
        platform::SettleLeftChange(s.Main().Files.InventoryDat);
        std::vector<store::ProductRecord> records;
        EXPECT_TRUE(storetest::Decode(harness::ReadFile(s.PathOf("Inventory/Inventory.dat")), records));
        return records;
    }
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& p : Stored()) names.push_back(p.Product);
        return names;
    }
    std::string StockOf(const std::string& name) {
        for (const auto& p : Stored())
            if (p.Product == name) return p.Stock;
        return "";
    }
    std::vector<forms::ShownMessage> Shown(MsgType type) {
        std::vector<forms::ShownMessage> shown;
        for (const auto& m : s.Messages())
            if (m.Type == type) shown.push_back(m);
        return shown;
    }
    std::vector<std::string> Listed() { return s.Main().ProductListing->Items(); }

    harness::Session s;
};

struct Change {
    const char* Name;
    std::function<void(Shop&)> Do;
    std::function<bool(Shop&)> Stored;
    const char* Said;  // how the box begins when showing the stored change fails
};

// Each file call of a product update or delete made to fail in turn, once
// and from then on. Whenever the change reached the file, no error box says
// otherwise; the box says it is stored. The next product actions then find
// every product: an undo gives a line's stock back, and an added product
// joins a listing of the whole file.
TEST(StoredThenShown, AStoredProductChangeIsNeverReportedOnlyAsAnError) {
    const Change changes[] = {
        {"update product",
         [](Shop& d) {
             d.s.Type("MainForm", "Stock", "9");
             d.s.Press("MainForm", "UpDate");
         },
         [](Shop& d) { return d.StockOf("P2") == "9"; }, "The product is stored, but the product listing could not be loaded: "},
        {"delete product",
         [](Shop& d) { d.s.Press("MainForm", "DeleteProduct"); },
         [](Shop& d) { return d.StockOf("P2").empty(); }, "The product is deleted, but the first product could not be shown: "},
    };
    platform::FaultyFileSystem faulty(platform::RealFiles());
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    for (const Change& change : changes) {
        for (bool always : {false, true}) {
            int storedThenFailed = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << change.Name << ", call " << n << (always ? " on" : " once"));
                ASSERT_LT(n, 100);
                Shop d;
                d.s.PickItem("MainForm", "ProductListing", 0);
                d.s.Press("MainForm", "Purchase");  // P1: 5 -> 4, on the desk
                d.s.PickItem("MainForm", "ProductListing", 1);
                d.s.Backend.Messages.clear();

                platform::SetFiles(&faulty);
                faulty.FailAt(n, FaultOp::Any, always);
                change.Do(d);
                const int fired = faulty.FaultsFired();
                faulty.Reset();
                platform::SetFiles(nullptr);

                const auto errors = d.Shown(MsgType::Error);
                const auto warnings = d.Shown(MsgType::Warning);
                if (fired == 0) {
                    EXPECT_TRUE(change.Stored(d));
                    EXPECT_TRUE(errors.empty() && warnings.size() <= 1) << d.s.LastMessage();  // delete asks a warning
                    break;
                }
                if (!change.Stored(d)) {
                    EXPECT_EQ(errors.size(), 1u);
                    continue;
                }
                // A close that fails once a change in place is made has nothing to say.
                if (errors.empty() && warnings.empty()) continue;
                ++storedThenFailed;
                EXPECT_TRUE(errors.empty()) << errors.front().Text;
                ASSERT_FALSE(warnings.empty());
                EXPECT_TRUE(warnings.back().Text.starts_with(change.Said)) << warnings.back().Text;

                d.s.ClickCell("MainForm", "Invoice", 0, 1);
                d.s.Press("MainForm", "UndoPurchase");
                EXPECT_EQ(d.StockOf("P1"), "5");
                d.s.Type("MainForm", "Product", "P9");
                d.s.Press("MainForm", "AddProduct");
                EXPECT_EQ(d.Listed(), d.StoredNames());
            }
            EXPECT_GE(storedThenFailed, 1);
        }
    }
}

// A product that could not be shown leaves the desk on the product its
// fields show: an update then stores them in that product's own record and
// leaves the one it could not show alone.
TEST(StoredThenShown, AnUpdateAfterAFailedShowStoresTheFieldsInTheirOwnRecord) {
    Shop d;
    ASSERT_EQ(d.s.Text("MainForm", "Product"), "P1");
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(1, FaultOp::Read);
    d.s.PickItem("MainForm", "ProductListing", 1);
    platform::SetFiles(nullptr);
    ASSERT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(d.s.Text("MainForm", "Product"), "P1");

    d.s.Type("MainForm", "Stock", "7");
    d.s.Backend.Messages.clear();
    d.s.Press("MainForm", "UpDate");
    EXPECT_EQ(d.s.Messages().front().Text, "Are you sure you want to \"Update\" the product P1?");
    EXPECT_EQ(d.StoredNames(), (std::vector<std::string>{"P1", "P2", "P3"}));
    EXPECT_EQ(d.StockOf("P1"), "7");
    EXPECT_EQ(d.StockOf("P2"), "5");
}

// A start-up that could not open the inventory lists nothing and says so as
// before; the next product action lists the whole file with the new product.
TEST(StoredThenShown, AListingThatFailedAtStartUpIsListedAtTheNextProductAction) {
    harness::Session s;
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), Products({"P1", "P2", "P3"}));
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(1, FaultOp::Open);
    s.Start();
    platform::SetFiles(nullptr);
    ASSERT_EQ(faulty.FaultsFired(), 1);
    s.Backend.FireTimers();
    ASSERT_FALSE(s.Messages().empty());
    EXPECT_EQ(s.Messages().front().Text, "File access denied");
    EXPECT_EQ(s.LastMessage(), "Database Ready!!!");
    EXPECT_TRUE(s.Main().ProductListing->Items().empty());

    s.Type("MainForm", "Product", "P4");
    s.Press("MainForm", "AddProduct");
    EXPECT_EQ(s.Main().ProductListing->Items(), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
}

// A database tool that replaced or deleted Invoice.dat, then a count that
// fails: the box says the database changed and what failed.
TEST(StoredThenShown, AnInvoiceDatabaseChangedAndNotCountedIsSaidToBeChanged) {
    const struct {
        const char* command;
        const char* said;
    } cases[] = {
        {"OpenInvoiceDatabase", "The invoice database is loaded, but counting its invoices failed: File access denied"},
        {"DeleteInvoiceDataFile1", "The invoice database is deleted, but counting its invoices failed: File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        harness::Session s;
        s.StartAndSettle();
        harness::WriteFile(s.PathOf("Xport/Copy.dat"), "");
        s.Backend.ChooseFile(s.PathOf("Xport/Copy.dat").string());
        s.Menu(c.command);
        s.Backend.Messages.clear();
        platform::FaultyFileSystem faulty(platform::RealFiles());
        platform::SetFiles(&faulty);
        faulty.FailAt(1, FaultOp::Open);
        s.Backend.FireTimers();
        platform::SetFiles(nullptr);
        ASSERT_EQ(faulty.FaultsFired(), 1);
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Text, c.said);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
    }
}

}  // namespace
