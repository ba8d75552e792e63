// Both reports as CSV from the settings menu: read back they are the grids
// as shown, a report not built yet gives its headings alone, and a working
// file is never the file written.
#include <filesystem>

#include "ReportsFixture.h"
#include "harness/Csv.h"

namespace {

using forms::MsgType;
using reportsfixture::Reports;
using Records = std::vector<std::vector<std::string>>;
namespace fs = std::filesystem;

// One export command and what its save dialog should propose. Expected() picks the sales grid by
// comparing Command and falls back to the inventory grid for any other name, so a new entry here
// needs a branch there.
struct CsvCommand {
    const char* Command;
    const char* Proposed;
    const char* Title;
};
// The order matters: AReportNotBuiltYetGivesItsHeadingsAlone pairs these entries by index with its
// own list of headings.
const CsvCommand kExports[] = {
    {"ExportSalesCsv1", "Invoice.csv", "Export Sales Report As CSV"},
    {"ExportInventoryCsv1", "Inventory.csv", "Export Inventory Report As CSV"},
};

class CsvExport : public Reports {
protected:
    // The grid's heading and its first `rows` rows.
    static Records GridRecords(const forms::StringGrid& grid, int rows) {
        Records records;
        // Row 0 holds the headings, so the loop includes its upper bound: 3 product rows give 4
        // records.
        for (int row = 0; row <= rows; ++row) records.push_back(reportsfixture::Cells(grid, row));
        return records;
    }
    Records Exported(const CsvCommand& e, const std::string& file) {
        // Earlier messages go first, so the two checks below see what this command reported. The
        // file has to be chosen before the command runs, because the command opens the dialog.
        s.Backend.Messages.clear();
        s.Backend.ChooseFile(file);
        s.Menu(e.Command);
        EXPECT_EQ(s.LastMessage(), "Report Exported!");
        EXPECT_EQ(LastType(), MsgType::Information);
        return harness::ParseCsv(harness::ReadFile(file));
    }
    Records Expected(const CsvCommand& e) {
        // NextSalesRow is the free row after the last product, so three products make it 4 and one
        // is taken off; InventoryRowCount already is the number of products. The std::string makes
        // this a comparison of text instead of pointers.
        return e.Command == std::string("ExportSalesCsv1") ? GridRecords(*Sales().Invoice, Sales().NextSalesRow - 1)
                                                           : GridRecords(*Stock().Inventory, Stock().InventoryRowCount);
    }
};

TEST_F(CsvExport, BothReadBackAsTheGridsShowThem) {
    // "Nuts, Bolts" is sold on both invoices and has to merge into one row: 2 + 4 = 6 sold and
    // 3.00 + 6.00 = 9.00. With the two other names that makes three rows. The names carry commas
    // and quotes because those are what CSV has to escape.
    SaveInvoices({{{{"Nuts, Bolts", "2", "1.50", "3.00"}, {"6\" Pipe", "1", "12.5", "12.5"}}},
                  {{{"Nuts, Bolts", "4", "1.50", "6.00"}, {"Caf\u00e9 \"Noir\", 1/2", "3", "2", "6"}}}});
    SaveProducts({{"Nuts, Bolts", "10", "1.50"}, {"6\" Pipe", "3", "12.5"}, {"\"Quoted\"", "0", "2"}});
    SearchBy("Invoice");
    s.Press("ReportForm", "StartReport");
    s.Press("StockForm", "StartReport");
    ASSERT_EQ(Sales().NextSalesRow, 4);
    ASSERT_EQ(Stock().InventoryRowCount, 3);

    for (const CsvCommand& e : kExports) {
        SCOPED_TRACE(e.Command);
        const Records records = Exported(e, Export(e.Proposed));
        EXPECT_EQ(records, Expected(e));
        ASSERT_EQ(records.size(), 4u);  // the headings and three products, not the grid's empty rows
    }
    // ParseCsv undoes the quoting, so the bytes are checked as well: a field with a comma or a
    // quote is enclosed in quotes, a quote inside it is doubled, and every line ends in CR LF.
    // Prices keep the grid's own text, 12.5 beside 1.50.
    EXPECT_EQ(harness::ReadFile(Export("Invoice.csv")),
              "Product,Sales,Price,Total\r\n"
              "\"Nuts, Bolts\",6,1.50,9.00\r\n"
              "\"6\"\" Pipe\",1,12.5,12.5\r\n"
              "\"Caf\u00e9 \"\"Noir\"\", 1/2\",3,2,6\r\n");
    // 28 is the length of the heading line, 26 characters and its CR LF.
    EXPECT_EQ(harness::ReadFile(Export("Inventory.csv")).substr(0, 28), "Product,Stock,Price,Amount\r\n");
}

// As printing it gives a document without rows, a report not built yet
// gives its headings alone; an existing file is replaced whole, with no
// temporary file left beside it.
TEST_F(CsvExport, AReportNotBuiltYetGivesItsHeadingsAlone) {
    const Records headings[] = {{{"Product", "Sales", "Price", "Total"}}, {{"Product", "Stock", "Price", "Amount"}}};
    for (std::size_t k = 0; k < std::size(kExports); ++k) {
        SCOPED_TRACE(kExports[k].Command);
        const std::string file = Export("report.csv");
        // The old file is far longer than a line of headings, so an export that wrote over its
        // start without cutting it would leave x's behind and fail the comparison.
        harness::WriteFile(file, std::string(5000, 'x'));
        EXPECT_EQ(Exported(kExports[k], file), headings[k]);
        EXPECT_EQ(s.Messages().size(), 1u);
    }
    std::vector<std::string> exportFolder;
    for (const auto& entry : fs::directory_iterator(s.PathOf("Xport"))) exportFolder.push_back(entry.path().filename());
    EXPECT_EQ(exportFolder, std::vector<std::string>{"report.csv"});
}

TEST_F(CsvExport, TheDialogProposesTheNameInTheExportFolder) {
    for (const CsvCommand& e : kExports) {
        SCOPED_TRACE(e.Command);
        // No file chosen means the dialog is cancelled. It stays recorded in FileDialogs, so what
        // it proposed can be read after the command has returned.
        s.Backend.ChooseFile(std::nullopt);
        s.Menu(e.Command);
        const forms::FileDialog& dialog = *s.Backend.FileDialogs.back();
        EXPECT_EQ(dialog.Kind(), forms::DialogKind::Save);
        EXPECT_EQ(dialog.FileName, e.Proposed);
        EXPECT_EQ(dialog.InitialDir, s.Main().Files.ExportFolder);
        EXPECT_EQ(dialog.Title, e.Title);
        EXPECT_TRUE(dialog.OverwritePrompt);
    }
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_TRUE(fs::is_empty(s.PathOf("Xport")));
}

TEST_F(CsvExport, AWorkingFileIsRefusedAndKeepsItsBytes) {
    SaveProducts({{"Widget", "1", "1.00"}});
    s.Press("OptionsForm", "SaveOptions");
    s.Press("StockForm", "StartReport");
    // The second path goes out of Invoices and back in, so a refusal that compared the path's
    // spelling alone would miss it.
    const struct {
        const char* Chosen;
        const char* Warning;
    } cases[] = {
        {"Inventory/Inventory.dat", "\"Inventory.dat\" is a working database file: choose another file."},
        {"Invoices/../Invoices/Invoice.dat", "\"Invoice.dat\" is a working database file: choose another file."},
        {"Options.dat", "\"Options.dat\" is a working file: choose another file."},
    };
    // Taken after the set-up has written its files and compared once after all six attempts, two
    // commands by three files.
    const auto before = harness::Snapshot(s.Folder());
    for (const CsvCommand& e : kExports) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.Command) + " " + c.Chosen);
            s.Backend.Messages.clear();
            s.Backend.ChooseFile(s.PathOf(c.Chosen).string());
            s.Menu(e.Command);
            // Exactly one message: the warning, with no "Report Exported!" after it.
            ASSERT_EQ(s.Messages().size(), 1u);
            EXPECT_EQ(s.LastMessage(), c.Warning);
            EXPECT_EQ(LastType(), MsgType::Warning);
        }
    }
    EXPECT_EQ(harness::Snapshot(s.Folder()), before);
}

TEST_F(CsvExport, AFolderInTheWayIsNotWritten) {
    // A folder with the export's own name stands where the file should go, so the write has to
    // fail.
    fs::create_directories(s.PathOf("Xport/Invoice.csv"));
    s.Backend.ChooseFile(Export("Invoice.csv"));
    s.Menu("ExportSalesCsv1");
    EXPECT_EQ(s.LastMessage(), "File access denied");
    EXPECT_EQ(LastType(), MsgType::Error);
    EXPECT_TRUE(fs::is_directory(s.PathOf("Xport/Invoice.csv")));
    // Nothing was written inside the folder either, such as a working copy of the report.
    EXPECT_TRUE(fs::is_empty(s.PathOf("Xport/Invoice.csv")));
}

}  // namespace
