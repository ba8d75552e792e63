// The inventory report of every listed product: its rows, the total, the
// saved file, and the product record left in the buffer.
#include "InventoryOracle.h"
#include "ScaleFixture.h"
#include "reports/Stock.h"

namespace scale {
namespace {

TEST_F(ScaleTest, InventoryReportValuesEveryListedProduct) {
    const std::vector<store::ProductRecord>& products = Folder().Products;
    const InventoryReport expected = WorkOutInventoryReport(Names(products), products);
    // The last listed name is held by an earlier record too: that one is found.
    ASSERT_FALSE(expected.Found.back() == products.back());

    StartOnSharedFolder();
    ClearMessages();
    s.Press("StockForm", "StartReport");
    const reports::TStockForm& report = *s.W().StockForm;
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kReadyToGenerate, "Report Complete!"}));
    ExpectGridRows(*report.Inventory, expected.Rows);
    EXPECT_EQ(report.InventoryRowCount, 500);
    EXPECT_EQ(report.Totals->Cell(0, 1), expected.Total);
    EXPECT_EQ(report.Inventory->RowCount(), 501);
    EXPECT_EQ(report.Inventory->DefaultColWidth(), 104);
    EXPECT_TRUE(s.Main().ProductBuffer == expected.Found.back());
    EXPECT_EQ(s.Main().Gauge1->Progress(), 0);
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");

    const std::string saved = s.PathOf("Xport/Scale.rpt").string();
    s.Backend.ChooseFile(saved);
    s.Press("StockForm", "SaveReport");
    EXPECT_EQ(s.LastMessage(), "Report Saved!");
    EXPECT_EQ(ReadBytes(saved), expected.FileBytes());
}

}  // namespace
}  // namespace scale
