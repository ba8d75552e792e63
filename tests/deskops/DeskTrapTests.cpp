// The traps of a working day at the desk, each as the owner met it, and what
// the desk does instead: stock is kept or given back, never lost; exports
// follow recordings; Find and ReBill show what they ask about; totals agree
// with the lines, the switches and what is stored; the listing follows the
// file.
#include <filesystem>
#include <optional>

#include "DeskOpsFixture.h"
#include "ledger/Amount.h"
#include "forms/Lists.h"
#include "platform/FaultyFileSystem.h"
#include "reports/Invoice.h"
#include "reports/Stock.h"

namespace {

using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using namespace deskops;
namespace fs = std::filesystem;

constexpr const char* kLeaveQuestion =
    "The invoice on the desk has stock changes that are not saved to the database: \"Save\" them, \"Discard\" them "
    "and give their stock back, or \"Cancel\" and stay with the invoice?";
constexpr const char* kNoMatch = "No \"Match\" End of File.";
constexpr const char* kSaved = "\"Invoice\" Saved To Database.";
constexpr const char* kUpdated = "\"Customer Invoice Updated.\"";

store::ProductRecord Product(const std::string& name, const std::string& stock, const std::string& price,
                             const std::string& weight) {
    store::ProductRecord p = SavedProduct(name, stock);
    p.Price = price;
    p.WeightOz = weight;
    return p;
}

// Soy Candle, Gift Wrap and Tea Light in stock; four saved invoices, the third
// with shipping 11.62 and a total of 74.35.
std::vector<store::ProductRecord> Shop() {
    return {Product("Soy Candle", "36", "12.99", "8"), Product("Gift Wrap", "50", "5.94", "2"),
            Product("Tea Light", "100", "0.50", "1")};
}

std::vector<store::InvoiceRecord> Books() {
    store::InvoiceRecord whitaker = SavedInvoice("Jonathan", "Whitaker", {{"Soy Candle", "2", "12.99", "25.98"}});
    whitaker.Street = "4 Orchard Lane";
    whitaker.Shipping = "0";
    whitaker.Tax = "0";
    whitaker.SubTotal = "25.98";
    whitaker.Total = "25.98";
    whitaker.Labor = "0.00";
    store::InvoiceRecord jones = SavedInvoice("Mary", "Jones", {{"Gift Wrap", "1", "5.94", "5.94"}});
    jones.Shipping = "0";
    jones.Tax = "0";
    jones.SubTotal = "5.94";
    jones.Total = "5.94";
    jones.Labor = "0.00";
    store::InvoiceRecord baker =
        SavedInvoice("Ann", "Baker", {{"Soy Candle", "3", "12.99", "38.97"}, {"Gift Wrap", "4", "5.94", "23.76"}});
    baker.Shipping = "11.62";
    baker.Tax = "0";
    baker.SubTotal = "62.73";
    baker.Total = "74.35";
    baker.Labor = "0.00";
    store::InvoiceRecord young = SavedInvoice("Carl", "Young", {{"Tea Light", "10", "0.50", "5.00"}});
    young.Street = "9 Far Away Rd";
    return {whitaker, jones, baker, young};
}

class Traps : public Database {
protected:
    void SetUp() override { Start(Books(), Shop()); }

