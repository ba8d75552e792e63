// Moving products onto the invoice: stock, the line limit, and the totals.
#include "DeskFixture.h"

namespace {

using deskfixture::Desk;
using forms::MsgType;

// Column numbers of the invoice grid, and below them those of the totals grid, as Line and Total
// take them. The order has to be that of the grids.
enum { kProduct, kQuantity, kPrice, kAmount };
enum { kShipping, kTax, kSubTotal, kTotal };

using InvoiceLines = Desk;

TEST_F(InvoiceLines, TaxedLineWithTheFiguresCut) {
    AddProduct({"Widget", "19.99", "10"});
    s.Check("MainForm", "TaxEnable", true);
    Move("3");
    EXPECT_EQ(Line(kProduct, 1), "Widget");
    EXPECT_EQ(Line(kQuantity, 1), "3");
    EXPECT_EQ(Line(kPrice, 1), "19.99");
    EXPECT_EQ(Line(kAmount, 1), "59.97");
    EXPECT_EQ(Total(kSubTotal), "59.97");
    // 7.75% of 59.97 is 4.647675, shown cut to 4.64, not rounded to 4.65. The total is cut in the
    // same way, from 64.6177 to 64.61.
    EXPECT_EQ(Total(kTax), "4.64");
    EXPECT_EQ(Total(kTotal), "64.61");
    EXPECT_EQ(Total(kShipping), "0");
    // Held in ten-thousandths, 4.6477, so the digits the grid cuts off still count in the total.
    EXPECT_EQ(s.Main().TaxTotal, 46477);
    EXPECT_EQ(s.Text("MainForm", "Stock"), "7");
    EXPECT_EQ(Inventory()[0].Stock, "7");
    EXPECT_FALSE(s.Main().InvoiceEmpty);
    EXPECT_TRUE(s.Main().SalePending);
    // The row the next line will take. It starts at 1, below the heading row.
    EXPECT_EQ(s.Main().LineIndex, 2);
}

TEST_F(InvoiceLines, LineAmountsAndSubTotalAsDisplayed) {
    AddProduct({"Third", "0.333", "10"});
    AddProduct({"Free", "0", "10"});
    s.PickItem("MainForm", "ProductListing", 0);
    Move("3");
    // Three times 0.333 is 0.999, cut to 0.99.
    EXPECT_EQ(Line(kAmount, 1), "0.99");
    s.PickItem("MainForm", "ProductListing", 1);
    Move("1");
    EXPECT_EQ(Line(kAmount, 2), "0");
    EXPECT_EQ(Total(kSubTotal), "0.99");
    EXPECT_EQ(s.Main().RunningAmount, 9900);  // the total counts the displayed 0.99, not 0.999
}

// Shipping grows move by move. A switch changed while lines are on the desk
// works the totals out again from the lines: the figures are those of the
// same lines moved with the switches as they now stand.
TEST_F(InvoiceLines, ShippingAccumulatesMoveByMove) {
    AddProduct({"Heavy", "1.00", "10", "16"});
    s.Check("MainForm", "ShippingEnable", true);
    s.PickItem("MainForm", "ProductListing", 0);
    Move("2");
    // Shipping comes to 5.12 for each unit of this weight, so two units make 10.24.
    EXPECT_EQ(Total(kShipping), "10.24");
    Move("2");
    EXPECT_EQ(Total(kShipping), "20.48");
    s.Check("MainForm", "TaxEnable", true);
    // Shipping is not taxed: with its 20.48 counted in, the tax would be 1.89.
    EXPECT_EQ(Total(kTax), "0.31");  // 7.75% of 4.00, at once
    Move("1");
    EXPECT_NE(Total(kTax), "0");
    s.Check("MainForm", "ShippingEnable", false);
    EXPECT_EQ(Total(kShipping), "0");
    EXPECT_EQ(Total(kTotal), "5.38");  // 5.00 and its tax 0.3875
    s.Check("MainForm", "TaxEnable", false);
    Move("1");
    EXPECT_EQ(Total(kTax), "0");
    EXPECT_EQ(Total(kShipping), "0");
    EXPECT_EQ(Total(kTotal), "6.00");
    // On again: every line's shipping, as four moves with it on would have it.
    s.Check("MainForm", "ShippingEnable", true);
    // Six units were moved in all, 2 + 2 + 1 + 1, and 6 times 5.12 is 30.72. The last one counts
    // too, though it was moved with shipping off.
    EXPECT_EQ(Total(kShipping), "30.72");
    EXPECT_EQ(Total(kTotal), "36.72");
}

TEST_F(InvoiceLines, LaborCountedOnceOnTheTotal) {
    AddProduct({"Part", "10.00", "10"});
    s.Type("MainForm", "LaborAmount", "12.50");
    s.Check("MainForm", "LaborEnable", true);
    s.Check("MainForm", "TaxEnable", true);
    s.PickItem("MainForm", "ProductListing", 0);
    Move("1");
    Move("1");
    Move("1");
    EXPECT_EQ(Total(kSubTotal), "30.00");
    EXPECT_EQ(Total(kTax), "2.32");  // 7.75% of 30.00, labor not taxed
    // 30.00 + 2.325 + 12.50 is 44.825, cut to 44.82. Labor added at each of the three moves would
    // give 69.82.
    EXPECT_EQ(Total(kTotal), "44.82");
}

TEST_F(InvoiceLines, StockEqualToTheQuantityReachesZero) {
    AddProduct({"Last", "5.00", "3"});
    s.PickItem("MainForm", "ProductListing", 0);
    // A quantity equal to the stock is still allowed; only a larger one is refused.
    Move("3");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "0");
    EXPECT_EQ(Inventory()[0].Stock, "0");
}

