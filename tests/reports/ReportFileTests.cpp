// The report files of both report windows: what a save writes byte for byte,
// what an open restores, and the files an open refuses.
#include <filesystem>

#include <limits>

#include "ReportsFixture.h"
#include "ledger/Amount.h"
#include "ledger/ReportFile.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"

namespace {

using forms::MsgType;
using reportsfixture::Cells;
using reportsfixture::Product;
using reportsfixture::Reports;
using reportsfixture::Sale;
using Row = std::vector<std::string>;
namespace fs = std::filesystem;

// The last line gets its CR LF too, and an empty cell becomes a bare CR LF. A file's line count
// therefore equals its number of line feeds, which the tests below rely on.
std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class ReportFiles : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        // The search mode is saved with a sales report, so the tests that start one expect "All
        // Invoices" in the file.
        SearchBy("Invoice");
    }
    void SaveSales(const std::string& name) {
        // The file is set before the button is pressed, because the press opens the dialog that
        // takes it; the other three helpers keep the same order.
        s.Backend.ChooseFile(Export(name));
        s.Press("ReportForm", "SaveReport");
    }
    void OpenSales(const std::string& name) {
        s.Backend.ChooseFile(Export(name));
        s.Press("ReportForm", "LoadReport");
    }
    void SaveStock(const std::string& name) {
        s.Backend.ChooseFile(Export(name));
        s.Press("StockForm", "SaveReport");
    }
    void OpenStock(const std::string& name) {
        s.Backend.ChooseFile(Export(name));
        s.Press("StockForm", "LoadReport");
    }
    std::string Bytes(const std::string& name) { return harness::ReadFile(Export(name)); }
};

TEST_F(ReportFiles, SalesReportIsSavedLineByLineWithItsFreeRow) {
    SaveInvoices({{{{"Widget", "6", "5.00", "30.00"}}, "30.00", "0", "0", "30.00", "0"}});
    s.Press("ReportForm", "StartReport");
    SaveSales("Invoice.rpt");
    // The count comes first and includes the free row, so one product gives 2. Then come four
    // lines for each row, the free row's being empty, five totals and the search mode: 1 + 8 + 5 +
    // 1 = 15 lines.
    EXPECT_EQ(Bytes("Invoice.rpt"),
              CrLf({"2", "Widget", "6", "5.00", "30.00", "", "", "", "", "0", "0", "30.00", "30.00", "0",
                    "All Invoices"}));
    EXPECT_EQ(s.LastMessage(), "Report Saved!");
    // The dialog starts in the export folder under the report's own name.
    forms::FileDialog& dialog = *Sales().SaveDialog1;
    EXPECT_EQ(dialog.InitialDir, s.Main().Files.ExportFolder);
    EXPECT_EQ(dialog.Title, "Save Invoice Report");
    EXPECT_EQ(dialog.Filter, "Invoice Report Files|*.rpt");
    EXPECT_TRUE(dialog.OverwritePrompt);
}

TEST_F(ReportFiles, ReportsSavedBeforeAnyScanHoldOnlyTheirCountAndTotals) {
    SaveSales("Invoice.rpt");
    SaveStock("Inventory.rpt");
    // With a count of 0 there is not even a free row: seven lines, the count, five totals and the
    // mode. The inventory file has one total and no mode, hence two lines.
    EXPECT_EQ(Bytes("Invoice.rpt"), CrLf({"0", "", "", "", "", "", ""}));
    EXPECT_EQ(Bytes("Inventory.rpt"), CrLf({"0", ""}));
}

