// Replacing and removing the saved invoice last found.
#include <filesystem>

#include "DeskOpsFixture.h"
#include "platform/FaultyFileSystem.h"

namespace {

using forms::ModalResult;
using forms::MsgType;
using namespace deskops;
namespace fs = std::filesystem;

// This text stays in DataBaseStatus when the file cannot be found; a finished or cancelled action
// puts "Ready!!!" back.
constexpr const char* kBusy = "\"Up Dating Invoice Database......Busy\"";
constexpr const char* kUpdated = "\"Customer Invoice Updated.\"";
constexpr const char* kDeleted = "\"Customer\" Deleted From Database.";

// The name is first and last name with one space between, as in "C3 Last3".
std::string UpdateQuestion(const std::string& name) {
    return "Are you sure you want to \"Update\" this customer " + name + "?";
}
std::string DeleteQuestion(const std::string& name) {
    return "Are you sure you want to \"Delete\" this customer " + name + "?";
}

// FiveCustomers() are C1 to C5 in file order, so this list shows at once which records are left
// and whether their order held.
std::vector<std::string> FirstNames(const std::vector<store::InvoiceRecord>& records) {
    std::vector<std::string> names;
    for (const auto& r : records) names.push_back(r.FirstName);
    return names;
}

// Invoice 3 of 5 gets its line undone and another product moved on; the other
// records stay byte for byte.
TEST_F(Database, UpdateReplacesExactlyTheFoundRecord) {
    // Saved invoices do not lower the stock given here, so both products begin at 10.
    Start(FiveCustomers(), {SavedProduct("Widget", "10"), SavedProduct("Gadget", "10")});
    const auto before = Invoices();
    FindAt(3);
    // Undo gives the 3 Widgets of invoice 3 back and frees row 1, which the Gadget then takes.
    s.Press("MainForm", "UndoPurchase");
    s.PickItem("MainForm", "ProductListing", 1);
    s.Press("MainForm", "Purchase");
    // The find and the undo have shown messages of their own; from here only those of the update
    // are logged.
    s.Backend.Messages.clear();
    s.Backend.GaugeLog.clear();

    s.Press("MainForm", "UpDateCustomer");

    ASSERT_EQ(MessageTexts(), (std::vector<std::string>{UpdateQuestion("C3 Last3"), kUpdated}));
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Confirmation);
    EXPECT_EQ(s.Messages()[1].Type, MsgType::Information);
    const auto after = Invoices();
    ASSERT_EQ(after.size(), 5u);
    // k counts from 0, so the index left out, 2, is invoice 3.
    for (std::size_t k : {0u, 1u, 3u, 4u}) EXPECT_EQ(after[k], before[k]) << "record " << k + 1;
    EXPECT_EQ(after[2].FirstName, "C3");
    EXPECT_EQ(after[2].LineProduct[0], "Gadget");
    EXPECT_EQ(after[2].LineQuantity[0], "1");
    EXPECT_EQ(after[2].LineProduct[1], "");
    // The invoice was stored taxed, and keeps its tax.
    EXPECT_EQ(after[2].Tax, "0.07");
    // The total leaves 1.00 for the Gadget; 7.75 percent of that is 0.0775, which is cut to 0.07,
    // not rounded up to 0.08.
    EXPECT_EQ(after[2].Total, "1.07");
    // LineIndex is the next free row: with one line stored it is 2.
    EXPECT_EQ(after[2].LineIndex, 2);
    // 10 + 3 from the undo, and below 10 - 1 from the purchase; the update itself moves no stock.
    EXPECT_EQ(Products()[0].Stock, "13");
    EXPECT_EQ(Products()[1].Stock, "9");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
    EXPECT_EQ(s.Main().Gauge1->MaxValue(), 5);
    EXPECT_EQ(s.Backend.GaugeLog["Gauge1"].back(), 0);
    // Unlike a delete, an update keeps the invoice as the found one.
    EXPECT_EQ(s.Main().FoundPosition, 3);
}

// A found invoice returned to stock is saved without lines, then deleted.
TEST_F(Database, ReturnThenUpdateThenDelete) {
    Start(FiveCustomers(), {SavedProduct("Widget", "10")});
    FindAt(3);
    // The return empties the lines but leaves the invoice found, so the update below still writes
    // to record 3.
    s.Press("MainForm", "ReturnToStock");
    s.Press("MainForm", "UpDateCustomer");
    auto records = Invoices();
    ASSERT_EQ(records.size(), 5u);
    // No lines are left, so the next free row is 1 again.
    EXPECT_EQ(records[2].LineIndex, 1);
    EXPECT_EQ(records[2].LineProduct[0], "");
    for (const std::string* t : {&records[2].Shipping, &records[2].Tax, &records[2].SubTotal, &records[2].Total})
        EXPECT_EQ(*t, "0");
    EXPECT_EQ(Products()[0].Stock, "13");

    s.Press("MainForm", "DeleteCustomer");
    EXPECT_EQ(FirstNames(Invoices()), (std::vector<std::string>{"C1", "C2", "C4", "C5"}));
    // The 3 Widgets came back with the return; the delete must not give them back a second time.
    EXPECT_EQ(Products()[0].Stock, "13");
}

