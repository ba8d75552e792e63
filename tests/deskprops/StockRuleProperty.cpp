// Random days at the desk, from fixed seeds: products added, updated and
// deleted; moves, undos and returns; Sale, New, Find, ReBill, UpDate and
// Delete; switches and rates changed; the database tools; every question
// answered with each of its buttons. After every action:
//  - every unit is in stock, in a saved invoice, on the desk as an unsaved
//    change (its lines less those of the saved invoice it shows), or gone
//    with a deleted invoice; together they are the stock entered through Add
//    and Update;
//  - a desk whose lines were all moved in the run shows the totals of a fresh
//    invoice of the same lines under the switches and rates in force, and
//    keeps the labor its total includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "forms/Lists.h"
#include "harness/Session.h"
#include "ledger/Amount.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

using forms::ModalResult;
using forms::MsgButtons;
using ledger::Amount;
namespace fs = std::filesystem;

// Columns of the desk's Invoice grid, in grid order from 0. The sale lines sit in rows 1 to
// LineIndex - 1, so LineIndex is the next free row and an empty desk has LineIndex 1.
enum { kProduct, kQuantity, kPrice, kAmount };
// Columns of the Totals grid, whose figures are read from row 1. The order here must match the
// grid, as CheckTotals compares the cells by these positions.
enum { kShipping, kTax, kSubTotal, kTotal };

// Reads a file as fixed-size records laid end to end. A missing file gives an empty list, and a
// tail shorter than one record is left out: a file of two and a half records gives two.
template <class Record>
std::vector<Record> Records(const fs::path& path) {
    std::vector<Record> records;
    if (!fs::exists(path)) return records;
    const std::string bytes = harness::ReadFile(path);
    for (std::size_t at = 0; at + Record::Size <= bytes.size(); at += Record::Size)
        records.push_back(Record::Decode(bytes.data() + at));
    return records;
}

// Plays one random day and keeps a second set of books beside the program's. Act performs an
// action, Answer replies to the questions it raises, Settle brings the books up to date, and
// CheckStock and CheckTotals compare them with the files and the desk.
class Day {
public:
    // The session is started before Rebase, which reads the main form and the data files. Whatever
    // stock the files hold at that point becomes the starting balance.
    explicit Day(unsigned seed) : random_(seed) {
        s.StartAndSettle();
        s.Check("OptionsForm", "Invoice", true);
        s.Backend.WhenAsked = [this](const forms::ShownMessage& m) { return Answer(m); };
        Rebase();
    }

    // Runs the actions, stopping at the first that breaks a rule.
    void Run(int actions) {
        for (int i = 0; i < actions && !::testing::Test::HasFailure(); ++i) {
            // Cleared for each action, so that DatabaseTool finds only questions asked by the tool
            // it has just run.
            s.Backend.Messages.clear();
            chose_ = discardedFound_ = false;
            toDelete_.reset();
            // Counted before the action, as Settle takes a delete for done only when the file has
            // become one record shorter.
            const int countBefore = static_cast<int>(Invoices().size());
            Act();
            if (!open_) return;
            // Settle comes before the checks: until it has noted the units of a deleted invoice,
            // or started the books again after a database tool, CheckStock would compare against
            // an outdated balance.
            Settle(countBefore);
            // Products are added only under names made of "P" and a number, so a record that
            // begins with anything else, or is empty, was written or read at the wrong place.
            for (const auto& p : Products()) EXPECT_EQ(p.Product.substr(0, 1), "P") << "record after: " << trace_;
            if (fs::exists(s.PathOf("Xport/InventoryCopy.dat"))) {
                for (const auto& p : Records<store::ProductRecord>(s.PathOf("Xport/InventoryCopy.dat")))
                    EXPECT_EQ(p.Product.substr(0, 1), "P") << "copy after: " << trace_;
            }
            CheckStock();
            CheckTotals();
        }
    }