TEST_F(ReportFiles, SalesReportOpensAsItWasSaved) {
    std::vector<Sale> sales;
    for (int i = 1; i <= 11; ++i) sales.push_back({{{"Caf\u00e9 " + std::to_string(i), "2", "1.5", "3"}}, "3.00"});
    // The twelfth invoice sells the first product again, so there are eleven products, not twelve,
    // and the first row adds up to 2 + 1 = 3 sold and 3 + 1.5 = 4.50.
    sales.push_back({{{"Caf\u00e9 1", "1", "1.5", "1.5"}}, "1.50", "0.10", "0.20", "1.30", "4.00"});
    SaveInvoices(sales);
    s.Press("ReportForm", "StartReport");
    SaveSales("Cafe.rpt");
    std::vector<Row> rows;
    // Row 12 is the free row, which the file holds as four empty lines. The rows are copied now
    // because the grid is emptied before the file is opened.
    for (int row = 1; row <= 12; ++row) rows.push_back(SalesRow(row));
    const Row totals = SalesTotals();

    // Stored in Windows-1252, 4N + 11 lines.
    const std::string bytes = Bytes("Cafe.rpt");
    EXPECT_NE(bytes.find("Caf\xe9 1\r\n"), std::string::npos);
    // 55 lines for N = 11 products: the count, 4 × 12 for the products and the free row, five
    // totals and the mode.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4 * 11 + 11);

    // An empty report in another search mode replaces the saved one, so the rows, totals and mode
    // checked after the opening must come from the file.
    SaveInvoices({});
    SearchBy("FirstName");
    s.Press("ReportForm", "StartReport");
    ASSERT_EQ(Sales().Invoice->RowCount(), 11);
    OpenSales("Cafe.rpt");
    EXPECT_EQ(s.LastMessage(), "Report Loaded!");
    for (int row = 1; row <= 12; ++row) EXPECT_EQ(SalesRow(row), rows[static_cast<std::size_t>(row - 1)]);
    EXPECT_EQ(SalesRow(1), (Row{"Caf\u00e9 1", "3", "1.5", "4.50"}));
    EXPECT_EQ(SalesTotals(), totals);
    EXPECT_EQ(Sales().NextSalesRow, 12);
    EXPECT_EQ(Sales().SearchModeText, "All Invoices");
    // Eleven products and the headings need 12 rows, one more than the 11 the grid has for a short
    // report, and the columns are then 104 wide.
    EXPECT_EQ(Sales().Invoice->RowCount(), 12);
    EXPECT_EQ(Sales().Invoice->DefaultColWidth(), 104);
}

TEST_F(ReportFiles, InventoryReportRoundTrips) {
    std::vector<Product> products;
    // Product i has i pieces at 2.5, so the total is 2.5 × (1 + 2 + ... + 11) = 2.5 × 66 = 165.00.
    for (int i = 1; i <= 11; ++i) products.push_back({"Part " + std::to_string(i), std::to_string(i), "2.5"});
    SaveProducts(products);
    s.Press("StockForm", "StartReport");
    SaveStock("Inventory.rpt");
    const std::string bytes = Bytes("Inventory.rpt");
    // The inventory report has no free row: the count, 4 × 11 cells and one total make 46 lines.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4 * 11 + 2);
    // The count here is the number of products itself. The 30 bytes reach just into the second
    // product's name, which shows that nothing separates the rows.
    EXPECT_EQ(bytes.substr(0, 30), "11\r\nPart 1\r\n1\r\n2.5\r\n2.50\r\nPart");
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "165.00\r\n");

    SaveProducts({});
    s.Press("StockForm", "StartReport");
    OpenStock("Inventory.rpt");
    EXPECT_EQ(s.LastMessage(), "Report Loaded!");
    EXPECT_EQ(Stock().InventoryRowCount, 11);
    EXPECT_EQ(StockRow(11), (Row{"Part 11", "11", "2.5", "27.50"}));
    EXPECT_EQ(Stock().Totals->Cell(0, 1), "165.00");
    EXPECT_EQ(Stock().Inventory->RowCount(), 12);
    EXPECT_EQ(Stock().Inventory->DefaultColWidth(), 104);
}

// The count is the first whole number: blanks before it are skipped and the
// rest of its line ignored; lines missing at the end read as empty cells.
TEST_F(ReportFiles, OpenReadsTheCountLooselyAndMissingLinesAsEmpty) {
    // The count is 2 although a blank line and a tab come before it. "Widget" fills row 1, the
    // four empty lines are row 2, and "1.00" is the first total even without a line end. The other
    // totals and the mode are missing.
    harness::WriteFile(Export("Short.rpt"), " \r\n\t 2 rows\r\nWidget\r\n6\r\n5.00\r\n30.00\r\n\r\n\r\n\r\n\r\n1.00");
    OpenSales("Short.rpt");
    EXPECT_EQ(s.LastMessage(), "Report Loaded!");
    EXPECT_EQ(Sales().NextSalesRow, 2);
    EXPECT_EQ(SalesRow(1), (Row{"Widget", "6", "5.00", "30.00"}));
    EXPECT_EQ(SalesTotals(), (Row{"1.00", "", "", "", ""}));
    EXPECT_EQ(Sales().SearchModeText, "");

    // A file with no count at all is accepted as a report of no rows; it is not an input error.
    harness::WriteFile(Export("Empty.rpt"), "");
    OpenSales("Empty.rpt");
    EXPECT_EQ(s.LastMessage(), "Report Loaded!");
    EXPECT_EQ(Sales().NextSalesRow, 0);
    EXPECT_EQ(SalesRow(1), (Row{"", "", "", ""}));
}

