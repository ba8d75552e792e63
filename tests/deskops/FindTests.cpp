// Finding saved invoices by the search modes, rebilling, and new invoices.
#include <filesystem>
#include <optional>

#include "DeskOpsFixture.h"

namespace {

using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using namespace deskops;

constexpr const char* kNoMatch = "No \"Match\" End of File.";

std::string Found(int n) { return "Found " + std::to_string(n) + " Match(s): Continue To \"Next\"?"; }

std::vector<store::InvoiceRecord> Customers() {
    return {
        SavedInvoice("John", "Smith", {{"Widget", "2", "1.50", "3.00"}}, "12/1/26", "555-0100"),
        SavedInvoice("Jo", "hnSmith", {}, "12/2/26", "555-0101"),
        SavedInvoice("john", "Smith", {}, "12/3/26", "555-0102"),
        SavedInvoice("John ", "Smith", {}, "11/5/26", "555-0103"),
        SavedInvoice("Ann", "Baker", {{"Gadget", "1", "10.00", "10.00"}, {"Widget", "1", "1.50", "1.50"}}, "11/5/26",
                     "555-0199"),
    };
}

// Each mode, with the desk's texts: the first match stops the walk there, and
// a walk answered with OK throughout counts every match and leaves the desk
// as it was.
TEST_F(Database, EachSearchModeMatchesWholeTextsExactly) {
    struct Case {
        std::string Mode, First, Last, Date, Phone;
        int FirstMatch, Matches;
    };
    const Case cases[] = {
        {"FullName", "John", "Smith", "", "", 1, 2},  // Jo + hnSmith as well
        {"FirstName", "John", "", "", "", 1, 1},     {"LastName", "", "Smith", "", "", 1, 3},
        {"SearchDate", "", "", "11/5/26", "", 4, 2}, {"PhoneNumber", "", "", "", "555-0199", 5, 1},
        {"Invoice", "", "", "", "", 1, 5},           {"FirstName", "Joh", "", "", "", 0, 0},  // a prefix is no match
    };
    Start(Customers());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode + " " + c.First + c.Last + c.Date + c.Phone);
        SearchBy(c.Mode);
        auto putDesk = [&] {
            s.Main().FirstName->SetText(c.First);
            s.Main().LastName->SetText(c.Last);
            s.Main().TodaysDate->SetText(c.Date);
            s.Main().Phone->SetText(c.Phone);
        };
        if (c.FirstMatch > 0) {
            putDesk();
            s.Backend.Messages.clear();
            Find({ModalResult::Cancel});
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{Found(1)});
            EXPECT_EQ(s.Main().FoundPosition, c.FirstMatch);
            EXPECT_EQ(s.Main().InvoiceNumber, c.FirstMatch);
            EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: " + std::to_string(c.FirstMatch));
            EXPECT_EQ(s.Text("MainForm", "Phone"), Customers()[static_cast<std::size_t>(c.FirstMatch - 1)].Phone);
        }

        putDesk();
        s.Backend.Messages.clear();
        const int foundBefore = s.Main().FoundPosition;
        Find();
        std::vector<std::string> expected;
        for (int n = 1; n <= c.Matches; ++n) expected.push_back(Found(n));
        expected.push_back(kNoMatch);
        EXPECT_EQ(MessageTexts(), expected);
        EXPECT_EQ(s.Main().FoundPosition, foundBefore);
        EXPECT_EQ(s.Text("MainForm", "FirstName"), c.First);
    }
}