// Numbers follow positions: a delete renumbers the later invoices. The desk
// is then cleared as New clears it, so a second press acts on nothing; the
// invoice that moved up is found at the position again.
TEST_F(Database, DeleteRenumbersAndLowersTheCount) {
    Start(FiveCustomers());
    FindAt(3);

    s.Press("MainForm", "DeleteCustomer");

    ASSERT_EQ(MessageTexts(), (std::vector<std::string>{DeleteQuestion("C3 Last3"), kDeleted}));
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
    EXPECT_EQ(s.Messages()[1].Type, MsgType::Information);
    EXPECT_EQ(FirstNames(Invoices()), (std::vector<std::string>{"C1", "C2", "C4", "C5"}));
    EXPECT_EQ(s.Main().InvoiceCount, 4);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 4");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "FirstName");
    EXPECT_EQ(s.Main().Invoice->Cell(kProduct, 1), "");
    // Position 3 now holds C4. Were it kept, the second press below would act on an invoice the
    // operator never chose.
    EXPECT_EQ(s.Main().FoundPosition, 0);
    EXPECT_TRUE(s.Main().InvoiceEmpty);

    s.Backend.Messages.clear();
    for (const char* button : {"DeleteCustomer", "UpDateCustomer"}) s.Press("MainForm", button);
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(FirstNames(Invoices()), (std::vector<std::string>{"C1", "C2", "C4", "C5"}));

    FindAt(3);
    s.Press("MainForm", "DeleteCustomer");
    // C4 was record 4 and moved up to 3 with the first delete.
    EXPECT_EQ(s.Messages().front().Text, DeleteQuestion("C4 Last4"));
    EXPECT_EQ(FirstNames(Invoices()), (std::vector<std::string>{"C1", "C2", "C5"}));
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
}

TEST_F(Database, DeleteOfTheOnlyInvoiceLeavesAnEmptyFile) {
    Start({SavedInvoice("John", "Smith")});
    FindAt(1);
    s.Press("MainForm", "DeleteCustomer");
    // The file must stay, though empty: a missing one is reported as "File not found". The check
    // also comes first because file_size throws when there is no file.
    EXPECT_TRUE(fs::exists(s.PathOf("Invoices/Invoice.dat")));
    EXPECT_EQ(fs::file_size(s.PathOf("Invoices/Invoice.dat")), 0u);
    EXPECT_EQ(s.Main().InvoiceCount, 0);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 0");
}

// Cancel, a position the file does not hold, and a missing file: nothing in
// the file or the count changes.
TEST_F(Database, UpdateAndDeleteThatChangeNothing) {
    struct Case {
        std::string Button;
        bool Cancel, Missing;
        std::vector<std::string> Messages;
        std::string Status;
    };
    // The rows without a file expect no question: the missing file is noticed before the operator
    // is asked.
    const Case cases[] = {
        {"UpDateCustomer", true, false, {UpdateQuestion("C5 Last5")}, "Ready!!!"},
        {"DeleteCustomer", true, false, {DeleteQuestion("C5 Last5")}, "Ready!!!"},
        {"UpDateCustomer", false, true, {"File not found"}, kBusy},
        {"DeleteCustomer", false, true, {"File not found"}, kBusy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button + (c.Cancel ? " cancelled" : " without a file"));
        // Each case gets its own files and desk, so a removed file or a changed status cannot
        // reach the next one.
        SavedFiles run;
        run.Start(FiveCustomers());
        run.FindAt(5);
        const std::string before = harness::ReadFile(run.s.PathOf("Invoices/Invoice.dat"));
        // The file is removed only after FindAt, which has to read it.
        if (c.Missing) fs::remove(run.s.PathOf("Invoices/Invoice.dat"));
        // The answer is queued after the find, so that the button's question takes it and not the
        // find's.
        if (c.Cancel) run.s.Backend.Answer(ModalResult::Cancel);
        run.s.Press("MainForm", c.Button);
        EXPECT_EQ(run.MessageTexts(), c.Messages);
        EXPECT_EQ(run.s.Text("MainForm", "DataBaseStatus"), c.Status);
        EXPECT_EQ(run.s.Main().InvoiceCount, 5);
        if (!c.Missing) {
            EXPECT_EQ(harness::ReadFile(run.s.PathOf("Invoices/Invoice.dat")), before);
        }
    }
}

