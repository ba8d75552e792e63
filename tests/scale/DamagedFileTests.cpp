// Record files whose last record is cut short: every action that reads into
// the damage reports it where it reaches it, and what it did before stays.
#include <algorithm>

#include "InventoryOracle.h"
#include "RecordBytes.h"
#include "ScaleFixture.h"
#include "reports/Report.h"
#include "reports/Stock.h"

namespace scale {
namespace {

using store::InvoiceRecord;

constexpr std::size_t kWhole = 1500;  // whole records before the damage
constexpr const char* kLoading = "\"Loading Invoice Database......Busy\"";

std::string CutShort() { return SharedFolder().InvoiceBytes.substr(0, kWhole * InvoiceRecord::Size + 700); }

std::vector<InvoiceRecord> WholeRecords() {
    const auto& all = SharedFolder().Invoices;
    return {all.begin(), all.begin() + kWhole};
}

std::vector<int> SmithPositions(std::size_t records) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < records; ++i)
        if (SharedFolder().Invoices[i].LastName == "Smith") positions.push_back(int(i) + 1);
    return positions;
}

// Find by the last name Smith, answered with OK throughout, runs into the
// damage: the questions of the whole records, then the error, with the desk,
// the found position and the label as they were before the walk; the
// customer boxes keep the search.
void ExpectFindRunsIntoTheDamage(harness::Session& s, const std::vector<std::string>& captions, int foundBefore,
                                 const std::string& captionBefore) {
    const std::vector<int> smiths = SmithPositions(kWhole);
    std::vector<std::string> expected = MatchQuestions(int(smiths.size()));
    expected.push_back(kReadBeyondEnd);
    std::vector<std::string> shown;
    for (const forms::ShownMessage& m : s.Messages()) shown.push_back(m.Text);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(s.Main().FoundPosition, foundBefore);
    std::vector<std::string> expectedCaptions;
    for (int p : smiths) expectedCaptions.push_back(CountCaption(p));
    expectedCaptions.push_back(captionBefore);  // beside the error, the label as before the walk
    EXPECT_EQ(captions, expectedCaptions);
    EXPECT_EQ(s.Text("MainForm", "FirstName"), "");
    EXPECT_EQ(s.Text("MainForm", "LastName"), "Smith");
}

TEST_F(ScaleTest, InvoiceFileCutShortBeforeStartUp) {
    StartOn(CutShort(), Folder().ProductBytes);
    EXPECT_EQ(s.LastMessage(), kReadBeyondEnd);
    EXPECT_EQ(s.Messages().back().Type, forms::MsgType::Error);
    EXPECT_TRUE(std::ranges::none_of(MessageTexts(), [](const std::string& t) { return t == "Database Ready!!!"; }));
    // The whole records are counted, so the next sale would be numbered right.
    EXPECT_EQ(s.Text("MainForm", "Label12"), CountCaption(int(kWhole)));
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), kLoading);

    // The count stands at the whole records, so the report reads just those.
    ClearMessages();
    SearchBy(AllInvoices());
    s.Press("ReportForm", "StartReport");
    const SalesReport expected = WorkOutSalesReport(WholeRecords(), kWhole, AllInvoices());
    EXPECT_EQ(s.LastMessage(), "Report Complete!");
    ExpectGridRows(*s.W().ReportForm->Invoice, expected.Rows);
    EXPECT_EQ(RowOf(*s.W().ReportForm->Totals, 1), expected.Totals);

    ClearMessages();
    SearchBy(ByLastName("Smith"));
    Find();
    ExpectFindRunsIntoTheDamage(s, labels.Captions, 0, CountCaption(int(kWhole)));
    EXPECT_EQ(s.Main().Invoice->Cell(0, 1), "");

    // A sale scans to the end before it appends: it meets the damage first
    // and writes nothing.
    s.PickItem("MainForm", "ProductListing", 0);
    s.Press("MainForm", "Purchase");
    ClearMessages();
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Record this \"Invoice\" to the database?", kReadBeyondEnd}));
    EXPECT_EQ(InvoiceFile(), CutShort());
}

