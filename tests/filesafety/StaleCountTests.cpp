// A count of the invoices that fails: it leaves 0, never the figure of an
// earlier file, and the sales report reads every invoice the file holds
// before it says it is complete.
#include <gtest/gtest.h>

#include "harness/Session.h"
#include "platform/FaultyFileSystem.h"
#include "reports/Report.h"
#include "store/InvoiceRecord.h"
#include "store/RecordBytes.h"

namespace {

using forms::ModalResult;
using forms::MsgType;

// n saved sales of one Widget each.
std::string Sales(int n) {
    std::vector<store::InvoiceRecord> records;
    for (int i = 1; i <= n; ++i) {
        store::InvoiceRecord r;
        r.FirstName = "C" + std::to_string(i);
        r.LineProduct[0] = "Widget";
        r.LineQuantity[0] = "1";
        r.LinePrice[0] = "1.00";
        r.LineAmount[0] = "1.00";
        r.Shipping = r.Tax = r.Labor = "0";
        r.SubTotal = r.Total = "1.00";
        r.LineIndex = 2;
        records.push_back(r);
    }
    return storetest::Bytes(records);
}

class StaleCount : public ::testing::Test {
protected:
    void TearDown() override { platform::SetFiles(nullptr); }

    // Fires the timers with the first file opened after this made to fail.
    void FireTimersWithTheCountFailing() {
        platform::SetFiles(&faulty);
        faulty.FailAt(1, platform::FaultOp::Open);
        s.Backend.FireTimers();
        platform::SetFiles(nullptr);
        ASSERT_EQ(faulty.FaultsFired(), 1);
    }
    // The sales report of all invoices; the Widget row's units.
    std::string ReportedWidgets() {
        s.Check("OptionsForm", "Invoice", true);
        s.Backend.Messages.clear();
        s.Press("ReportForm", "StartReport");
        EXPECT_EQ(s.LastMessage(), "Report Complete!");
        return s.W().ReportForm->Invoice->Cell(1, 1);
    }
    std::string Label() { return s.Text("MainForm", "Label12"); }

    harness::Session s;
    platform::FaultyFileSystem faulty{platform::RealFiles()};
};

// A count that fails at start-up leaves 0 while the file holds 5; the report
// counts again, shows 5 and sums all five.
TEST_F(StaleCount, AFailedCountAtStartUpIsTakenAgainByTheReport) {
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Sales(5));
    s.Start();
    FireTimersWithTheCountFailing();
    EXPECT_EQ(s.LastMessage(), "File access denied");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(s.Main().InvoiceCount, 0);

    EXPECT_EQ(ReportedWidgets(), "5");
    EXPECT_EQ(s.Main().InvoiceCount, 5);
    EXPECT_EQ(Label(), "Invoice Count#: 5");
    EXPECT_EQ(s.Main().InvoiceNumber, 5);
}

// An opened database of 7 whose count fails: the count is 0, not the 5 of
// the file before. A delete then counts the file it rewrites, and the report
// needs no second count.
TEST_F(StaleCount, AFailedCountAfterAnOpenKeepsNoOldFigure) {
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Sales(5));
    harness::WriteFile(s.PathOf("Xport/Seven.dat"), Sales(7));
    s.StartAndSettle();
    ASSERT_EQ(s.Main().InvoiceCount, 5);
    s.Backend.ChooseFile(s.PathOf("Xport/Seven.dat").string());
    s.Menu("OpenInvoiceDatabase");
    FireTimersWithTheCountFailing();
    EXPECT_EQ(s.Main().InvoiceCount, 0);

    s.Check("OptionsForm", "Invoice", true);
    for (ModalResult answer : {ModalResult::Ok, ModalResult::Ok, ModalResult::Cancel}) s.Backend.Answer(answer);
    s.Press("MainForm", "FindCustomer");
    ASSERT_EQ(s.Main().FoundPosition, 3);
    s.Press("MainForm", "DeleteCustomer");
    EXPECT_EQ(s.Main().InvoiceCount, 6);
    EXPECT_EQ(Label(), "Invoice Count#: 6");

    EXPECT_EQ(ReportedWidgets(), "6");
    EXPECT_EQ(Label(), "Invoice Count#: 6");
}

}  // namespace