    int Stock(const std::string& name) {
        for (const auto& p : Products())
            if (p.Product == name) return std::stoi(p.Stock);
        return -1;
    }
    void Pick(const std::string& name) {
        auto& listing = *s.Main().ProductListing;
        for (int i = 0; i < listing.Count(); ++i)
            if (listing.Item(i) == name) s.PickItem("MainForm", "ProductListing", i);
        ASSERT_EQ(s.Text("MainForm", "Product"), name);
    }
    void PickQuantity(const std::string& quantity) {
        auto& q = *s.Main().Quanity;
        for (int i = 0; i < q.Count(); ++i)
            if (q.Item(i) == quantity) q.SetItemIndex(i);
    }
    void Move(const std::string& name, const std::string& quantity) {
        Pick(name);
        PickQuantity(quantity);
        s.Press("MainForm", "Purchase");
    }
    void ClickLastLine() { s.ClickCell("MainForm", "Invoice", 0, s.Main().LineIndex - 1); }
    // The leave question, then these answers to the questions after it.
    void Answer(std::initializer_list<ModalResult> answers) {
        for (ModalResult a : answers) s.Backend.Answer(a);
    }
    int Leaves() {
        int n = 0;
        for (const auto& m : s.Messages()) n += m.Text == kLeaveQuestion;
        return n;
    }
};

// --- 1. Unsaved stock changes are thrown away ---

// Soy Candle x2 moved (36 -> 34), then New: one box asks what to do with the
// stock changes, with Save, Discard and Cancel.
TEST_F(Traps, NewAfterAMoveAsksAndEachAnswerKeepsTheStock) {
    for (ModalResult answer : {ModalResult::Cancel, ModalResult::Discard, ModalResult::Save}) {
        SCOPED_TRACE(static_cast<int>(answer));
        SavedFiles run;
        run.Start(Books(), Shop());
        run.s.PickItem("MainForm", "ProductListing", 0);
        run.s.Main().Quanity->SetItemIndex(1);  // "2"
        run.s.Press("MainForm", "Purchase");
        ASSERT_EQ(run.Products()[0].Stock, "34");
        run.s.Backend.Messages.clear();

        run.s.Backend.Answer(answer);
        run.s.Press("MainForm", "NewInvoice");

        ASSERT_FALSE(run.s.Messages().empty());
        const forms::ShownMessage& asked = run.s.Messages()[0];
        EXPECT_EQ(asked.Text, kLeaveQuestion);
        EXPECT_EQ(asked.Buttons, MsgButtons::SaveDiscardCancel);
        EXPECT_EQ(asked.DefaultButton, ModalResult::Save);
        const auto invoices = run.Invoices();
        if (answer == ModalResult::Cancel) {
            // Stay: the desk and the stock as they were.
            EXPECT_EQ(run.Line(kProduct, 1), "Soy Candle");
            EXPECT_EQ(run.Products()[0].Stock, "34");
            EXPECT_EQ(invoices.size(), 4u);
        } else if (answer == ModalResult::Discard) {
            EXPECT_EQ(run.Products()[0].Stock, "36");
            EXPECT_EQ(run.Line(kProduct, 1), "");
            EXPECT_EQ(run.s.Text("MainForm", "FirstName"), "FirstName");
            EXPECT_EQ(run.s.Text("MainForm", "Stock"), "36");
            EXPECT_EQ(invoices.size(), 4u);
        } else {
            // Recorded as Sale records it, without asking again.
            EXPECT_EQ(run.Products()[0].Stock, "34");
            ASSERT_EQ(invoices.size(), 5u);
            EXPECT_EQ(invoices[4].LineProduct[0], "Soy Candle");
            EXPECT_EQ(invoices[4].LineQuantity[0], "2");
            EXPECT_EQ(run.MessageTexts(), (std::vector<std::string>{kLeaveQuestion, kSaved}));
            EXPECT_EQ(run.s.Main().InvoiceCount, 5);
            EXPECT_EQ(run.Line(kProduct, 1), "");
            EXPECT_EQ(run.s.Main().FoundPosition, 0);
        }
    }
}

// Find invoice 3, Return, Find it again, Return again: its goods come back
// once. Saved, the invoice holds no lines; discarded, it holds them again.
TEST_F(Traps, AReturnedFoundInvoiceIsSavedOrTakenBackBeforeItIsLeft) {
    FindAt(3);
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(Stock("Soy Candle"), 39);
    EXPECT_EQ(Stock("Gift Wrap"), 54);

    // Discard: the stock goes back out, the invoice keeps its lines.
    SearchBy("Invoice");
    s.Backend.Messages.clear();
    Answer({ModalResult::Discard, ModalResult::Ok, ModalResult::Ok, ModalResult::Cancel});
    s.Press("MainForm", "FindCustomer");
    EXPECT_EQ(s.Messages()[0].Text, kLeaveQuestion);
    EXPECT_EQ(Stock("Soy Candle"), 36);
    EXPECT_EQ(Stock("Gift Wrap"), 50);
    EXPECT_EQ(Invoices()[2].LineIndex, 3);
    ASSERT_EQ(s.Main().FoundPosition, 3);
    s.Backend.Messages.clear();
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(Stock("Soy Candle"), 39);

    // Save: UpDate stores it without lines; a second Return gives nothing.
    Answer({ModalResult::Save, ModalResult::Ok, ModalResult::Ok, ModalResult::Cancel});
    s.Press("MainForm", "FindCustomer");
    EXPECT_EQ(Invoices()[2].LineIndex, 1);
    EXPECT_EQ(Invoices()[2].Total, "0");
    EXPECT_EQ(Invoices().size(), 4u);
    s.Backend.Messages.clear();
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(Stock("Soy Candle"), 39);
    EXPECT_EQ(Stock("Gift Wrap"), 54);
    // Nothing unsaved now: leaving asks nothing.
    s.Backend.Messages.clear();
    s.Press("MainForm", "NewInvoice");
    EXPECT_EQ(Leaves(), 0);
}

// Undo on a found invoice is a change too.
TEST_F(Traps, AnUndoOnAFoundInvoiceIsAskedAboutOnLeaving) {
    FindAt(2);
    s.Press("MainForm", "UndoPurchase");  // its only line, row 1 selected
    EXPECT_EQ(Stock("Gift Wrap"), 51);
    s.Backend.Messages.clear();
    Answer({ModalResult::Discard});
    s.Press("MainForm", "NewInvoice");
    EXPECT_EQ(Leaves(), 1);
    EXPECT_EQ(Stock("Gift Wrap"), 50);
    EXPECT_EQ(Invoices()[1].LineProduct[0], "Gift Wrap");
}

// Closing the main window asks as leaving does; Cancel keeps it open.
TEST_F(Traps, ClosingTheMainWindowAsksFirst) {
    Move("Soy Candle", "2");
    s.Backend.Messages.clear();
    Answer({ModalResult::Cancel});
    s.Main().Close();
    EXPECT_EQ(Leaves(), 1);
    EXPECT_TRUE(s.Main().Showing());
    EXPECT_EQ(Stock("Soy Candle"), 34);

    Answer({ModalResult::Discard});
    s.Main().Close();
    EXPECT_FALSE(s.Main().Showing());
    EXPECT_EQ(Stock("Soy Candle"), 36);
    EXPECT_EQ(Invoices().size(), 4u);
}

TEST_F(Traps, ClosingWithNothingUnsavedAsksNothing) {
    FindAt(1);
    s.Main().Close();
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_FALSE(s.Main().Showing());
}

// A database tool that replaces or deletes a working database asks first;
// Cancel runs nothing of the tool.
TEST_F(Traps, DatabaseToolsAskBeforeTheDeskIsLeft) {
    for (const char* command : {"OpenInvoiceDatabase", "OpenInventoryDatabase", "DeleteInvoiceDataFile1",
                                "DeleteInventoryFile1"}) {
        SCOPED_TRACE(command);
        SavedFiles run;
        run.Start(Books(), Shop());
        run.s.PickItem("MainForm", "ProductListing", 0);
        run.s.Press("MainForm", "Purchase");
        const std::string inventory = harness::ReadFile(run.s.PathOf("Inventory/Inventory.dat"));
        run.s.Backend.Messages.clear();
        run.s.Backend.Answer(ModalResult::Cancel);
        run.s.Menu(command);
        EXPECT_EQ(run.MessageTexts(), std::vector<std::string>{kLeaveQuestion});
        EXPECT_TRUE(run.s.Backend.FileDialogs.empty());
        EXPECT_EQ(harness::ReadFile(run.s.PathOf("Inventory/Inventory.dat")), inventory);
        EXPECT_EQ(run.Invoices().size(), 4u);
        EXPECT_EQ(run.Line(kProduct, 1), "Soy Candle");

        // Discard gives the stock back before the tool runs.
        run.s.Backend.Messages.clear();
        run.s.Backend.Answer(ModalResult::Discard);
        run.s.Backend.Answer(ModalResult::Cancel);  // the tool's own question, if it asks one
        run.s.Menu(command);
        EXPECT_EQ(run.MessageTexts().front(), kLeaveQuestion);
        EXPECT_EQ(run.Products()[0].Stock, "36");
    }
}

// --- 2. A cancelled sale still writes the export ---

// Invoice for Jonathan Whitaker exported; rebilled, returned, Sale cancelled:
// his export keeps his invoice. A later invoice for him gets its own file.
TEST_F(Traps, ExportsFollowRecordingsAndNeverReplaceAnotherInvoicesFile) {
    s.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = 1;
    s.Main().FirstName->SetText("Jonathan");
    s.Main().LastName->SetText("Whitaker");
    Move("Soy Candle", "1");
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.Main().FoundPosition, 5);
    const fs::path plain = s.PathOf("Xport/JonathanWhitaker.rtf");
    const std::string sent = harness::ReadFile(plain);
    ASSERT_NE(sent.find("Soy Candle"), std::string::npos);

