// Every desk action that writes, with each of its file calls made to fail in
// turn (once, and from then on) until a run sees no fault: the action ends in
// its success or its error box, every .dat stays whole, no unit of stock is
// lost or doubled, and nothing is shown as done that the files do not hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "deskops/DeskOpsFixture.h"
#include "platform/Convert.h"
#include "platform/FaultyFileSystem.h"
#include "platform/RollbackJournal.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace {

namespace fs = std::filesystem;
using forms::ModalResult;
using forms::MsgType;
using platform::FaultOp;

// The records as the program reads them: a change that failed and could not
// be undone is rolled back first.
template <class Record>
std::vector<Record> Records(const fs::path& path, const std::string& programPath) {
    platform::SettleLeftChange(programPath);
    std::vector<Record> records;
    if (!fs::exists(path)) return records;
    const std::string bytes = harness::ReadFile(path);
    EXPECT_EQ(bytes.size() % Record::Size, 0u) << path << " is torn";
    for (std::size_t at = 0; at + Record::Size <= bytes.size(); at += Record::Size)
        records.push_back(Record::Decode(bytes.data() + at));
    return records;
}

// Two saved invoices of 3 and 4 Widgets; Widget and Gadget have 10 each.
struct Desk : deskops::SavedFiles {
    Desk() {
        store::InvoiceRecord r;
        r.FirstName = "Ann";
        r.LastName = "Lee";
        r.Shipping = r.Tax = r.SubTotal = r.Total = r.Labor = "0";
        r.LineIndex = 2;
        r.LineProduct[0] = "Widget";
        r.LinePrice[0] = "1.00";
        std::vector<store::InvoiceRecord> invoices(2, r);
        invoices[0].LineQuantity[0] = "3";
        invoices[1].LineQuantity[0] = "4";
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), storetest::Bytes(invoices));
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), storetest::Bytes(std::vector{deskops::SavedProduct("Widget", "10"),
                                                                                  deskops::SavedProduct("Gadget", "10")}));
        s.StartAndSettle();
        s.Backend.Messages.clear();
    }
    std::vector<store::ProductRecord> Products() {
        return Records<store::ProductRecord>(s.PathOf("Inventory/Inventory.dat"), s.Main().Files.InventoryDat);
    }
    std::vector<store::InvoiceRecord> Invoices() {
        return Records<store::InvoiceRecord>(s.PathOf("Invoices/Invoice.dat"), s.Main().Files.InvoiceDat);
    }
    // Units in stock, on the desk's lines, and in saved invoices; a saved
    // invoice the desk shows counts by its lines on the desk.
    std::int64_t Units() {
        std::int64_t units = 0;
        for (const auto& p : Products()) units += platform::StrToInt(p.Stock);
        const auto invoices = Invoices();
        for (std::size_t k = 0; k < invoices.size(); ++k) {
            if (static_cast<int>(k) + 1 == s.Main().FoundPosition) continue;
            for (int line = 0; line + 1 < invoices[k].LineIndex; ++line)
                if (!invoices[k].LineProduct[line].empty()) units += platform::StrToInt(invoices[k].LineQuantity[line]);
        }
        for (int row = 1; row < s.Main().LineIndex; ++row)
            if (!s.Main().Invoice->Cell(1, row).empty()) units += platform::StrToInt(s.Main().Invoice->Cell(1, row));
        return units;
    }
    int DeskLines() { return s.Main().LineIndex - 1; }
    void Move(const std::string& product, const std::string& quantity) {
        s.PickItem("MainForm", "ProductListing", product == "Widget" ? 0 : 1);
        s.Main().Quanity->SetItemIndex(std::stoi(quantity) - 1);
        s.Press("MainForm", "Purchase");
    }
};

struct Action {
    std::string Name;
    std::vector<FaultOp> Ops;
    std::function<void(Desk&)> Prepare;
    std::function<void(Desk&)> Do;
    // What the files hold once the action is done, and what the desk shows
    // as done; both as seen after the run.
    std::function<bool(Desk&)> Stored, ShownDone;
    // The change of Units() that the action makes, from the prepared desk.
    std::int64_t Change;
};

// Two Widgets and a Gadget moved onto the new sale.
void TwoLines(Desk& d) {
    d.Move("Widget", "2");
    d.Move("Gadget", "1");
}