TEST_F(ScaleTest, InvoiceFileCutShortAfterStartUp) {
    const std::vector<int> smiths = SmithPositions(kWhole);
    ASSERT_GE(smiths.size(), 2u);
    StartOnSharedFolder();
    SearchBy(ByLastName("Smith"));
    Find({forms::ModalResult::Cancel});
    const int found = smiths[0];
    WriteInvoiceFile(CutShort());

    // The rewrite meets the damage before the file is replaced.
    ClearMessages();
    s.Press("MainForm", "DeleteCustomer");
    const InvoiceRecord& r = Folder().Invoices[std::size_t(found - 1)];
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Are you sure you want to \"Delete\" this customer " +
                                                            r.FirstName + " " + r.LastName + "?",
                                                        kReadBeyondEnd}));
    EXPECT_EQ(InvoiceFile(), CutShort());
    EXPECT_EQ(s.Main().InvoiceCount, 2000);
    EXPECT_EQ(s.Text("MainForm", "Label12"), CountCaption(found));

    ClearMessages();
    SearchBy(ByLastName("Smith"));
    Find();
    ExpectFindRunsIntoTheDamage(s, labels.Captions, found, CountCaption(found));
    EXPECT_EQ(s.Main().Invoice->Cell(0, 1), r.LineProduct[0]);

    // The report finds the file holding fewer invoices than were counted: it
    // counts again, shows the whole records' count and reads just those.
    ClearMessages();
    SearchBy(AllInvoices());
    s.Press("ReportForm", "StartReport");
    const SalesReport expected = WorkOutSalesReport(WholeRecords(), kWhole, AllInvoices());
    const reports::TReportForm& report = *s.W().ReportForm;
    EXPECT_EQ(s.LastMessage(), "Report Complete!");
    EXPECT_EQ(s.Main().InvoiceCount, int(kWhole));
    EXPECT_EQ(s.Text("MainForm", "Label12"), CountCaption(int(kWhole)));
    ExpectGridRows(*report.Invoice, expected.Rows);
    EXPECT_EQ(report.NextSalesRow, expected.NextSalesRow());
    EXPECT_EQ(RowOf(*report.Totals, 1), expected.Totals);
    EXPECT_EQ(report.SearchModeText, "All Invoices");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
}

// The listing is filled record by record: the whole records are listed, the
// damage is reported once and the start-up goes on to the count; the report
// of them finds each one before reaching it.
TEST_F(ScaleTest, InventoryFileCutShortBeforeStartUp) {
    const std::vector<store::ProductRecord>& products = Folder().Products;
    StartOn(Folder().InvoiceBytes, Folder().ProductBytes + std::string(100, 'x'));
    const std::vector<std::string> shown = MessageTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), kReadBeyondEnd);
    EXPECT_EQ(std::ranges::count(shown, std::string(kReadBeyondEnd)), 1);
    EXPECT_EQ(shown.back(), "Database Ready!!!");
    EXPECT_EQ(s.Text("MainForm", "Label12"), CountCaption(2000));
    EXPECT_EQ(s.Main().ProductListing->Items(), Names(products));
    EXPECT_EQ(s.Text("MainForm", "Product"), products[0].Product);

    ClearMessages();
    s.Press("StockForm", "StartReport");
    const InventoryReport expected = WorkOutInventoryReport(Names(products), products);
    EXPECT_EQ(s.LastMessage(), "Report Complete!");
    ExpectGridRows(*s.W().StockForm->Inventory, expected.Rows);
    EXPECT_EQ(s.W().StockForm->Totals->Cell(0, 1), expected.Total);
    EXPECT_TRUE(s.Main().ProductBuffer == expected.Found.back());
}

}  // namespace
}  // namespace scale