// Every refused file leaves the report already cleared.
TEST_F(ReportFiles, MalformedFilesAreRefused) {
    struct BadFile {
        const char* Bytes;
        const char* Message;
    };
    // The number has to end at a blank or a line end: "2 rows" was accepted above, but "2.0" is
    // not. The next two are a count too large for a 32-bit int and a negative one. The last fits
    // an int, but four lines for each of its rows would not, so the check against the file's
    // length must not overflow.
    const BadFile cases[] = {
        {"two\r\n", "Invalid numeric input"},
        {"2.0\r\nWidget\r\n", "Invalid numeric input"},
        {"99999999999\r\n", "Invalid numeric input"},
        {"-1\r\n", "Invalid numeric input"},
        // more rows than the file has lines for
        {"3\r\nA\r\n1\r\n1\r\n1\r\nB\r\n1\r\n1\r\n1\r\n", "Invalid numeric input"},
        {"2147483647\r\n", "Invalid numeric input"},
    };
    SaveInvoices({{{{"Widget", "1", "1.00", "1.00"}}, "1.00"}});
    SaveProducts({{"Widget", "1", "1.00"}});
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.Bytes);
        harness::WriteFile(Export("Bad.rpt"), c.Bytes);
        // The report is built again for each case, so the empty cells below show that the refused
        // opening cleared a row that had been filled.
        s.Press("ReportForm", "StartReport");
        OpenSales("Bad.rpt");
        EXPECT_EQ(s.LastMessage(), c.Message);
        EXPECT_EQ(LastType(), MsgType::Error);
        EXPECT_EQ(SalesRow(1), (Row{"", "", "", ""}));
        EXPECT_EQ(SalesTotals(), (Row{"", "", "", "", ""}));
        // Back to the size of an empty report: the headings and ten rows.
        EXPECT_EQ(Sales().Invoice->RowCount(), 11);

        s.Press("StockForm", "StartReport");
        // The same file serves both windows, since both kinds of report start with the count and
        // four lines for each row.
        OpenStock("Bad.rpt");
        EXPECT_EQ(s.LastMessage(), c.Message);
        EXPECT_EQ(StockRow(1), (Row{"", "", "", ""}));
        EXPECT_EQ(Stock().Totals->Cell(0, 1), "");
    }
}

// The bound is the largest file of the most rows, every cell as wide as
// Quorvane writes it: a file of that size is read (only as far as the report
// reads), one byte more is refused, and so is a count beyond the most rows
// once the lines back it. A count they cannot back stays "Invalid numeric input".
TEST_F(ReportFiles, FilesBeyondTheLargestReportAreRefused) {
    // The largest amount must be exactly as long as the width the bound allows for it. If amounts
    // grew longer, a report Quorvane saved could exceed what it agrees to open.
    EXPECT_EQ(ledger::AmountText(std::numeric_limits<ledger::Amount>::max()).size(),
              std::size_t{ledger::report_widths::kAmountText});
    // One text does for both kinds. The inventory window reads the count, two rows and a single
    // total, and leaves the remaining lines unread.
    const std::string report = CrLf({"2", "Widget", "6", "5.00", "30.00", "", "", "", "", "0", "0", "30.00", "30.00",
                                     "0", "All Invoices"});
    const struct {
        const char* Form;
        const char* Grid;
        const ledger::ReportFileLayout& Layout;
        const char* Bytes;
        int Count;  // one row more than the most: the sales report counts its free row
    } kinds[] = {{"ReportForm", "Invoice", ledger::kSalesReportFile, "67,000,183", 1'000'002},
                 {"StockForm", "Inventory", ledger::kInventoryReportFile, "66,000,029", 1'000'001}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Layout.Kind);
        const std::string path = Export("Edge.rpt");
        harness::WriteFile(path, report);
        // Growing the file fills it with zero bytes after the report's last line, so it reaches
        // the exact bound without tens of millions of bytes being built in memory.
        fs::resize_file(path, static_cast<std::uintmax_t>(kind.Layout.MaxBytes));
        s.Backend.ChooseFile(path);
        s.Press(kind.Form, "LoadReport");
        EXPECT_EQ(s.LastMessage(), "Report Loaded!");
        EXPECT_EQ(Cells(s.Find<forms::StringGrid>(kind.Form, kind.Grid), 1), (Row{"Widget", "6", "5.00", "30.00"}));

        fs::resize_file(path, static_cast<std::uintmax_t>(kind.Layout.MaxBytes) + 1);
        s.Backend.ChooseFile(path);
        s.Press(kind.Form, "LoadReport");
        // The size is refused before the contents matter: the report at the start of the file is
        // the one that has just been loaded.
        EXPECT_EQ(s.LastMessage(), "Cannot open the " + std::string(kind.Layout.Kind) + " " + path +
                                       ": it is larger than " + kind.Bytes + " bytes, the largest " +
                                       kind.Layout.Kind + " Quorvane writes.");
        EXPECT_EQ(LastType(), MsgType::Error);

        // One empty line for each cell backs the count, 4 × 1,000,002 = 4,000,008 for the sales
        // report. At about four million bytes the file is far below the size bound, so the number
        // of rows is what refuses it.
        const std::string lines(static_cast<std::size_t>(4 * kind.Count), '\n');
        harness::WriteFile(path, std::to_string(kind.Count) + "\r\n" + lines);
        s.Backend.ChooseFile(path);
        s.Press(kind.Form, "LoadReport");
        EXPECT_EQ(s.LastMessage(), "Cannot open the " + std::string(kind.Layout.Kind) + " " + path +
                                       ": it holds more than the 1,000,000 product rows of the largest " +
                                       kind.Layout.Kind + " Quorvane writes.");
        // One line fewer and the count is no longer backed. The other message shows that the lines
        // are checked before the limit on rows.
        harness::WriteFile(path, std::to_string(kind.Count) + "\r\n" + lines.substr(1));
        s.Backend.ChooseFile(path);
        s.Press(kind.Form, "LoadReport");
        EXPECT_EQ(s.LastMessage(), "Invalid numeric input");
    }
    EXPECT_EQ(SalesRow(1), (Row{"", "", "", ""}));
    EXPECT_EQ(StockRow(1), (Row{"", "", "", ""}));
}