// After the last invoice is deleted its position names no record; a new sale
// before any find has position 0. Both buttons then ask nothing.
TEST_F(Database, PositionWithoutRecordAsksNothing) {
    Start(FiveCustomers(), {SavedProduct("Widget", "10")});
    FindAt(5);
    s.Press("MainForm", "DeleteCustomer");
    // Taken after the delete, so it holds the four remaining records.
    const std::string before = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    s.Backend.Messages.clear();
    for (const char* button : {"UpDateCustomer", "DeleteCustomer"}) s.Press("MainForm", button);
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(s.Main().InvoiceCount, 4);
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
    EXPECT_EQ(harness::ReadFile(s.PathOf("Invoices/Invoice.dat")), before);

    SavedFiles fresh;
    fresh.Start(FiveCustomers(), {SavedProduct("Widget", "10")});
    fresh.s.Press("MainForm", "Purchase");
    // The desk must hold a line here; otherwise the silence of the buttons could come from an
    // empty invoice instead of position 0.
    ASSERT_FALSE(fresh.s.Main().InvoiceEmpty);
    const std::string freshBefore = harness::ReadFile(fresh.s.PathOf("Invoices/Invoice.dat"));
    fresh.s.Backend.Messages.clear();
    for (const char* button : {"UpDateCustomer", "DeleteCustomer"}) fresh.s.Press("MainForm", button);
    EXPECT_TRUE(fresh.s.Messages().empty());
    EXPECT_EQ(harness::ReadFile(fresh.s.PathOf("Invoices/Invoice.dat")), freshBefore);
}

// Every file operation of each change is made to fail in turn: the action
// ends with its error and Invoice.dat keeps its former content, until a run
// without a fault completes.
TEST(InvoiceRewriteFaults, EachFailingFileOperationLeavesInvoiceDatWhole) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    // An ASSERT that fails returns from the test at once. This destructor still puts the real
    // files back, and it runs before faulty is destroyed because restore is declared later.
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    for (const std::string button : {"UpDateCustomer", "DeleteCustomer"}) {
        // n lives outside the loop because the check after it needs the call number at which the
        // loop stopped.
        int n = 1;
        for (; n < 100; ++n) {
            SCOPED_TRACE(button + ", failing call " + std::to_string(n));
            SavedFiles run;
            run.Start(FiveCustomers());
            run.FindAt(3);
            // The new name tells an updated record from the stored "C3".
            run.s.Main().FirstName->SetText("Changed");
            const std::string before = harness::ReadFile(run.s.PathOf("Invoices/Invoice.dat"));

            // The faults are switched on only for the press, so n counts the file calls of the
            // action and none of the start or the find.
            platform::SetFiles(&faulty);
            faulty.FailAt(n);
            run.s.Press("MainForm", button);
            const int fired = faulty.FaultsFired();
            faulty.Reset();
            // The real files return before the checks below read Invoice.dat.
            platform::SetFiles(nullptr);

            // No fault fired, so n is past the last call and the action ran whole. With 12 calls,
            // runs 1 to 12 each fail one and run 13 ends here.
            if (fired == 0) {
                const auto names = FirstNames(run.Invoices());
                if (button == "UpDateCustomer")
                    EXPECT_EQ(names, (std::vector<std::string>{"C1", "C2", "Changed", "C4", "C5"}));
                else
                    EXPECT_EQ(names, (std::vector<std::string>{"C1", "C2", "C4", "C5"}));
                break;
            }
            ASSERT_FALSE(run.s.Messages().empty());
            // An update written in place is made before its files are
            // closed: a close that fails then loses nothing.
            if (run.s.LastMessage() == "\"Customer Invoice Updated.\"") {
                EXPECT_EQ(FirstNames(run.Invoices())[2], "Changed");
                // The file has rightly changed, so the comparison with its former content is
                // skipped.
                continue;
            }
            EXPECT_EQ(run.s.Messages().back().Type, MsgType::Error);
            EXPECT_EQ(harness::ReadFile(run.s.PathOf("Invoices/Invoice.dat")), before);
            // A failed delete must not lower the count either.
            EXPECT_EQ(run.s.Main().InvoiceCount, 5);
        }
        // At least calls 1 to 5 must have failed in turn; a loop that ended at n = 1 would have
        // tested no fault.
        EXPECT_GT(n, 5);
    }
}

}  // namespace