    SearchBy("FullName");
    Answer({ModalResult::Cancel});  // the first match, invoice 1
    s.Press("MainForm", "ReBill");
    s.Press("MainForm", "ReturnToStock");
    s.Backend.Messages.clear();
    s.Press("MainForm", "SaveSale");  // nothing to record: nothing asked, nothing written
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(harness::ReadFile(plain), sent);

    Move("Gift Wrap", "1");
    Answer({ModalResult::Cancel});
    s.Press("MainForm", "SaveSale");  // cancelled: no file at all
    EXPECT_EQ(harness::ReadFile(plain), sent);
    EXPECT_FALSE(fs::exists(s.PathOf("Xport/JonathanWhitaker-6.rtf")));
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.Main().FoundPosition, 6);
    EXPECT_EQ(harness::ReadFile(plain), sent);
    const std::string second = harness::ReadFile(s.PathOf("Xport/JonathanWhitaker-6.rtf"));
    EXPECT_NE(second.find("Gift Wrap"), std::string::npos);
    EXPECT_NE(second.find("Invoice#: 6"), std::string::npos);

    // Saved again with a change, invoice 6 replaces its own export only.
    Move("Tea Light", "1");
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(harness::ReadFile(plain), sent);
    EXPECT_NE(harness::ReadFile(s.PathOf("Xport/JonathanWhitaker-6.rtf")).find("Tea Light"), std::string::npos);
    EXPECT_FALSE(fs::exists(s.PathOf("Xport/JonathanWhitaker-6-2.rtf")));
}