// Smith at 2, 5 and 9: OK at the first match, Cancel at the second.
TEST_F(Database, OperatorStepsThroughMatchesAndStops) {
    std::vector<store::InvoiceRecord> records;
    for (int k = 1; k <= 10; ++k)
        records.push_back(SavedInvoice("F" + std::to_string(k), k == 2 || k == 5 || k == 9 ? "Smith" : "Other"));
    records[4] = SavedInvoice("Mary", "Smith", {{"Gadget", "3", "2.00", "6.00"}, {"Bolt", "10", "0.10", "1.00"}},
                              "10/9/26", "555-0155");
    records[4].Labor = "7.50";
    records[4].Total = "14.50";
    Start(records);
    SearchBy("LastName");
    s.Main().LastName->SetText("Smith");
    s.Backend.GaugeLog.clear();

    Find({ModalResult::Ok, ModalResult::Cancel});

    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Found(1), Found(2)}));
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Confirmation);
    EXPECT_EQ(s.Messages()[0].Buttons, MsgButtons::OkCancel);
    desk::TMainForm& m = s.Main();
    EXPECT_EQ(m.FoundPosition, 5);
    EXPECT_EQ(m.InvoiceNumber, 5);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 5");
    // The desk holds invoice 5 as stored.
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "Mary");
    EXPECT_EQ(s.Text("MainForm", "Street"), "1 Smith Rd");
    EXPECT_EQ(s.Text("MainForm", "TodaysDate"), "10/9/26");
    EXPECT_EQ(s.Text("MainForm", "Phone"), "555-0155");
    EXPECT_EQ(m.Invoice->Cell(kProduct, 2), "Bolt");
    EXPECT_EQ(m.Invoice->Cell(kAmount, 2), "1.00");
    EXPECT_EQ(m.Invoice->Cell(kProduct, 3), "");
    EXPECT_EQ(m.Totals->Cell(kTotal, 1), "14.50");
    EXPECT_EQ(m.Totals->Cell(kTax, 1), "0.50");
    EXPECT_EQ(s.Text("MainForm", "LaborAmount"), "7.50");
    EXPECT_EQ(m.LineIndex, 3);
    EXPECT_EQ(m.ShippingTotal, 0);
    EXPECT_FALSE(m.InvoiceEmpty);
    EXPECT_FALSE(m.SalePending);
    // The gauge walked to the chosen record and returned to 0.
    EXPECT_EQ(m.Gauge1->MaxValue(), 10);
    EXPECT_EQ(s.Backend.GaugeLog["Gauge1"], (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

// Each match is on the desk while its question is up. With OK throughout,
// the walk ends without a choice: the desk, the found position, the invoice
// number and the count label are as they were before it.
TEST_F(Database, WalkToTheEndLeavesTheDeskAsItWas) {
    Start(FiveCustomers());
    SearchBy("LastName");
    s.Main().LastName->SetText("Last2");
    std::vector<std::string> deskWhileAsked;
    s.Backend.WhenAsked = [&](const forms::ShownMessage&) -> std::optional<ModalResult> {
        deskWhileAsked.push_back(s.Text("MainForm", "FirstName") + " " + s.Main().Invoice->Cell(kQuantity, 1) + " " +
                                 s.Text("MainForm", "Label12"));
        return std::nullopt;
    };
    Find();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Found(1), kNoMatch}));
    EXPECT_EQ(deskWhileAsked, (std::vector<std::string>{"C2 2 Invoice Count#: 2", "FirstName  Invoice Count#: 5"}));
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(s.Main().FoundPosition, 0);
    EXPECT_EQ(s.Main().InvoiceNumber, 5);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 5");
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "FirstName");
    EXPECT_EQ(s.Text("MainForm", "LastName"), "Last2");
    EXPECT_EQ(s.Main().Invoice->Cell(kQuantity, 1), "");
    EXPECT_TRUE(s.Main().InvoiceEmpty);
    EXPECT_TRUE(s.Main().SalePending);
}

// No record is read; the walk ends without a choice and the desk stays.
TEST_F(Database, NoModeSelectedReadsNothing) {
    Start(FiveCustomers());
    for (const char* mode : {"FullName", "FirstName", "LastName", "SearchDate", "PhoneNumber", "Invoice"})
        s.Find<forms::RadioButton>("OptionsForm", mode).SetChecked(false);
    s.Main().FirstName->SetText("Someone");
    Find();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoMatch});
    EXPECT_EQ(s.Main().FoundPosition, 0);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 5");
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "Someone");
    EXPECT_TRUE(s.Main().InvoiceEmpty);
}

