// Texts of the saved invoices that do not convert, or sums no amount can
// hold: the scan ends at the first in file order, with its message, and the
// grids hold what was summed up to there.
#include <functional>

#include "RecordBytes.h"
#include "ScaleFixture.h"
#include "reports/Report.h"

namespace scale {
namespace {

using store::InvoiceRecord;
using Records = std::vector<InvoiceRecord>;

void SetFirstLine(InvoiceRecord& r, const char* product, const char* quantity, const char* price, const char* amount) {
    r.LineProduct[0] = product;
    r.LineQuantity[0] = quantity;
    r.LinePrice[0] = price;
    r.LineAmount[0] = amount;
    r.LineIndex = std::max(r.LineIndex, 2);
}

// One way to damage the records, the search to run on them, and the message that both the
// worked-out report and the program must end with.
struct BadTextCase {
    const char* Why;
    std::function<void(Records&)> Damage;  // positions are 1-based: [699] is invoice 700
    SearchKey Key;
    std::string Message;  // the last message shown
};

// The program is started once, and each case then replaces the invoice file under it. The damage
// is applied to a fresh copy of the records, so no case sees that of an earlier one.
TEST_F(ScaleTest, SalesReportStopsAtTheFirstTextThatFails) {
    const BadTextCase cases[] = {
        {"two bad amounts: the first in file order is shown",
         [](Records& r) {
             // Invoice 700 is read before invoice 1500, so its text is the one reported, although
             // Shipping is summed before Total within an invoice.
             r[699].Total = "1,50";
             r[1499].Shipping = "x";
         },
         AllInvoices(), "'1,50' is not a valid floating point value"},
        {"a row's first quantity is read when a second line joins the row",
         [](Records& r) {
             // Invoice 800 only stores "two" in a new row. Invoice 1200 has the same name and
             // price, and joining the row is what converts it.
             SetFirstLine(r[799], "Lone Widget", "two", "1.00", "2.00");
             SetFirstLine(r[1199], "Lone Widget", "1", "1.00", "1.00");
         },
         AllInvoices(), "'two' is not a valid integer value"},
        {"a row of one line shows its texts unread",
         [](Records& r) { SetFirstLine(r[799], "Lone Widget", "two", "1.00", "1,50"); }, AllInvoices(),
         "Report Complete!"},
        {"an invoice that does not match is not read",
         [](Records& r) {
             for (InvoiceRecord& invoice : r)
                 if (invoice.LastName == "Baker") invoice.Total = "1,50";
         },
         ByLastName("Smith"), "Report Complete!"},
        {"the sum that overflows is the one reported",
         [](Records& r) {
             // Both texts convert. The running total fails when invoice 1300 brings it to at least
             // 1800000000000000.
             r[599].Total = "900000000000000";
             r[1299].Total = "900000000000000";
         },
         AllInvoices(), "Floating point overflow"},
    };
    StartOnSharedFolder();
    const reports::TReportForm& report = *s.W().ReportForm;
    for (const BadTextCase& c : cases) {
        SCOPED_TRACE(c.Why);
        Records records = Folder().Invoices;
        c.Damage(records);
        std::string bytes = Folder().InvoiceBytes;
        // Only the damaged records are encoded again. The others keep their bytes from the
        // generated file, including what follows their texts.
        for (std::size_t i = 0; i < records.size(); ++i)
            if (!(records[i] == Folder().Invoices[i])) bytes = WithRecord(bytes, i, records[i]);
        WriteInvoiceFile(bytes);
        const SalesReport expected = WorkOutSalesReport(records, records.size(), c.Key);
        // Holds the worked-out report to the message written in the case, before the program is
        // tried. A failure here ends the whole test, later cases included.
        ASSERT_EQ(expected.Error.empty() ? "Report Complete!" : expected.Error, c.Message);

        ClearMessages();
        SearchBy(c.Key);
        s.Press("ReportForm", "StartReport");
        EXPECT_EQ(s.LastMessage(), c.Message);
        ExpectGridRows(*report.Invoice, expected.Rows);
        EXPECT_EQ(report.NextSalesRow, expected.NextSalesRow());
        // After an error these are empty cells, since the totals are filled in only once the scan
        // has finished.
        EXPECT_EQ(RowOf(*report.Totals, 1), expected.Totals);
        EXPECT_EQ(report.TotalLabor->Cell(0, 1), expected.Labor);
        EXPECT_EQ(report.SearchModeText, expected.ModeText);
        // The buffer keeps the record the scan ended on: invoice 700 in the first case, the last
        // invoice when the report completes.
        EXPECT_TRUE(s.Main().InvoiceBuffer == records[expected.LastRead]);
        EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"),
                  expected.Error.empty() ? "Ready!!!" : "\"Scanning Invoice Database......Busy\"");
    }
}

}  // namespace
}  // namespace scale