// --- 3. Find and ReBill put the wrong customer on the desk ---

// Jonathan / Whitaker, ReBill, OK on the question: the walk ends without a
// choice, and the desk is as it was, not another customer's address.
TEST_F(Traps, AWalkThatEndsWithoutAChoiceLeavesTheDesk) {
    SearchBy("FullName");
    s.Main().FirstName->SetText("Jonathan");
    s.Main().LastName->SetText("Whitaker");
    s.Main().Street->SetText("Street");
    std::vector<std::string> shownWhileAsked;
    s.Backend.WhenAsked = [&](const forms::ShownMessage& m) -> std::optional<ModalResult> {
        if (m.Text.rfind("Found ", 0) == 0)
            shownWhileAsked.push_back(s.Text("MainForm", "Street") + "|" + s.Main().Invoice->Cell(kProduct, 1) + "|" +
                                      s.Text("MainForm", "Label12"));
        return std::nullopt;
    };
    s.Press("MainForm", "ReBill");
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Found 1 Match(s): Continue To \"Next\"?", kNoMatch}));
    EXPECT_EQ(shownWhileAsked, std::vector<std::string>{"4 Orchard Lane|Soy Candle|Invoice Count#: 1"});
    EXPECT_EQ(s.Text("MainForm", "Street"), "Street");
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "Jonathan");
    EXPECT_EQ(s.Main().Invoice->Cell(kProduct, 1), "");
    EXPECT_EQ(s.Main().FoundPosition, 0);
    EXPECT_EQ(s.Main().InvoiceNumber, 4);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 4");
    EXPECT_TRUE(s.Main().InvoiceEmpty);
}

// --- 4. A found invoice's shipping restarts from zero ---

// Invoice 3 (shipping 11.62, total 74.35), Gift Wrap x1 moved with "Add
// Shipping" on, UpDate: the shipping goes on from 11.62.
TEST_F(Traps, AFoundInvoicesShippingGoesOnFromItsStoredShipping) {
    s.Check("MainForm", "ShippingEnable", true);
    FindAt(3);
    EXPECT_EQ(s.Main().ShippingTotal, 116200);
    Move("Gift Wrap", "1");  // 2 oz at 0.32
    EXPECT_EQ(Total(kShipping), "12.26");
    EXPECT_EQ(Total(kSubTotal), "68.67");
    EXPECT_EQ(Total(kTotal), "80.93");
    s.Press("MainForm", "UpDateCustomer");
    const store::InvoiceRecord r = Invoices()[2];
    EXPECT_EQ(r.Shipping, "12.26");
    EXPECT_EQ(r.Total, "80.93");
    EXPECT_EQ(r.LineProduct[2], "Gift Wrap");
}