TEST_F(Database, EmptyFileLeavesTheDesk) {
    Start({});
    s.Main().FirstName->SetText("Someone");
    s.Main().Invoice->SetCell(kProduct, 1, "Left over");
    Find();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoMatch});
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 0");
    EXPECT_EQ(s.Main().Invoice->Cell(kProduct, 1), "Left over");
    EXPECT_EQ(s.Text("MainForm", "LaborAmount"), "0.00");
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "Someone");
    EXPECT_EQ(s.Main().FoundPosition, 0);
}

// A missing or cut-short file ends the find with the desk as it was: the
// found invoice stays on it, and FoundPosition still names it.
TEST_F(Database, FileFailuresLeaveTheDesk) {
    struct Case {
        std::string Bytes, Message;
        bool Missing;
    };
    const std::string five = Bytes(FiveCustomers());
    const Case cases[] = {
        {"", "File not found", true},
        {five.substr(0, 2 * store::InvoiceRecord::Size + 100), "Read beyond end of file", false},
    };
    Start(FiveCustomers());
    FindAt(3);
    SearchBy("FirstName");  // "Typed" matches no record
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const auto path = s.PathOf("Invoices/Invoice.dat");
        if (c.Missing)
            std::filesystem::remove(path);
        else
            harness::WriteFile(path, c.Bytes);
        s.Backend.Messages.clear();
        s.Main().FirstName->SetText("Typed");
        Find();
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.Message});
        EXPECT_EQ(s.Main().FoundPosition, 3);
        EXPECT_EQ(s.Text("MainForm", "FirstName"), "Typed");
        EXPECT_EQ(s.Main().Invoice->Cell(kQuantity, 1), "3");
        EXPECT_EQ(s.Main().InvoiceNumber, 3);
    }
}

// ReBill keeps the found customer for a new invoice; New starts from the
// captions. Neither touches the file; both leave nothing found, since the
// desk then shows no saved invoice.
TEST_F(Database, ReBillAndNewStartANewSale) {
    Start(FiveCustomers());
    s.Main().TodaysDate->SetText("1/1/25");
    SearchBy("FirstName");
    s.Main().FirstName->SetText("C2");
    s.Backend.Answer(ModalResult::Cancel);
    s.Press("MainForm", "ReBill");
    desk::TMainForm& m = s.Main();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Found(1)});
    EXPECT_EQ(s.Text("MainForm", "LastName"), "Last2");
    EXPECT_EQ(s.Text("MainForm", "Street"), "1 Last2 Rd");
    EXPECT_EQ(s.Text("MainForm", "TodaysDate"), "12/21/26");
    EXPECT_EQ(s.Text("MainForm", "LaborAmount"), "0.00");
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(m.Invoice->Cell(col, 1), "");
        EXPECT_EQ(m.Totals->Cell(col, 1), "");
    }
    EXPECT_EQ(m.LineIndex, 1);
    EXPECT_EQ(m.FoundPosition, 0);
    EXPECT_EQ(m.InvoiceNumber, 2);
    EXPECT_EQ(m.Invoice->RowCount(), 12);
    EXPECT_TRUE(m.InvoiceEmpty);
    EXPECT_TRUE(m.SalePending);

    const std::string before = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    s.Backend.Messages.clear();
    s.Press("MainForm", "NewInvoice");
    const std::pair<const char*, const char*> captions[] = {
        {"FirstName", "FirstName"}, {"LastName", "LastName"}, {"Street", "Street"}, {"City", "City"},
        {"State", "State"},         {"Zip", "Zip"},           {"Phone", "Phone"},   {"TodaysDate", "12/21/26"}};
    for (auto [box, text] : captions) EXPECT_EQ(s.Text("MainForm", box), text);
    EXPECT_TRUE(m.InvoiceEmpty);
    EXPECT_TRUE(m.SalePending);
    EXPECT_EQ(m.FoundPosition, 0);
    EXPECT_EQ(m.InvoiceNumber, 2);

    // UpDate and Delete are closed until a product is moved on.
    s.Press("MainForm", "UpDateCustomer");
    s.Press("MainForm", "DeleteCustomer");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
    EXPECT_EQ(harness::ReadFile(s.PathOf("Invoices/Invoice.dat")), before);
}

}  // namespace