std::vector<Action> Actions() {
    const auto none = [](Desk&) {};
    const auto nothingShown = [](Desk&) { return false; };
    // Gizmo and one more product in a CSV file, and the import of it.
    const auto productsCsv = [](const char* second) {
        return [second](Desk& d) {
            harness::WriteFile(d.s.PathOf("Xport/products.csv"),
                               "product,price,stock\nGizmo,2.00,7\n" + std::string(second) + "\n");
        };
    };
    const auto importProducts = [](Desk& d) {
        d.s.Backend.ChooseFile(d.s.PathOf("Xport/products.csv").string());
        d.s.Menu("ImportProductsCsv1");
    };
    return {
        {"add product", {FaultOp::Any}, none,
         [](Desk& d) {
             d.s.Main().Product->SetText("Gizmo");
             d.s.Main().Stock->SetText("7");
             d.s.Press("MainForm", "AddProduct");
         },
         [](Desk& d) { return d.StockOf("Gizmo") == 7; }, [](Desk& d) { return d.Listed("Gizmo"); }, 7},
        // Every product of the file is stored, or none.
        {"import products", {FaultOp::Any}, productsCsv("Bolt,0.10,5"), importProducts,
         [](Desk& d) { return d.StockOf("Gizmo") == 7 && d.StockOf("Bolt") == 5; },
         [](Desk& d) { return d.Shown("2 products added from products.csv."); }, 12},
        // A second run: the stock of the product stored already is replaced.
        {"update products from a file", {FaultOp::Any}, productsCsv("Widget,1.00,15"), importProducts,
         [](Desk& d) { return d.StockOf("Gizmo") == 7 && d.StockOf("Widget") == 15; },
         [](Desk& d) { return d.Shown("1 product updated and 1 added from products.csv."); }, 12},
        {"update product", {FaultOp::Any},
         [](Desk& d) { d.s.PickItem("MainForm", "ProductListing", 1); },
         [](Desk& d) {
             d.s.Main().Stock->SetText("12");
             d.s.Press("MainForm", "UpDate");
         },
         [](Desk& d) { return d.StockOf("Gadget") == 12; }, nothingShown, 2},
        {"delete product", {FaultOp::Any},
         [](Desk& d) { d.s.PickItem("MainForm", "ProductListing", 1); },
         [](Desk& d) { d.s.Press("MainForm", "DeleteProduct"); },
         [](Desk& d) { return d.StockOf("Gadget") < 0; }, [](Desk& d) { return !d.Listed("Gadget"); }, -10},
        {"move", {FaultOp::Any}, none, [](Desk& d) { d.Move("Widget", "2"); },
         [](Desk& d) { return d.StockOf("Widget") == 8; }, [](Desk& d) { return d.DeskLines() == 1; }, 0},
        {"undo", {FaultOp::Any}, TwoLines,
         [](Desk& d) {
             d.s.ClickCell("MainForm", "Invoice", 0, 2);
             d.s.Press("MainForm", "UndoPurchase");
         },
         [](Desk& d) { return d.StockOf("Gadget") == 10; }, [](Desk& d) { return d.DeskLines() == 1; }, 0},
        {"return", {FaultOp::Any}, TwoLines, [](Desk& d) { d.s.Press("MainForm", "ReturnToStock"); },
         [](Desk& d) { return d.StockOf("Widget") == 10 && d.StockOf("Gadget") == 10; },
         [](Desk& d) { return d.DeskLines() == 0; }, 0},
        // The delete commands leave the desk first: its unsaved lines are
        // saved with the sale (and go with the invoices) or given back.
        {"delete invoices, saving the desk", {FaultOp::Any, FaultOp::Remove}, TwoLines,
         [](Desk& d) {
             d.s.Backend.Answer(ModalResult::Save);
             d.s.Menu("DeleteInvoiceDataFile1");
             d.s.Backend.FireTimers();
         },
         [](Desk& d) { return d.Invoices().empty(); }, [](Desk& d) { return d.Shown("Database Ready!!!"); }, -10},
        {"delete invoices, giving back", {FaultOp::Any, FaultOp::Remove}, TwoLines,
         [](Desk& d) {
             d.s.Backend.Answer(ModalResult::Discard);
             d.s.Menu("DeleteInvoiceDataFile1");
             d.s.Backend.FireTimers();
         },
         [](Desk& d) { return d.Invoices().empty(); }, [](Desk& d) { return d.Shown("Database Ready!!!"); }, -7},
        {"delete products, saving the desk", {FaultOp::Any, FaultOp::Remove}, TwoLines,
         [](Desk& d) {
             d.s.Backend.Answer(ModalResult::Save);
             d.s.Menu("DeleteInventoryFile1");
         },
         [](Desk& d) { return !fs::exists(d.s.PathOf("Inventory/Inventory.dat")); },
         [](Desk& d) { return d.Shown("\"Product Database\" Deleted."); }, -17},
        {"delete products, giving back", {FaultOp::Any, FaultOp::Remove}, TwoLines,
         [](Desk& d) {
             d.s.Backend.Answer(ModalResult::Discard);
             d.s.Menu("DeleteInventoryFile1");
         },
         [](Desk& d) { return !fs::exists(d.s.PathOf("Inventory/Inventory.dat")); },
         [](Desk& d) { return d.Shown("\"Product Database\" Deleted."); }, -20},
    };
}

TEST(ActionFaults, EachFailingFileCallEndsTheActionCleanly) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    for (const Action& action : Actions()) {
        for (FaultOp op : action.Ops) {
            for (bool always : {false, true}) {
                int n = 1;
                for (;; ++n) {
                    SCOPED_TRACE(testing::Message() << action.Name << (op == FaultOp::Remove ? ", removal " : ", call ")
                                                    << n << (always ? " on" : " once"));
                    ASSERT_LT(n, 200);
                    Desk d;
                    action.Prepare(d);
                    const std::int64_t before = d.Units();
                    d.s.Backend.Messages.clear();

                    platform::SetFiles(&faulty);
                    faulty.FailAt(n, op, always);
                    action.Do(d);
                    const int fired = faulty.FaultsFired();
                    faulty.Reset();
                    platform::SetFiles(nullptr);

                    const bool stored = action.Stored(d);
                    const std::int64_t units = d.Units();  // also checks each .dat is whole
                    bool error = false;
                    for (const auto& m : d.s.Messages()) error = error || m.Type == MsgType::Error;
                    if (fired == 0) {
                        EXPECT_FALSE(error) << d.s.LastMessage();
                        EXPECT_TRUE(stored);
                        EXPECT_EQ(units, before + action.Change);
                        break;
                    }
                    if (action.ShownDone(d)) {
                        EXPECT_TRUE(stored) << "shown as done but not stored";
                    }
                    if (!stored) {
                        EXPECT_TRUE(error) << "neither done nor an error shown";
                    }
                    // A return gives its lines back one by one: a failure
                    // part-way keeps every unit, in stock or on the desk.
                    if (action.Change == 0)
                        EXPECT_EQ(units, before);
                    else
                        EXPECT_EQ(units, stored ? before + action.Change : before);
                }
                EXPECT_GT(n, 1) << action.Name << " made no fault";
            }
        }
    }
}

}  // namespace