// An undo on a found invoice whose product has grown heavier since the sale:
// the line's share is above the stored shipping, which stops at zero, and
// the next move's total is whole.
TEST_F(Traps, AnUndoNeverDrivesTheShippingBelowZero) {
    Pick("Gift Wrap");
    s.Type("MainForm", "WeightOz", "50");
    s.Press("MainForm", "UpDate");
    FindAt(3);  // shipping 11.62, its last line Gift Wrap x4
    ClickLastLine();
    s.Press("MainForm", "UndoPurchase");  // 4 x 50 oz at 0.32: 64.00
    EXPECT_EQ(s.Main().ShippingTotal, 0);
    EXPECT_EQ(Total(kShipping), "0");
    Move("Gift Wrap", "1");
    EXPECT_EQ(Total(kShipping), "16.00");
    EXPECT_EQ(Total(kTotal), "60.91");
}

// --- 5. Options and totals disagree ---

// "Add Labor" ticked with 25.00 on a five-line invoice: the total takes it at
// once; the saved and printed invoice show the labor the total includes.
TEST_F(Traps, ASwitchChangedWithLinesOnTheDeskWorksTheTotalsOutAgain) {
    for (const char* name : {"Soy Candle", "Gift Wrap", "Tea Light", "Gift Wrap", "Tea Light"}) Move(name, "1");
    ASSERT_EQ(Total(kTotal), "25.87");
    s.Type("MainForm", "LaborAmount", "25.00");
    EXPECT_EQ(Total(kTotal), "25.87");  // not added: the labor is off
    s.Check("MainForm", "LaborEnable", true);
    EXPECT_EQ(Total(kTotal), "50.87");
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(Invoices().back().Labor, "25.00");
    EXPECT_EQ(Invoices().back().Total, "50.87");
    const auto& printed = s.W().InvoiceForm->Invoice->Lines();
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Labor:              25.00               "), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Total Sale:         50.87               "), printed.end());

    // Off again, a rate changed: no labor in the total, none stored or printed.
    s.Check("MainForm", "LaborEnable", false);
    s.Check("MainForm", "TaxEnable", true);
    s.Type("MainForm", "TaxPercent", "5");
    EXPECT_EQ(Total(kTax), "1.29");  // 5% of 25.87
    EXPECT_EQ(Total(kTotal), "27.16");
    s.Press("MainForm", "UpDateCustomer");
    EXPECT_EQ(Invoices().back().Labor, "0.00");
    EXPECT_EQ(Invoices().back().Tax, "1.29");
    s.W().InvoiceForm->LayoutInvoice();
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Labor:              0.00                "), printed.end());

    // A fresh invoice of the same lines under the same switches shows the same.
    s.Check("MainForm", "ShippingEnable", true);
    s.Type("MainForm", "ShipPerOz", "0.5");
    const std::vector<std::string> desk{Total(kShipping), Total(kTax), Total(kSubTotal), Total(kTotal)};
    s.Press("MainForm", "NewInvoice");
    for (const char* name : {"Soy Candle", "Gift Wrap", "Tea Light", "Gift Wrap", "Tea Light"}) Move(name, "1");
    EXPECT_EQ((std::vector<std::string>{Total(kShipping), Total(kTax), Total(kSubTotal), Total(kTotal)}), desk);
    EXPECT_EQ(desk[0], "7.00");  // 14 oz at 0.50
}

// --- 6. The listing and the file drift apart ---

// One product selected, another added, then Delete: the record removed and
// the entry removed are the added product's.
TEST_F(Traps, DeleteRemovesTheListingEntryOfTheRecordItRemoved) {
    Pick("Gift Wrap");
    s.Type("MainForm", "Product", "Ribbon");
    s.Type("MainForm", "Stock", "5");
    s.Press("MainForm", "AddProduct");
    s.Press("MainForm", "DeleteProduct");
    EXPECT_EQ(s.Main().ProductListing->Items(), (std::vector<std::string>{"Soy Candle", "Gift Wrap", "Tea Light"}));
    ASSERT_EQ(Products().size(), 3u);
    EXPECT_EQ(Products()[1].Product, "Gift Wrap");
    s.Backend.Messages.clear();
    for (int i = 0; i < 3; ++i) s.PickItem("MainForm", "ProductListing", i);
    EXPECT_TRUE(s.Messages().empty());
    s.Press("StockForm", "StartReport");
    EXPECT_EQ(s.W().StockForm->Inventory->Cell(0, 4), "");
}

