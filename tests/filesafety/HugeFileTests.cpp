// Files far larger than anything Quorvane writes: a sparse file of 1 GiB
// (no disk used) as a report file, the help document, Inventory.dat and
// Invoice.dat. Each action shows its own box and costs a few megabytes of
// memory at most, measured as the rise of the process's peak resident memory
// from a reset of it just before the action.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "harness/Session.h"
#include "help/Help.h"
#include "ledger/ReportFile.h"
#include "reports/Report.h"
#include "reports/Stock.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

namespace fs = std::filesystem;
using forms::MsgType;

constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;
// What reading in bounded pieces may cost: blocks of a megabyte, the boxes
// and the rows shown (about 1 MB is seen). Reading a gigabyte whole costs
// over a hundred times more.
constexpr long kMaxRiseKb = 8 * 1024;

long HighWaterKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The rise of the peak resident memory during the action.
long PeakRiseKb(const std::function<void()>& action) {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5" << std::flush;  // the peak starts again from what is resident now
    EXPECT_TRUE(reset.good()) << "the peak cannot be reset";
    const long before = HighWaterKb();
    EXPECT_GT(before, 0);
    action();
    return HighWaterKb() - before;
}

// A file whose first bytes are given and the rest a hole up to the size.
void WriteSparse(const fs::path& path, std::uintmax_t size, const std::string& start = "") {
    harness::WriteFile(path, start);
    fs::resize_file(path, size);
}

std::string Products(std::initializer_list<const char*> names) {
    std::string bytes;
    for (const char* name : names) {
        store::ProductRecord r;
        r.Product = name;
        r.Stock = "4";
        r.Price = "2.50";
        char b[store::ProductRecord::Size];
        r.Encode(b);
        bytes.append(b, sizeof b);
    }
    return bytes;
}

class HugeFiles : public ::testing::Test {
protected:
    void Start() {
        s.StartAndSettle();
        s.Backend.Messages.clear();
    }
    std::string Path(const std::string& relative) { return s.PathOf(relative).string(); }
    // The one box an action showed.
    std::string OnlyMessage() {
        EXPECT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
        return s.LastMessage();
    }
    std::vector<std::string> StockRow(int row) {
        const forms::StringGrid& grid = *s.W().StockForm->Inventory;
        return {grid.Cell(0, row), grid.Cell(1, row), grid.Cell(2, row), grid.Cell(3, row)};
    }

    harness::Session s;
};

TEST_F(HugeFiles, ReportFilesLargerThanAnyReportAreRefusedUnread) {
    Start();
    WriteSparse(s.PathOf("Xport/Huge.rpt"), kGiB);
    const struct {
        const char* Form;
        std::string Text;
    } opens[] = {
        {"ReportForm", "Cannot open the sales report " + Path("Xport/Huge.rpt") +
                           ": it is larger than 67,000,183 bytes, the largest sales report Quorvane writes."},
        {"StockForm", "Cannot open the inventory report " + Path("Xport/Huge.rpt") +
                          ": it is larger than 66,000,029 bytes, the largest inventory report Quorvane writes."},
    };
    for (const auto& open : opens) {
        SCOPED_TRACE(open.Form);
        s.Backend.Messages.clear();
        s.Backend.ChooseFile(Path("Xport/Huge.rpt"));
        EXPECT_LT(PeakRiseKb([&] { s.Press(open.Form, "LoadReport"); }), kMaxRiseKb);
        EXPECT_EQ(OnlyMessage(), open.Text);
    }
}

// Within the bound a report file is read as it comes: 60 MB of blanks count
// 0 rows, as they always did, without 60 MB in memory.
TEST_F(HugeFiles, AReportFileWithinTheBoundIsReadInPieces) {
    Start();
    WriteSparse(s.PathOf("Xport/Blank.rpt"), 60'000'000);
    s.Backend.ChooseFile(Path("Xport/Blank.rpt"));
    EXPECT_LT(PeakRiseKb([&] { s.Press("ReportForm", "LoadReport"); }), kMaxRiseKb);
    EXPECT_EQ(s.LastMessage(), "Report Loaded!");
    EXPECT_EQ(s.W().ReportForm->NextSalesRow, 0);
}

TEST_F(HugeFiles, AHelpDocumentLargerThanTheBoundIsRefusedUnread) {
    Start();
    WriteSparse(s.PathOf("Quorhelp.rtf"), kGiB, "{\\rtf1 Customer Information:\\par");
    EXPECT_LT(PeakRiseKb([&] { help::OpenInformationIndex(s.W(), "Customer Information:"); }), kMaxRiseKb);
    EXPECT_EQ(OnlyMessage(), "Cannot open file " + Path("Quorhelp.rtf") +
                                 ": it is larger than 4,194,304 bytes, the largest help document Quorvane reads.");
    // As for any document that cannot be read: nothing shown, no topic searched.
    EXPECT_TRUE(s.W().HelpForm->HelpViewer->Lines().empty());
    EXPECT_EQ(s.W().HelpForm->StatusBar1->Panels()[1].Text, "");
}