    harness::Session s;

private:
    desk::TMainForm& M() { return s.Main(); }
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }
    // A number from 0 to n - 1. n must be at least 1, so callers with a list that can be empty
    // check it first; Pick has the same need.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T>
    T Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
    }
    fs::path InventoryDat() { return s.PathOf("Inventory/Inventory.dat"); }
    fs::path InvoiceDat() { return s.PathOf("Invoices/Invoice.dat"); }
    // Read from disk on each call, so the checks see what was stored and not what the program
    // holds in memory.
    std::vector<store::ProductRecord> Products() { return Records<store::ProductRecord>(InventoryDat()); }
    std::vector<store::InvoiceRecord> Invoices() { return Records<store::InvoiceRecord>(InvoiceDat()); }
    // A stored or shown whole number; anything else is a broken rule.
    int Int(const std::string& text) {
        // stoi throws on empty text and on numbers out of range, and stops at the first odd
        // character: "12x" uses 2 of 3 characters and so falls through to the failure below. The 0
        // returned then lets the action finish; Run stops before the next one.
        try {
            std::size_t used = 0;
            const int n = std::stoi(text, &used);
            if (used == text.size()) return n;
        } catch (const std::exception&) {
        }
        std::ostringstream desk;
        // Goes one row past the last line, so the message also shows what stands in the next free
        // row.
        for (int row = 1; row < M().LineIndex + 1; ++row)
            desk << "[" << M().Invoice->Cell(kProduct, row) << "," << M().Invoice->Cell(kQuantity, row) << "]";
        desk << " found " << M().FoundPosition << " products:";
        for (const auto& p : Products()) desk << " " << p.Product << "=" << p.Stock;
        ADD_FAILURE() << "not a whole number: '" << text << "' desk " << desk.str() << " after: " << trace_;
        return 0;
    }
    void Note(const std::string& what) {
        trace_ += what + "; ";
        // Keeps the latest 1200 characters, enough to follow the last actions; the oldest note may
        // be cut in its middle.
        if (trace_.size() > 1200) trace_.erase(0, trace_.size() - 1200);
    }

    // Every question gets one of its buttons; what the answers mean for the
    // desk is noted for the checks.
    std::optional<ModalResult> Answer(const forms::ShownMessage& m) {
        // A box with only an OK button leaves nothing to choose: no random number is drawn and no
        // answer is noted.
        if (m.Buttons == MsgButtons::Ok) return std::nullopt;
        ModalResult answer;
        if (m.Buttons == MsgButtons::SaveDiscardCancel) {
            answer = Pick(std::vector<ModalResult>{ModalResult::Save, ModalResult::Discard, ModalResult::Cancel});
            // Discard counts only while a saved invoice is shown (FoundPosition above 0). Settle
            // then clears movedOnly_, because the lines on the desk can come from the stored
            // record.
            if (answer == ModalResult::Discard && M().FoundPosition > 0) discardedFound_ = true;
        } else if (m.Text.rfind("Found ", 0) == 0) {
            // For this question it is Cancel, not Ok, that sets chose_ and so ends the totals
            // check until the desk is empty again.
            answer = Chance(55) ? ModalResult::Ok : ModalResult::Cancel;
            if (answer == ModalResult::Cancel) chose_ = true;
        } else {
            answer = Chance(80) ? ModalResult::Ok : ModalResult::Cancel;
        }
        // The invoice a confirmed Delete removes, as it stands when asked.
        if (m.Text.rfind("Are you sure you want to \"Delete\" this customer", 0) == 0 && answer == ModalResult::Ok) {
            // The record is copied now because the file no longer holds it once the delete is
            // done. FoundPosition counts from 1, hence the at - 1; the position is checked against
            // the file before it is used.
            const auto invoices = Invoices();
            const int at = M().FoundPosition;
            if (at >= 1 && at <= static_cast<int>(invoices.size()))
                toDelete_ = invoices[static_cast<std::size_t>(at - 1)];
        }
        Note(std::string("answer ") + std::to_string(static_cast<int>(answer)));
        return answer;
    }

    void PickListed() { s.PickItem("MainForm", "ProductListing", Below(M().ProductListing->Count())); }
    bool OnDesk(const std::string& name) {
        for (int row = 1; row < M().LineIndex; ++row)
            if (M().Invoice->Cell(kProduct, row) == name) return true;
        return false;
    }
    // Gives -1 when no record has the name. Stock is entered as 0 to 39, so callers take a result
    // of 0 or more to mean that the product exists.
    int StockOf(const std::string& name) {
        for (const auto& p : Products())
            if (p.Product == name) return Int(p.Stock);
        return -1;
    }

    void Act() {
        const int listed = M().ProductListing->Count();
        // Repeated case labels set how often an action comes up: a move has four chances in 22, an
        // add, a sale or a database tool two, the others one.
        switch (Below(22)) {
        case 0:
        case 1: {
            // The number goes up even when the add is refused, so two adds in a day never use the
            // same name.
            const std::string name = "P" + std::to_string(nextProduct_++);
            const std::string stock = std::to_string(Below(40));
            Note("add " + name + " " + stock);
            s.Type("MainForm", "SupplierName", "Acme");
            s.Type("MainForm", "Product", name);
            s.Type("MainForm", "ProductPrice", Pick<std::string>({"1.00", "2.50", "0.333", "12.99", "5"}));
            s.Type("MainForm", "Stock", stock);
            s.Type("MainForm", "WeightOz", Pick<std::string>({"0.5", "1", "2", "8"}));
            s.Press("MainForm", "AddProduct");
            // The program may refuse the add, so the stock is booked only if the record is there.
            if (StockOf(name) >= 0) {
                EXPECT_EQ(StockOf(name), Int(stock)) << trace_;
                entered_[name] = Int(stock);
            }
            break;
        }
        case 2: {
            if (listed == 0) break;
            PickListed();
            const std::string name = M().Product->Text();
            const int before = StockOf(name);
            const std::string stock = std::to_string(Below(40));
            Note("update " + name + " to " + stock);
            s.Type("MainForm", "Stock", stock);
            if (Chance(50)) s.Type("MainForm", "ProductPrice", Pick<std::string>({"1.00", "3.25", "0.99"}));
            s.Press("MainForm", "UpDate");
            const int after = StockOf(name);
            // Only the difference is booked, as other units may be in invoices or on the desk.
            // With 13 entered, 10 in stock and 3 sold, an update to 4 books 13 + (4 - 10) = 7,
            // which is the 4 in stock and the 3 sold. A refused update adds 0.
            if (before >= 0 && after >= 0) entered_[name] += after - before;
            break;
        }
        case 3: {
            if (listed == 0 || !Chance(40)) break;
            PickListed();
            const std::string name = M().Product->Text();
            Note("delete product " + name);
            s.Press("MainForm", "DeleteProduct");
            // A delete that was cancelled leaves the record, and the product goes on being
            // counted. If a deleted product still has a line on the desk, the totals can't be
            // worked out again because its weight went with the record.
            if (StockOf(name) < 0) {
                gone_.insert(name);
                if (OnDesk(name)) movedOnly_ = false;
            }
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: {
            if (listed == 0) break;
            PickListed();
            M().Quanity->SetItemIndex(Below(6));
            Note("move " + M().Product->Text() + " x" + M().Quanity->Text());
            s.Press("MainForm", "Purchase");
            break;
        }
        case 8: {
            // Mostly selects the last line before the undo; otherwise the undo meets whatever
            // selection there is, or an empty desk.
            if (Chance(75) && M().LineIndex > 1) s.ClickCell("MainForm", "Invoice", 0, M().LineIndex - 1);
            Note("undo");
            s.Press("MainForm", "UndoPurchase");
            break;
        }
        case 9:
            Note("return");
            s.Press("MainForm", "ReturnToStock");
            break;
        case 10:
        case 11:
            Note("sale");
            s.Press("MainForm", "SaveSale");
            break;
        case 12:
            Note("new");
            s.Press("MainForm", "NewInvoice");
            break;
        case 13:
            Note("find");
            s.Press("MainForm", "FindCustomer");
            break;
        case 14:
            Note("rebill");
            s.Press("MainForm", "ReBill");
            break;
        case 15:
            Note("update invoice");
            s.Press("MainForm", "UpDateCustomer");
            break;
        case 16:
            Note("delete invoice");
            s.Press("MainForm", "DeleteCustomer");
            break;
        case 17: {
            const char* box = Pick<const char*>({"TaxEnable", "ShippingEnable", "LaborEnable"});
            Note(std::string("toggle ") + box);
            s.Check("MainForm", box, !s.Find<forms::CheckBox>("MainForm", box).Checked());
            break;
        }
        case 18: {
            const int which = Below(3);
            const char* box = which == 0 ? "TaxPercent" : which == 1 ? "ShipPerOz" : "LaborAmount";
            const std::string text = which == 0   ? Pick<std::string>({"7.75", "5", "0", "12.5"})
                                     : which == 1 ? Pick<std::string>({"0.32", "0.5", "1.25"})
                                                  : Pick<std::string>({"0.00", "12.50", "25"});
            Note(std::string("type ") + box + " " + text);
            s.Type("MainForm", box, text);
            break;
        }
        case 19:
        case 20: DatabaseTool(); break;
        case 21: {
            // Closing ends the day, so it is tried on about one action in 220 to leave most of a
            // run for the other actions.
            if (!Chance(10)) break;
            Note("close");
            M().Close();
            // A question answered with Cancel can keep the desk open, and the day then goes on.
            // Once it is closed Run returns without its own checks, so the stock is checked here.
            if (!M().Showing()) {
                open_ = false;
                // Closed: whatever was on the desk was saved or given back.
                EXPECT_FALSE(M().HasUnsavedChanges()) << trace_;
                CheckStock();
            }
            break;
        }
        }
    }

    // Units on the desk that the saved invoice it shows does not hold.
    bool DeskHoldsUnsavedUnits() {
        std::map<std::string, std::int64_t> units;
        for (int row = 1; row < M().LineIndex; ++row)
            units[M().Invoice->Cell(kProduct, row)] += Int(M().Invoice->Cell(kQuantity, row));
        const auto invoices = Invoices();
        const int at = M().FoundPosition;
        if (at >= 1 && at <= static_cast<int>(invoices.size())) {
            const auto& shown = invoices[std::size_t(at - 1)];
            // Takes off the lines of the saved invoice shown: 5 of a product on the desk against 2
            // in the record leave 3 unsaved. Fewer on the desk than in the record leaves a
            // negative number, which counts as unsaved too.
            for (int k = 1; k < shown.LineIndex; ++k)
                units[shown.LineProduct[std::size_t(k - 1)]] -= Int(shown.LineQuantity[std::size_t(k - 1)]);
        }
        // Products without a stock record are passed over, as there is no stock their units could
        // go back to.
        for (const auto& [name, quantity] : units)
            if (quantity != 0 && !gone_.count(name) && StockOf(name) >= 0) return true;
        return false;
    }

    void DatabaseTool() {
        struct Forget {
            forms::ScriptedBackend& backend;
            // Runs on every way out, the early returns included, so that a file chosen for this
            // tool can't be taken by a dialog of a later action.
            ~Forget() { backend.ForgetScript(); }  // a file a tool did not ask for
        } forget{s.Backend};
        // Worked out before the tool runs, since answering its question can empty the desk.
        const bool unsaved = DeskHoldsUnsavedUnits();
        const fs::path inventoryCopy = s.PathOf("Xport/InventoryCopy.dat");
        const fs::path invoiceCopy = s.PathOf("Xport/InvoiceCopy.dat");
        switch (Below(6)) {
        case 0:
            Note("save inventory as");
            s.Backend.ChooseFile(inventoryCopy.string());
            s.Menu("SaveInventory");
            // Saving a copy leaves the books as they were, so both save tools return before the
            // rebase below.
            return;
        case 1:
            Note("save invoices as");
            s.Backend.ChooseFile(invoiceCopy.string());
            s.Menu("SaveInvoice");
            return;
        case 2:
            if (!fs::exists(inventoryCopy)) return;
            Note("open inventory");
            s.Backend.ChooseFile(inventoryCopy.string());
            s.Menu("OpenInventoryDatabase");
            break;
        case 3:
            if (!fs::exists(invoiceCopy)) return;
            Note("open invoices");
            s.Backend.ChooseFile(invoiceCopy.string());
            s.Menu("OpenInvoiceDatabase");
            break;
        case 4:
            Note("delete invoices");
            s.Menu("DeleteInvoiceDataFile1");
            break;
        case 5:
            Note("delete inventory");
            s.Menu("DeleteInventoryFile1");
            break;
        }
        s.Backend.FireTimers();
        // The tool asked before the desk was left; the books start again
        // from what the new files hold.
        if (unsaved) {
            bool asked = false;
            for (const auto& m : s.Messages()) asked = asked || m.Buttons == MsgButtons::SaveDiscardCancel;
            EXPECT_TRUE(asked) << trace_;
        }
        // Only marked here: Settle rebases after it has dealt with the action's other effects. It
        // is set even if the tool was cancelled, in which case the unchanged books are simply
        // counted afresh.
        rebase_ = true;
    }

    // What the action did to the books beyond the stock it moved.
    void Settle(int countBefore) {
        // A confirmed delete can still be stopped, so the units are booked as gone only if the
        // file lost exactly one record. Deleting an invoice with 3 of a product adds 3 to its
        // deleted_ count.
        if (toDelete_ && static_cast<int>(Invoices().size()) == countBefore - 1) {
            for (int k = 1; k < toDelete_->LineIndex; ++k)
                deleted_[toDelete_->LineProduct[static_cast<std::size_t>(k - 1)]] +=
                    Int(toDelete_->LineQuantity[static_cast<std::size_t>(k - 1)]);
        }
        if (chose_ || discardedFound_) movedOnly_ = false;
        // An empty desk with no saved invoice shown makes a fresh start, so the totals are checked
        // again from here. It stands after the line above so that a desk emptied by this same
        // action counts as fresh.
        if (M().LineIndex == 1 && M().FoundPosition == 0 && M().ShippingTotal == 0) movedOnly_ = true;
        if (rebase_) {
            Rebase();
            rebase_ = false;
        }
    }

    // Adds up, by product, the stock, the saved invoices, the desk and the deleted invoices. The
    // saved invoice on the desk would count twice, so its lines come off once. With 10 entered, 2
    // saved and that invoice raised to 5 on the desk, stock is 5: 5 + 2 + 5 - 2 = 10.
    std::map<std::string, std::int64_t> Units() {
        std::map<std::string, std::int64_t> units;
        for (const auto& p : Products()) units[p.Product] += Int(p.Stock);
        const auto invoices = Invoices();
        for (const auto& r : invoices)
            for (int k = 1; k < r.LineIndex; ++k)
                units[r.LineProduct[std::size_t(k - 1)]] += Int(r.LineQuantity[std::size_t(k - 1)]);
        for (int row = 1; row < M().LineIndex; ++row)
            units[M().Invoice->Cell(kProduct, row)] += Int(M().Invoice->Cell(kQuantity, row));
        const int at = M().FoundPosition;
        // A position past the end of the file would mean that the desk shows an invoice which is
        // no longer stored.
        EXPECT_LE(at, static_cast<int>(invoices.size())) << trace_;
        if (at >= 1 && at <= static_cast<int>(invoices.size())) {
            const auto& shown = invoices[std::size_t(at - 1)];
            for (int k = 1; k < shown.LineIndex; ++k)
                units[shown.LineProduct[std::size_t(k - 1)]] -= Int(shown.LineQuantity[std::size_t(k - 1)]);
        }
        for (const auto& [name, quantity] : deleted_) units[name] += quantity;
        return units;
    }

    // Takes the present count as the new balance. deleted_ must be emptied before Units runs,
    // because Units adds it in. units.at finds every product, as Units makes an entry for each
    // record of the same file.
    void Rebase() {
        entered_.clear();
        deleted_.clear();
        gone_.clear();
        const auto units = Units();
        for (const auto& p : Products()) entered_[p.Product] = units.at(p.Product);
    }

    void CheckStock() {
        const auto units = Units();
        for (const auto& [name, entered] : entered_) {
            if (gone_.count(name)) continue;
            const auto it = units.find(name);
            // A product found nowhere counts as 0 units, which is right only if 0 were entered.
            EXPECT_EQ(it == units.end() ? 0 : it->second, entered) << "units of " << name << " after: " << trace_;
        }
    }

    // The figures a fresh invoice of the desk's lines shows now.
    void CheckTotals() {
        if (!movedOnly_ || M().LineIndex <= 1) return;
        std::map<std::string, std::string> weights;
        // emplace keeps the first record of a name, the same one StockOf finds.
        for (const auto& p : Products()) weights.emplace(p.Product, p.WeightOz);
        Amount sub = 0, shipping = 0;
        for (int row = 1; row < M().LineIndex; ++row) {
            const auto weight = weights.find(M().Invoice->Cell(kProduct, row));
            if (weight == weights.end()) return;  // no fresh invoice can hold a product that is gone
            const int quantity = Int(M().Invoice->Cell(kQuantity, row));
            const Amount amount = ledger::MultiplyAmount(ledger::ReadAmount(M().Invoice->Cell(kPrice, row)), quantity);
            EXPECT_EQ(M().Invoice->Cell(kAmount, row), ledger::AmountText(amount)) << trace_;
            // The subtotal adds ShownAmount of each line and not the amount itself; for a price
            // such as 0.333 the two can differ.
            sub = ledger::AddAmounts(sub, ledger::ShownAmount(amount));
            if (M().ShippingEnable->Checked())
                shipping = ledger::RoundAmount(static_cast<long double>(shipping) +
                                               ledger::ReadDecimal(weight->second) *
                                                   ledger::ReadDecimal(M().ShipPerOz->Text()) * quantity *
                                                   static_cast<long double>(ledger::kAmountScale));
        }
        // The subtotal is already in Amount units, so only the percentage is turned into a
        // fraction: 5 percent of 10.00 is 0.50. Shipping and labor are not taxed.
        const Amount tax = M().TaxEnable->Checked() ? ledger::RoundAmount(ledger::ReadDecimal(M().TaxPercent->Text()) *
                                                                          static_cast<long double>(sub) * 0.01L)
                                                    : 0;
        const Amount labor = M().LaborEnable->Checked() ? ledger::ReadAmount(M().LaborAmount->Text()) : 0;
        const Amount total = ledger::AddAmounts(ledger::AddAmounts(ledger::AddAmounts(sub, tax), shipping), labor);
        // Both lists run shipping, tax, subtotal, total. Comparing them whole makes a failure
        // print all four figures.
        const std::vector<std::string> fresh{ledger::AmountText(shipping), ledger::AmountText(tax),
                                             ledger::AmountText(sub), ledger::AmountText(total)};
        const std::vector<std::string> shown{M().Totals->Cell(kShipping, 1), M().Totals->Cell(kTax, 1),
                                             M().Totals->Cell(kSubTotal, 1), M().Totals->Cell(kTotal, 1)};
        EXPECT_EQ(shown, fresh) << trace_;
        // With the labor switch off the labor kept must be zero, whatever the amount box says.
        EXPECT_EQ(ledger::ReadAmount(M().LaborText()), labor) << trace_;
    }

    // The one source of chance for actions and answers alike. One more draw anywhere changes all
    // that follows for a seed, and another standard library may turn the same seed into a
    // different day.
    std::mt19937 random_;
    std::string trace_;
    bool open_ = true;
    int nextProduct_ = 1;
    // The stock entered per product, by name; the units that left with
    // deleted invoices; products deleted, no longer counted.
    std::map<std::string, std::int64_t> entered_, deleted_;
    std::set<std::string> gone_;
    // The desk's lines were all moved in this run (no stored invoice put on it).
    bool movedOnly_ = true;
    // chose_ and discardedFound_ last for one action. rebase_ is set by DatabaseTool and cleared
    // by Settle.
    bool chose_ = false, discardedFound_ = false, rebase_ = false;
    std::optional<store::InvoiceRecord> toDelete_;
};

class StockRule : public ::testing::TestWithParam<unsigned> {};

TEST_P(StockRule, HoldsAfterEveryActionOfADay) {
    Day day(GetParam());
    day.Run(250);
}

// Range leaves out its end, so the seeds are 1 to 24.
INSTANTIATE_TEST_SUITE_P(Seeds, StockRule, ::testing::Range(1u, 25u));

}  // namespace