// After a database tool opens or deletes the inventory, the listing shows
// what the file holds.
TEST_F(Traps, TheListingIsLoadedAgainAfterTheInventoryIsReplaced) {
    s.Backend.ChooseFile(s.PathOf("Xport/Stock.dat").string());
    s.Menu("SaveInventory");
    Pick("Tea Light");
    s.Press("MainForm", "DeleteProduct");
    EXPECT_EQ(s.Main().ProductListing->Count(), 2);

    s.Backend.ChooseFile(s.PathOf("Xport/Stock.dat").string());
    s.Menu("OpenInventoryDatabase");
    EXPECT_EQ(s.Main().ProductListing->Items(), (std::vector<std::string>{"Soy Candle", "Gift Wrap", "Tea Light"}));
    EXPECT_EQ(s.Text("MainForm", "Product"), "Soy Candle");

    s.Menu("DeleteInventoryFile1");
    EXPECT_EQ(s.Main().ProductListing->Count(), 0);
}

// --- 7. After Delete of a found invoice, UpDate targets the next invoice ---

TEST_F(Traps, AfterADeleteNothingIsFound) {
    FindAt(2);
    s.Press("MainForm", "DeleteCustomer");
    const auto before = Invoices();
    ASSERT_EQ(before.size(), 3u);
    s.Backend.Messages.clear();
    s.Press("MainForm", "UpDateCustomer");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(Invoices(), before);
    EXPECT_EQ(s.Main().FoundPosition, 0);
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "FirstName");
}

// --- 8. A move that fails part-way ---

// A line amount that no amount can hold ("Floating point overflow"): nothing
// changes, and the next move goes through.
TEST_F(Traps, AMoveThatOverflowsChangesNothing) {
    s.Type("MainForm", "SupplierName", "Acme");
    s.Type("MainForm", "Product", "Gold Bar");
    s.Type("MainForm", "ProductPrice", "9e14");
    s.Type("MainForm", "Stock", "5");
    s.Type("MainForm", "WeightOz", "1");
    s.Press("MainForm", "AddProduct");
    Pick("Gold Bar");
    PickQuantity("2");
    s.Backend.Messages.clear();
    s.Press("MainForm", "Purchase");
    EXPECT_EQ(s.LastMessage(), "Floating point overflow");
    EXPECT_EQ(s.Main().LineIndex, 1);
    EXPECT_EQ(Line(kProduct, 1), "");
    EXPECT_EQ(Stock("Gold Bar"), 5);
    EXPECT_EQ(s.Text("MainForm", "Stock"), "5");
    Move("Tea Light", "2");
    EXPECT_EQ(Line(kProduct, 1), "Tea Light");
    EXPECT_EQ(Total(kTotal), "1.00");
}

// A store of the stock in Inventory.dat that fails once the record is
// written (its flush): the line is not placed, the Stock box and
// ProductBuffer are as they were, and the next move sells only what is in
// stock.
TEST_F(Traps, AMoveWhoseStockCannotBeStoredLeavesTheDesk) {
    Pick("Soy Candle");
    PickQuantity("2");
    const store::ProductRecord buffer = s.Main().ProductBuffer;
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(2, platform::FaultOp::Flush);
    s.Press("MainForm", "Purchase");
    platform::SetFiles(nullptr);
    ASSERT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(Line(kProduct, 1), "");
    EXPECT_EQ(s.Main().LineIndex, 1);
    EXPECT_EQ(s.Text("MainForm", "Stock"), "36");
    EXPECT_TRUE(s.Main().ProductBuffer == buffer);
    EXPECT_EQ(Stock("Soy Candle"), 36);
    EXPECT_FALSE(s.Main().HasUnsavedChanges());
    s.Press("MainForm", "Purchase");
    EXPECT_EQ(Stock("Soy Candle"), 34);
    EXPECT_EQ(Line(kQuantity, 1), "2");
}

