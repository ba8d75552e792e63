// Start-up on a full data folder: the count of invoices and the listing.
#include "InventoryOracle.h"
#include "ScaleFixture.h"

namespace scale {
namespace {

TEST_F(ScaleTest, StartUpCountsEveryInvoiceAndListsEveryProduct) {
    StartOnSharedFolder();
    const desk::TMainForm& m = s.Main();
    EXPECT_EQ(s.LastMessage(), "Database Ready!!!");
    EXPECT_EQ(m.InvoiceCount, 2000);
    EXPECT_EQ(m.InvoiceNumber, 2000);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 2000");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");

    // Every record's name in file order, a name held twice listed twice; the
    // first product is shown.
    EXPECT_EQ(m.ProductListing->Items(), Names(Folder().Products));
    EXPECT_EQ(m.ProductListing->ItemIndex(), 0);
    EXPECT_EQ(m.SelectedProduct, Folder().Products[0].Product);
    EXPECT_TRUE(m.ProductBuffer == Folder().Products[0]);
    EXPECT_EQ(s.Text("MainForm", "ProductPrice"), Folder().Products[0].Price);
    EXPECT_EQ(s.Text("MainForm", "SupplierPhone"), Folder().Products[0].SupplierPhone);
}

}  // namespace
}  // namespace scale