TEST_F(InvoiceLines, ShortStockIsRefusedAndChangesNothing) {
    AddProduct({"Scarce", "5.00", "2"});
    s.PickItem("MainForm", "ProductListing", 0);
    std::string before = InventoryBytes();
    Move("3");
    EXPECT_EQ(s.LastMessage(), "The product \"Scarce\" is out of stock for the current quanity.");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(Line(kProduct, 1), "");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "2");
    // The whole file is compared, so a refused move may not rewrite any record, not just leave the
    // stock figure alone.
    EXPECT_EQ(InventoryBytes(), before);
    EXPECT_EQ(s.Main().LineIndex, 1);
    EXPECT_TRUE(s.Main().InvoiceEmpty);
}

TEST_F(InvoiceLines, TheLineLimitAndWhichMessageWins) {
    AddProduct({"Bulk", "1.00", "30"});
    s.PickItem("MainForm", "ProductListing", 0);
    for (int i = 0; i < 25; ++i) Move("1");
    EXPECT_EQ(s.Main().LineIndex, 26);
    s.Backend.Messages.clear();
    Move("1");
    // Five are still in stock, so the line limit alone stops this move. The next one asks for 10
    // and breaks both rules, and its message shows that the stock is checked first.
    EXPECT_EQ(s.LastMessage(), "Invoice at \"Max Line Count Of:\" 25");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "5");
    Move("10");
    EXPECT_EQ(s.LastMessage(), "The product \"Bulk\" is out of stock for the current quanity.");
    // The heading row and 25 lines; the refused moves added no row.
    EXPECT_EQ(s.Main().Invoice->RowCount(), 26);
}

TEST_F(InvoiceLines, GridGrowsAfterTheTwelfthLine) {
    AddProduct({"Bulk", "1.00", "30"});
    s.PickItem("MainForm", "ProductListing", 0);
    for (int i = 0; i < 11; ++i) Move("1");
    // Eleven lines and the heading. The twelfth line needs a thirteenth row, and the columns
    // become narrower with it.
    EXPECT_EQ(s.Main().Invoice->RowCount(), 12);
    EXPECT_EQ(s.Main().Invoice->DefaultColWidth(), 104);
    Move("1");
    EXPECT_EQ(s.Main().Invoice->RowCount(), 13);
    EXPECT_EQ(s.Main().Invoice->DefaultColWidth(), 100);
    EXPECT_EQ(Line(kProduct, 12), "Bulk");
}