// Each file call of a move made to fail in turn: stock in the file and
// quantities on the desk always add up to the stock there was.
TEST(TrapFaults, EveryFailingCallOfAMoveKeepsFileAndDeskInStep) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    int faultyRuns = 0;
    for (bool always : {false, true}) {
        for (int n = 1; n < 100; ++n) {
            SCOPED_TRACE(testing::Message() << "failing call " << n << (always ? " on" : " once"));
            SavedFiles run;
            run.Start(Books(), Shop());
            run.s.PickItem("MainForm", "ProductListing", 0);
            run.s.Main().Quanity->SetItemIndex(2);  // "3"
            run.s.Press("MainForm", "Purchase");    // a first line, no fault
            platform::SetFiles(&faulty);
            faulty.FailAt(n, platform::FaultOp::Any, always);
            run.s.Press("MainForm", "Purchase");
            const int fired = faulty.FaultsFired();
            faulty.Reset();
            platform::SetFiles(nullptr);
            int onDesk = 0;
            for (int row = 1; row < run.s.Main().LineIndex; ++row)
                onDesk += std::stoi(run.s.Main().Invoice->Cell(kQuantity, row));
            EXPECT_EQ(std::stoi(run.Products()[0].Stock) + onDesk, 36);
            EXPECT_EQ(run.s.Text("MainForm", "Stock"), run.Products()[0].Stock);
            if (fired == 0) {
                EXPECT_EQ(onDesk, 6);
                break;
            }
            ++faultyRuns;
            // A close that fails once the stock is stored loses nothing.
            if (onDesk == 6) {
                EXPECT_NE(run.s.Messages().back().Type, MsgType::Error);
                continue;
            }
            EXPECT_EQ(onDesk, 3);
            EXPECT_EQ(run.s.Messages().back().Type, MsgType::Error);
        }
    }
    EXPECT_GT(faultyRuns, 4);
}

// --- 9. The smaller points ---

// A name with a character the file cannot hold: its line finds the product
// as the file stores it, for a click, an undo and a return.
TEST_F(Traps, LinesFindTheirProductByTheStoredName) {
    s.Type("MainForm", "SupplierName", "Acme");
    s.Type("MainForm", "Product", "Ω Charm");
    s.Type("MainForm", "ProductPrice", "2.00");
    s.Type("MainForm", "Stock", "10");
    s.Type("MainForm", "WeightOz", "1");
    s.Press("MainForm", "AddProduct");
    s.Type("MainForm", "Product", "Ω Charm");
    PickQuantity("3");
    s.Press("MainForm", "Purchase");
    ASSERT_EQ(Stock("? Charm"), 7);
    Pick("Tea Light");
    s.ClickCell("MainForm", "Invoice", 0, 1);
    EXPECT_EQ(s.Text("MainForm", "Product"), "? Charm");
    s.Press("MainForm", "UndoPurchase");
    EXPECT_EQ(Stock("? Charm"), 10);

    s.Type("MainForm", "Product", "Ω Charm");
    s.Press("MainForm", "Purchase");
    Pick("Tea Light");
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(Stock("? Charm"), 10);
}

// The duplicate message comes before the file is closed: a close that fails
// cannot hide it.
TEST_F(Traps, TheDuplicateMessageIsShownBeforeTheClose) {
    Pick("Gift Wrap");
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(1, platform::FaultOp::Close);
    s.Press("MainForm", "AddProduct");
    platform::SetFiles(nullptr);
    ASSERT_EQ(faulty.FaultsFired(), 1);
    ASSERT_GE(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[1].Text, "This product \"Gift Wrap\" is currently in the product listing!!!");
    EXPECT_EQ(Products().size(), 3u);
}

// Two bad texts in the sales report: the row's own amount is read before the
// joining line's, so the row's is named.
TEST_F(Traps, TheSalesReportNamesTheRowsOwnBadAmountFirst) {
    SavedFiles run;
    run.Start({SavedInvoice("A", "One", {{"Widget", "1", "1.00", "bad1"}}),
               SavedInvoice("B", "Two", {{"Widget", "1", "1.00", "bad2"}})});
    run.SearchBy("Invoice");
    run.s.Press("ReportForm", "StartReport");
    EXPECT_EQ(run.s.LastMessage(), "'bad1' is not a valid floating point value");
}

// --- 10. Saved goods are counted twice or wiped ---

// Sale, a further move, Sale again: the first lines are recorded once, the
// second Sale updates the invoice the first recorded.
TEST_F(Traps, SaleMoveSaleRecordsTheLinesOnce) {
    Move("Soy Candle", "1");
    s.Press("MainForm", "SaveSale");
    Move("Gift Wrap", "2");
    s.Backend.Messages.clear();
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Are you sure you want to \"Update\" this customer FirstName LastName?", kUpdated}));
    const auto invoices = Invoices();
    ASSERT_EQ(invoices.size(), 5u);
    EXPECT_EQ(invoices[4].LineProduct[0], "Soy Candle");
    EXPECT_EQ(invoices[4].LineProduct[1], "Gift Wrap");
    EXPECT_EQ(invoices[4].LineIndex, 3);
    EXPECT_EQ(s.Main().InvoiceCount, 5);
}

