// The sales report over the whole file: every cell of its three grids, the
// grid's size, and the saved report file, byte for byte.
#include <algorithm>

#include "ScaleFixture.h"
#include "reports/Report.h"

namespace scale {
namespace {

// The report of all invoices has the rows that only exact texts tell apart.
void ExpectVariety(const SalesReport& all) {
    auto has = [&](const char* product, const char* price) {
        return std::ranges::any_of(all.Rows, [&](const Cells& r) { return r[0] == product && r[2] == price; });
    };
    EXPECT_TRUE(has("Widget", "5") && has("Widget", "5.00"));
    EXPECT_TRUE(has("widget", "4.75") && has("Widget ", "5.25") && has("€ Mug", "12.5"));
    // A row of one line keeps its amount as stored, one decimal and all.
    EXPECT_TRUE(std::ranges::any_of(all.Rows, [](const Cells& r) {
        const auto period = r[3].find('.');
        return period != std::string::npos && r[3].size() - period == 2;
    }));
}

TEST_F(ScaleTest, SalesReportSumsEachProductAndPriceText) {
    const SearchKey keys[] = {
        AllInvoices(),
        ByLastName("Smith"),
        ByDate("12/21/20"),
    };
    const std::vector<store::InvoiceRecord>& records = Folder().Invoices;
    StartOnSharedFolder();
    reports::TReportForm& report = *s.W().ReportForm;
    for (const SearchKey& key : keys) {
        const SalesReport expected = WorkOutSalesReport(records, records.size(), key);
        SCOPED_TRACE(expected.ModeText);
        ASSERT_EQ(expected.Error, "");
        if (key.Mode == SearchMode::Invoice) ExpectVariety(expected);
        ClearMessages();
        SearchBy(key);
        s.Press("ReportForm", "StartReport");

        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kReadyToGenerate, "Report Complete!"}));
        ExpectGridRows(*report.Invoice, expected.Rows);
        EXPECT_EQ(report.NextSalesRow, expected.NextSalesRow());
        EXPECT_EQ(RowOf(*report.Totals, 1), expected.Totals);
        EXPECT_EQ(report.TotalLabor->Cell(0, 1), expected.Labor);
        EXPECT_EQ(report.SearchModeText, expected.ModeText);
        EXPECT_EQ(report.Invoice->RowCount(), std::max(11, expected.NextSalesRow()));
        EXPECT_EQ(report.Invoice->DefaultColWidth(), expected.NextSalesRow() > 11 ? 104 : 108);
        EXPECT_TRUE(s.Main().InvoiceBuffer == records.back());
        EXPECT_EQ(s.Main().Gauge1->Progress(), 0);
        EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");

        const std::string saved = s.PathOf("Xport/Scale.rpt").string();
        s.Backend.ChooseFile(saved);
        s.Press("ReportForm", "SaveReport");
        EXPECT_EQ(s.LastMessage(), "Report Saved!");
        EXPECT_EQ(ReadBytes(saved), expected.FileBytes());
    }
}

}  // namespace
}  // namespace scale