// Counted in 64 bits: half a terabyte holds more records than an int counts.
TEST(HugeInventory, AnInventoryOfMoreProductsThanQuorvaneKeepsIsNotListed) {
    const struct {
        std::uintmax_t Size;
        const char* Products;
    } cases[] = {{kGiB, "5,478,274"}, {500'000'000'000, "2,551,020,408"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Products);
        harness::Session s;
        WriteSparse(s.PathOf("Inventory/Inventory.dat"), c.Size, Products({"Widget"}));
        EXPECT_LT(PeakRiseKb([&] { s.StartAndSettle(); }), kMaxRiseKb);
        ASSERT_FALSE(s.Messages().empty());
        EXPECT_EQ(s.Messages().front().Text, "The product listing is not loaded: " +
                                                 s.PathOf("Inventory/Inventory.dat").string() + " holds " +
                                                 c.Products + " products, more than the 1,000,000 Quorvane keeps.");
        EXPECT_EQ(s.Main().ProductListing->Count(), 0);
    }
}

// No product is added past the bound, so Quorvane never writes an
// Inventory.dat that it would not list.
TEST_F(HugeFiles, NoProductIsAddedBeyondTheMostQuorvaneKeeps) {
    Start();
    const std::uintmax_t full = std::uintmax_t{store::kMaxProducts} * store::ProductRecord::Size;
    WriteSparse(s.PathOf("Inventory/Inventory.dat"), full, Products({"Widget"}));
    s.Type("MainForm", "Product", "Gadget");
    EXPECT_LT(PeakRiseKb([&] { s.Press("MainForm", "AddProduct"); }), kMaxRiseKb);
    EXPECT_EQ(s.LastMessage(), "The product Gadget is not added: " + Path("Inventory/Inventory.dat") +
                                   " holds 1,000,000 products, the most Quorvane keeps.");
    EXPECT_EQ(fs::file_size(s.PathOf("Inventory/Inventory.dat")), full);
    EXPECT_EQ(s.Main().ProductListing->Count(), 0);
}

// The inventory report keeps only the records of the listed products: over
// a listing made before Inventory.dat grew to a gigabyte, the products found
// are valued, and the one not found runs into the part record at the end, as
// reading the whole file one record after another does.
TEST_F(HugeFiles, TheInventoryReportReadsAHugeInventoryInPieces) {
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), Products({"Bolt", "Nut", "Gone"}));
    Start();
    WriteSparse(s.PathOf("Inventory/Inventory.dat"), kGiB, Products({"Bolt", "Nut"}));
    EXPECT_LT(PeakRiseKb([&] { s.Press("StockForm", "StartReport"); }), kMaxRiseKb);
    EXPECT_EQ(s.LastMessage(), "Read beyond end of file");
    EXPECT_EQ(StockRow(1), (std::vector<std::string>{"Bolt", "4", "2.50", "10.00"}));
    EXPECT_EQ(StockRow(2), (std::vector<std::string>{"Nut", "4", "2.50", "10.00"}));
    EXPECT_EQ(s.W().StockForm->InventoryRowCount, 3);
}

// The sales report and the start-up count read Invoice.dat in blocks: a
// gigabyte of invoices costs what one block does.
TEST_F(HugeFiles, TheSalesReportReadsAHugeInvoiceFileInPieces) {
    store::InvoiceRecord sale;
    sale.FirstName = "Ann";
    sale.LastName = "Smith";
    sale.LineProduct[0] = "Bolt";
    sale.LineQuantity[0] = "3";
    sale.LinePrice[0] = "2.50";
    sale.LineAmount[0] = "7.50";
    sale.LineIndex = 2;
    sale.Shipping = sale.Tax = sale.Labor = "0";
    sale.SubTotal = sale.Total = "7.50";
    char bytes[store::InvoiceRecord::Size];
    sale.Encode(bytes);
    // Whole records: the count has nothing to stop at.
    const std::uintmax_t records = kGiB / store::InvoiceRecord::Size + 1;
    WriteSparse(s.PathOf("Invoices/Invoice.dat"), records * store::InvoiceRecord::Size,
                std::string(bytes, sizeof bytes));
    EXPECT_LT(PeakRiseKb([&] { Start(); }), kMaxRiseKb);
    EXPECT_EQ(s.Main().InvoiceCount, static_cast<int>(records));
    s.Main().FirstName->SetText("Ann");
    s.Main().LastName->SetText("Smith");
    EXPECT_LT(PeakRiseKb([&] { s.Press("ReportForm", "StartReport"); }), kMaxRiseKb);
    EXPECT_EQ(s.LastMessage(), "Report Complete!");
    const forms::StringGrid& grid = *s.W().ReportForm->Invoice;
    EXPECT_EQ(grid.Cell(0, 1), "Bolt");
    EXPECT_EQ(grid.Cell(1, 1), "3");
    EXPECT_EQ(s.W().ReportForm->Totals->Cell(3, 1), "7.50");
}

}  // namespace