// Quorvane never writes a report file it would refuse to open.
TEST_F(ReportFiles, AReportBeyondTheBoundIsNotSaved) {
    const std::string path = Export("Big.rpt");
    try {
        // The writer is called directly with no cells: the number of rows is enough for the
        // refusal, and no report of a million rows has to be built.
        ledger::WriteReportFile(path, ledger::kInventoryReportFile, ledger::kMaxReportRows + 1, {});
        // FAIL returns from the test, so it is reached when nothing was thrown, and the catch
        // below sees just the expected error.
        FAIL() << "saved";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "The inventory report is not saved to " + path +
                                             ": it is larger than the largest inventory report Quorvane opens "
                                             "(1,000,000 product rows in 66,000,029 bytes).");
    }
    // The refusal comes before anything is created, so no partial file is left either.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ReportFiles, MissingFileIsReportedAfterClearing) {
    SaveInvoices({{{{"Widget", "1", "1.00", "1.00"}}, "1.00"}});
    s.Press("ReportForm", "StartReport");
    OpenSales("Nowhere.rpt");
    EXPECT_EQ(s.LastMessage(), "File not found");
    // The old row is gone although nothing was loaded: once a file is chosen, the report is
    // cleared before the file is opened. A cancelled dialog, tested next, leaves the report as it
    // was.
    EXPECT_EQ(SalesRow(1), (Row{"", "", "", ""}));
}

TEST_F(ReportFiles, CancelledDialogsChangeNothing) {
    SaveInvoices({{{{"Widget", "1", "1.00", "1.00"}}, "1.00"}});
    s.Press("ReportForm", "StartReport");
    // Starting the report left its own messages, which would hide whether a cancelled dialog adds
    // one.
    s.Backend.Messages.clear();
    s.Backend.ChooseFile(std::nullopt);
    s.Press("ReportForm", "SaveReport");
    s.Backend.ChooseFile(std::nullopt);
    s.Press("ReportForm", "LoadReport");
    s.Backend.ChooseFile(std::nullopt);
    s.Press("StockForm", "SaveReport");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_TRUE(fs::is_empty(s.PathOf("Xport")));
    EXPECT_EQ(SalesRow(1), (Row{"Widget", "1", "1.00", "1.00"}));
    // The folder is set before the dialog is shown, so it stands even after a cancel.
    EXPECT_EQ(Sales().OpenDialog1->InitialDir, s.Main().Files.ExportFolder);
}

// A file that cannot be created or written is reported, and "Report Saved!" is not shown.
TEST_F(ReportFiles, SaveFailuresAreReported) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    // Takes the faulty file system out again even when an ASSERT leaves the test early. It is
    // declared after the faulty one and so destroyed before it, which keeps the platform from
    // pointing at an object that is gone.
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    // A full disk can show at any of these points. Close counts as well, since buffered data may
    // not reach the disk until then.
    for (auto op : {platform::FaultOp::Open, platform::FaultOp::Write, platform::FaultOp::Close}) {
        // The first operation of the kind is to fail in each round, so the count starts afresh
        // before the fault is set.
        faulty.Reset();
        faulty.FailAt(1, op, false, platform::kDiskFull);
        s.Backend.Messages.clear();
        SaveSales("Invoice.rpt");
        SaveStock("Inventory.rpt");
        // One message for each save: the failed one shows its error without "Report Saved!" after
        // it.
        ASSERT_EQ(s.Messages().size(), 2u);
        EXPECT_EQ(s.Messages()[0].Text, "Disk full");
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(s.Messages()[1].Text, "Report Saved!");  // the fault fired once, on the first save
    }
}

}  // namespace