// Sale on a found invoice after a move saves the change into it.
TEST_F(Traps, SaleOnAFoundInvoiceUpdatesIt) {
    FindAt(2);
    Move("Tea Light", "5");
    s.Press("MainForm", "SaveSale");
    const auto invoices = Invoices();
    ASSERT_EQ(invoices.size(), 4u);
    EXPECT_EQ(invoices[1].LineProduct[1], "Tea Light");
    EXPECT_EQ(invoices[1].FirstName, "Mary");
}

// New and a move, then UpDate or Delete: nothing is found, so neither reaches
// the invoice found before.
TEST_F(Traps, NewLeavesNothingForUpDateOrDelete) {
    FindAt(3);
    s.Press("MainForm", "NewInvoice");
    Move("Tea Light", "1");
    const auto before = Invoices();
    s.Backend.Messages.clear();
    for (const char* button : {"UpDateCustomer", "DeleteCustomer"}) s.Press("MainForm", button);
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(Invoices(), before);
}

// Delete of a found invoice with unsaved moves asks first; the moved units
// are saved with it (and leave with it) or given back.
TEST_F(Traps, DeleteWithUnsavedMovesAsksFirst) {
    struct Case {
        ModalResult Leave;
        int TeaLight, Invoices;
    } cases[] = {{ModalResult::Cancel, 95, 4}, {ModalResult::Discard, 100, 3}, {ModalResult::Save, 95, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Leave));
        SavedFiles run;
        run.Start(Books(), Shop());
        run.FindAt(2);
        run.s.PickItem("MainForm", "ProductListing", 2);
        run.s.Main().Quanity->SetItemIndex(4);  // "5"
        run.s.Press("MainForm", "Purchase");
        run.s.Backend.Messages.clear();
        run.s.Backend.Answer(c.Leave);
        run.s.Press("MainForm", "DeleteCustomer");
        EXPECT_EQ(run.s.Messages().front().Text, kLeaveQuestion);
        EXPECT_EQ(run.Products()[2].Stock, std::to_string(c.TeaLight));
        EXPECT_EQ(run.Invoices().size(), std::size_t(c.Invoices));
        if (c.Leave != ModalResult::Cancel) {
            EXPECT_EQ(run.MessageTexts().back(), "\"Customer\" Deleted From Database.");
            EXPECT_EQ(run.s.Main().FoundPosition, 0);
            EXPECT_FALSE(run.s.Main().HasUnsavedChanges());
        }
    }
}

// --- from the file-safety issue: what counts once it is in the file ---

// A sale whose close fails is in the file: it counts as recorded, and a
// retry records no second invoice.
TEST_F(Traps, ASaleWhoseCloseFailsCountsAsRecorded) {
    Move("Tea Light", "1");
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(1, platform::FaultOp::Close);
    s.Backend.Messages.clear();
    s.Press("MainForm", "SaveSale");
    platform::SetFiles(nullptr);
    ASSERT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(Invoices().size(), 5u);
    EXPECT_EQ(s.Main().InvoiceCount, 5);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 5");
    EXPECT_EQ(s.LastMessage(), kSaved);
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(Invoices().size(), 5u);
}

// An added product whose close fails is stored, listed, and not reported.
TEST_F(Traps, AnAddedProductWhoseCloseFailsIsListed) {
    s.Type("MainForm", "Product", "Ribbon");
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(1, platform::FaultOp::Close);
    s.Backend.Messages.clear();
    s.Press("MainForm", "AddProduct");
    platform::SetFiles(nullptr);
    ASSERT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(Products().size(), 4u);
    EXPECT_EQ(s.Main().ProductListing->Items().back(), "Ribbon");
    EXPECT_EQ(s.Messages().size(), 1u);  // the question only
}

// An opened invoice database whose last record is cut short: the count stands
// at its whole records, and the next sale is numbered by its place.
TEST_F(Traps, ACountThatMeetsDamageAfterAnOpenLeavesTheCountRight) {
    harness::WriteFile(s.PathOf("Xport/Seven.dat"), Bytes(std::vector<store::InvoiceRecord>(7, Books()[0])) + "xx");
    s.Backend.ChooseFile(s.PathOf("Xport/Seven.dat").string());
    s.Menu("OpenInvoiceDatabase");
    s.Backend.FireTimers();
    EXPECT_EQ(s.LastMessage(),
              "The invoice database is loaded, but counting its invoices failed: Read beyond end of file");
    EXPECT_EQ(s.Main().InvoiceCount, 7);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 7");
}

}  // namespace
