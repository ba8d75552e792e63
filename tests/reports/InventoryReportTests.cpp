// The inventory report: the value of every listed product's stock, the
// grid's size, and the failures that end a scan.
#include <filesystem>

#include "ReportsFixture.h"

namespace {

using forms::MsgType;
using reportsfixture::Product;
using reportsfixture::Reports;
using Row = std::vector<std::string>;

constexpr const char* kReady = "\"Ready To Generate Report\" Click the \"OK\" button to create the report.";
constexpr const char* kBusy = "\"Scanning Inventory Database......Busy\"";

class InventoryReport : public Reports {
protected:
    void Scan() { s.Press("StockForm", "StartReport"); }
};

TEST_F(InventoryReport, ValuesEachListedProductsStock) {
    SaveProducts({{"Widget", "12", "2.50"}, {"Bolt", "0", "1.00"}, {"Nut", "3", "2.5"}, {"Washer", "7", "0.333"}});
    s.Main().RunningAmount = 555;
    Scan();
    // Stock and price as stored; the value through the one formatter.
    EXPECT_EQ(StockRow(1), (Row{"Widget", "12", "2.50", "30.00"}));
    EXPECT_EQ(StockRow(2), (Row{"Bolt", "0", "1.00", "0"}));
    EXPECT_EQ(StockRow(3), (Row{"Nut", "3", "2.5", "7.50"}));
    EXPECT_EQ(StockRow(4), (Row{"Washer", "7", "0.333", "2.33"}));
    EXPECT_EQ(Stock().Totals->Cell(0, 1), "39.83");
    EXPECT_EQ(Stock().InventoryRowCount, 4);

    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Text, kReady);
    EXPECT_EQ(s.Messages()[1].Text, "Report Complete!");
    EXPECT_EQ(Status(), "Ready!!!");
    EXPECT_EQ(s.Main().Gauge1->MaxValue(), 4);
    EXPECT_EQ(s.Main().Gauge1->Progress(), 0);
    // The buffer holds the last listed product's record; the desk's values stay.
    EXPECT_EQ(s.Main().ProductBuffer.Product, "Washer");
    EXPECT_EQ(s.Main().RunningAmount, 555);
}

TEST_F(InventoryReport, ProductListedTwiceShowsTheFirstRecordTwice) {
    SaveProducts({{"Widget", "1", "1.00"}, {"Widget", "5", "9.00"}});
    Scan();
    EXPECT_EQ(StockRow(1), (Row{"Widget", "1", "1.00", "1.00"}));
    EXPECT_EQ(StockRow(2), (Row{"Widget", "1", "1.00", "1.00"}));
    EXPECT_EQ(Stock().Totals->Cell(0, 1), "2.00");
}

TEST_F(InventoryReport, GridShowsTenProductsWithoutScrollingAndGrowsBeyond) {
    struct SizeCase {
        int Products, Rows, Width;
    };
    for (SizeCase c : {SizeCase{11, 12, 104}, SizeCase{10, 11, 108}, SizeCase{0, 11, 108}}) {
        SCOPED_TRACE(c.Products);
        std::vector<Product> products;
        for (int i = 1; i <= c.Products; ++i) products.push_back({"P" + std::to_string(i), "1", "1"});
        SaveProducts(products);
        Scan();
        EXPECT_EQ(Stock().InventoryRowCount, c.Products);
        EXPECT_EQ(Stock().Inventory->RowCount(), c.Rows);
        EXPECT_EQ(Stock().Inventory->DefaultColWidth(), c.Width);
        EXPECT_EQ(Stock().Totals->Cell(0, 1), c.Products ? std::to_string(c.Products) + ".00" : "0");
        // The rows of a longer report before are emptied.
        EXPECT_EQ(StockRow(c.Products + 1), (Row{"", "", "", ""}));
    }
}

TEST_F(InventoryReport, FailuresEndTheScanWhereTheyHappen) {
    struct BadCase {
        std::vector<Product> Products;
        int CutTo;  // the file's size afterwards: 0 as saved, -1 removed
        std::string Message;
        int RowCount;
    };
    // A listed product whose record the file ends in part of is looked for
    // to the end, and the part record ends the scan as it ends any read.
    const int partOfBolt = store::ProductRecord::Size + 50;
    const BadCase cases[] = {
        {{{"Widget", "1", "1.00"}, {"Bolt", "many", "1.00"}}, 0, "'many' is not a valid integer value", 2},
        {{{"Widget", "1", "1.00"}, {"Bolt", "1", "1,00"}}, 0, "'1,00' is not a valid floating point value", 2},
        {{{"Widget", "1", "1.00"}}, -1, "File not found", 1},
        {{{"Widget", "1", "1.00"}, {"Bolt", "1", "1.00"}}, partOfBolt, "Read beyond end of file", 2},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.Message);
        SaveProducts(c.Products);
        const std::filesystem::path inventory = s.PathOf("Inventory/Inventory.dat");
        if (c.CutTo < 0) std::filesystem::remove(inventory);
        if (c.CutTo > 0) std::filesystem::resize_file(inventory, c.CutTo);
        Scan();
        EXPECT_EQ(s.LastMessage(), c.Message);
        EXPECT_EQ(LastType(), MsgType::Error);
        EXPECT_EQ(Status(), kBusy);
        EXPECT_EQ(Stock().InventoryRowCount, c.RowCount);
        EXPECT_EQ(Stock().Totals->Cell(0, 1), "");
        // Rows before the failing one stay.
        if (c.RowCount == 2) {
            EXPECT_EQ(StockRow(1), (Row{"Widget", "1", "1.00", "1.00"}));
        }
        EXPECT_EQ(StockRow(c.RowCount), (Row{"", "", "", ""}));
    }
}

// The listing names a product that the file no longer holds: the row shows
// the name alone and the scan completes.
TEST_F(InventoryReport, ListedProductWithoutRecordAddsNothing) {
    SaveProducts({{"Widget", "2", "1.00"}, {"Gone", "1", "9.00"}});
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"),
                       harness::ReadFile(s.PathOf("Inventory/Inventory.dat")).substr(0, store::ProductRecord::Size));
    Scan();
    EXPECT_EQ(s.LastMessage(), "Report Complete!");
    EXPECT_EQ(StockRow(2), (Row{"Gone", "", "", "0"}));
    EXPECT_EQ(Stock().Totals->Cell(0, 1), "2.00");
}

TEST_F(InventoryReport, ShownFromTheMenuAndClosedByItsButton) {
    s.Backend.WhenShown("StockForm", [this](forms::Form&) { s.Press("StockForm", "CloseReport"); });
    s.Menu("InventoryReport1");
    EXPECT_EQ(s.Backend.ModalForms.back(), "StockForm");
    EXPECT_FALSE(Stock().Showing());
}

// The group boxes of both report windows open the information index.
TEST(ReportHelp, GroupBoxDoubleClicksOpenTheInformationIndex) {
    harness::Session s;
    s.StartAndSettle();
    const std::pair<const char*, const char*> boxes[] = {{"ReportForm", "GroupBox2"},
                                                         {"ReportForm", "GroupBox3"},
                                                         {"StockForm", "GroupBox2"},
                                                         {"StockForm", "GroupBox3"}};
    for (const auto& [form, box] : boxes) {
        SCOPED_TRACE(std::string(form) + "." + box);
        s.Backend.ModalForms.clear();
        s.DoubleClick(form, box);
        EXPECT_EQ(s.Backend.ModalForms, std::vector<std::string>{"HelpForm"});
    }
}

}  // namespace