TEST_F(InvoiceLines, BadBoxesFailAtTheStepThatReadsThem) {
    AddProduct({"Part", "2.00", "10"});
    s.PickItem("MainForm", "ProductListing", 0);
    // Before anything changes: the stock and the price.
    s.Type("MainForm", "Stock", "ten");
    Move("1");
    EXPECT_EQ(s.LastMessage(), "'ten' is not a valid integer value");
    s.Type("MainForm", "Stock", "10");
    s.Type("MainForm", "ProductPrice", "2,00");
    Move("1");
    EXPECT_EQ(s.LastMessage(), "'2,00' is not a valid floating point value");
    EXPECT_EQ(Line(kProduct, 1), "");
    EXPECT_EQ(Inventory()[0].Stock, "10");
    // The boxes of the totals are read before the line is placed too: the
    // move changes nothing, its stock stays in the file.
    s.Type("MainForm", "ProductPrice", "2.00");
    // Stock and price are good again, so the move gets as far as the labor box. That box is mended
    // before the tax box is spoiled, so each message can come from one box only.
    s.Type("MainForm", "LaborAmount", "lots");
    s.Check("MainForm", "LaborEnable", true);
    Move("1");
    EXPECT_EQ(s.LastMessage(), "'lots' is not a valid floating point value");
    EXPECT_EQ(Line(kAmount, 1), "");
    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "10");
    EXPECT_EQ(Total(kTotal), "");
    EXPECT_TRUE(s.Main().InvoiceEmpty);
    EXPECT_EQ(s.Main().LineIndex, 1);
    s.Type("MainForm", "LaborAmount", "1.00");
    s.Type("MainForm", "TaxPercent", "x");
    s.Check("MainForm", "TaxEnable", true);
    Move("1");
    EXPECT_EQ(s.LastMessage(), "'x' is not a valid floating point value");
    EXPECT_EQ(Line(kAmount, 1), "");
    EXPECT_EQ(Total(kSubTotal), "");
    EXPECT_EQ(Inventory()[0].Stock, "10");
    // With every box a number, the next move goes through whole.
    s.Type("MainForm", "TaxPercent", "10");
    Move("1");
    EXPECT_EQ(Line(kAmount, 1), "2.00");
    // 2.00, its tax of 0.20 at 10% and labor of 1.00. The stock goes down by one only, so none of
    // the failed moves took any.
    EXPECT_EQ(Total(kTotal), "3.20");
    EXPECT_EQ(Inventory()[0].Stock, "9");
}

TEST_F(InvoiceLines, ClickingALineShowsItsProduct) {
    AddProduct({"A", "1.00"});
    AddProduct({"B", "2.00"});
    s.PickItem("MainForm", "ProductListing", 1);
    Move("1");
    // Puts A in the boxes, so that B showing after the click can only come from the clicked line.
    s.PickItem("MainForm", "ProductListing", 0);
    s.ClickCell("MainForm", "Invoice", 2, 1);
    EXPECT_EQ(s.Main().SelectedRow, 1);
    EXPECT_EQ(s.Text("MainForm", "Product"), "B");
    EXPECT_EQ(s.Find<forms::CheckListBox>("MainForm", "ProductListing").ItemIndex(), 1);
    // Row 5 holds no line: the row is selected and the selected product becomes empty, but the
    // boxes keep showing B.
    s.ClickCell("MainForm", "Invoice", 0, 5);
    EXPECT_EQ(s.Main().SelectedRow, 5);
    EXPECT_EQ(s.Main().SelectedProduct, "");
    EXPECT_EQ(s.Text("MainForm", "Product"), "B");
}

}  // namespace
