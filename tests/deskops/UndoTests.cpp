// Undo of the invoice's last line and return of the whole invoice to stock.
#include "DeskOpsFixture.h"
#include "desk/DeskFixture.h"
#include "platform/FaultyFileSystem.h"

namespace {

using deskfixture::Desk;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using namespace deskops;

constexpr const char* kUndoQuestion = "Remove the \"Last\" purchase from the invoice?";
constexpr const char* kReturnQuestion = "Return the invoice to \"Stock\" and start over?";

using Undo = Desk;

// 59.97 at 7.75% is a tax share of 4.6477 against a displayed 4.64: the
// figures go to "0", never below.
TEST_F(Undo, OnlyLineGivesItsStockAndTotalsBack) {
    AddProduct({"Widget", "19.99", "10"});
    s.Check("MainForm", "TaxEnable", true);
    Move("3");
    ASSERT_EQ(Total(kTax), "4.64");
    s.Backend.Messages.clear();

    s.Press("MainForm", "UndoPurchase");

    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, kUndoQuestion);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
    EXPECT_EQ(s.Messages()[0].Buttons, MsgButtons::OkCancel);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(Total(col), "0");
        EXPECT_EQ(Line(col, 1), "");
    }
    EXPECT_EQ(s.Text("MainForm", "Stock"), "10");
    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(s.Main().LineIndex, 1);
    EXPECT_TRUE(s.Main().InvoiceEmpty);
    EXPECT_EQ(s.Main().SelectedProduct, "Widget");
}

TEST_F(Undo, OnlyTheSelectedLastLineIsUndone) {
    AddProduct({"Widget", "2.00", "10"});
    s.PickItem("MainForm", "ProductListing", 0);
    Move("1");
    Move("2");
    s.Backend.Messages.clear();

    s.Press("MainForm", "UndoPurchase");  // row 1 selected, two lines
    s.ClickCell("MainForm", "Invoice", 0, 1);
    s.Press("MainForm", "UndoPurchase");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(Line(kQuantity, 2), "2");

    s.ClickCell("MainForm", "Invoice", 0, 2);
    s.Press("MainForm", "UndoPurchase");
    EXPECT_EQ(Line(kProduct, 2), "");
    EXPECT_EQ(Inventory()[0].Stock, "9");
    EXPECT_EQ(Total(kSubTotal), "2.00");

    s.Backend.Messages.clear();
    s.Press("MainForm", "UndoPurchase");  // the selection still names the removed row
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(Line(kProduct, 1), "Widget");
}

TEST_F(Undo, CancelChangesNothing) {
    AddProduct({"Widget", "2.00", "10"});
    Move("4");
    s.Backend.Answer(ModalResult::Cancel);
    s.Press("MainForm", "UndoPurchase");
    EXPECT_EQ(Line(kProduct, 1), "Widget");
    EXPECT_EQ(Total(kTotal), "8.00");
    EXPECT_EQ(Inventory()[0].Stock, "6");
}

TEST_F(Undo, StockGoesBackToTheLinesProductNotTheOneOnDisplay) {
    AddProduct({"Alpha", "1.00", "10"});
    AddProduct({"Beta", "1.00", "20"});
    s.PickItem("MainForm", "ProductListing", 0);
    Move("3");
    s.ClickCell("MainForm", "Invoice", 0, 1);
    s.PickItem("MainForm", "ProductListing", 1);
    const std::string betaBefore = InventoryBytes().substr(store::ProductRecord::Size);

    s.Press("MainForm", "UndoPurchase");

    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(InventoryBytes().substr(store::ProductRecord::Size), betaBefore);
    EXPECT_EQ(s.Text("MainForm", "Product"), "Alpha");
}

// Labor stays in the total while lines remain and leaves with the last one;
// each undo takes off its own line's shipping.
TEST_F(Undo, LaborAndShippingShares) {
    AddProduct({"Heavy", "1.00", "10", "16"});
    s.Type("MainForm", "LaborAmount", "12.50");
    s.Check("MainForm", "LaborEnable", true);
    s.Check("MainForm", "ShippingEnable", true);
    s.PickItem("MainForm", "ProductListing", 0);
    Move("2");
    Move("1");
    ASSERT_EQ(Total(kShipping), "15.36");
    ASSERT_EQ(Total(kTotal), "30.86");

    s.ClickCell("MainForm", "Invoice", 0, 2);
    s.Press("MainForm", "UndoPurchase");
    EXPECT_EQ(Total(kShipping), "10.24");
    EXPECT_EQ(Total(kSubTotal), "2.00");
    EXPECT_EQ(Total(kTotal), "24.74");

    s.ClickCell("MainForm", "Invoice", 0, 1);
    s.Press("MainForm", "UndoPurchase");
    for (int col = 0; col < 4; ++col) EXPECT_EQ(Total(col), "0");
    EXPECT_EQ(s.Main().ShippingTotal, 0);
    EXPECT_EQ(Inventory()[0].Stock, "10");
}

// A box that is no number ends the undo before anything changed: the Stock
// box does not show stock that was never stored.
TEST_F(Undo, BadBoxEndsTheUndoWithNothingChanged) {
    AddProduct({"Widget", "2.00", "10"});
    Move("3");
    s.Type("MainForm", "LaborAmount", "abc");
    s.Check("MainForm", "LaborEnable", true);
    s.Backend.Messages.clear();

    s.Press("MainForm", "UndoPurchase");

    EXPECT_EQ(s.LastMessage(), "'abc' is not a valid floating point value");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(s.Text("MainForm", "Stock"), "7");
    EXPECT_EQ(Inventory()[0].Stock, "7");
    EXPECT_EQ(Line(kProduct, 1), "Widget");
    EXPECT_EQ(s.Main().LineIndex, 2);
}

TEST_F(Undo, StockBeyondTheLargestCountIsRefused) {
    AddProduct({"Widget", "2.00", "2147483647"});
    Move("1");
    s.Type("MainForm", "Stock", "2147483647");
    s.Press("MainForm", "UpDate");
    s.ClickCell("MainForm", "Invoice", 0, 1);
    s.Backend.Messages.clear();

    s.Press("MainForm", "UndoPurchase");

    EXPECT_EQ(s.LastMessage(), "The product \"Widget\" cannot hold a stock of 2147483648.");
    EXPECT_EQ(Inventory()[0].Stock, "2147483647");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "2147483647");
    EXPECT_EQ(Line(kProduct, 1), "Widget");
}

// The stock is stored before the line leaves the invoice: a failed rewrite
// of Inventory.dat keeps the line, and the Stock box shows the stored stock.
TEST_F(Undo, FailedRewriteKeepsTheLine) {
    AddProduct({"Widget", "2.00", "10"});
    Move("3");
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(2, platform::FaultOp::Flush);  // the record's, once it is written
    s.Press("MainForm", "UndoPurchase");
    platform::SetFiles(nullptr);

    EXPECT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(Inventory()[0].Stock, "7");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "7");
    EXPECT_EQ(Line(kProduct, 1), "Widget");
    EXPECT_EQ(Total(kTotal), "6.00");

    s.Press("MainForm", "UndoPurchase");
    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(Line(kProduct, 1), "");
}

using Return = Desk;

TEST_F(Return, WholeInvoiceGoesBackToStock) {
    AddProduct({"Alpha", "1.00", "10"});
    AddProduct({"Beta", "2.00", "10"});
    AddProduct({"Gamma", "3.00", "10"});
    s.Check("MainForm", "ShippingEnable", true);
    for (int i = 0; i < 3; ++i) {
        s.PickItem("MainForm", "ProductListing", i);
        Move(std::to_string(i + 1));
    }
    s.Backend.Messages.clear();

    s.Press("MainForm", "ReturnToStock");

    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, kReturnQuestion);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
    for (const auto& p : Inventory()) EXPECT_EQ(p.Stock, "10") << p.Product;
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_EQ(Line(col, row), "");
    for (int col = 0; col < 4; ++col) EXPECT_EQ(Total(col), "0");
    EXPECT_EQ(s.Main().LineIndex, 1);
    EXPECT_EQ(s.Main().ShippingTotal, 0);
    EXPECT_FALSE(s.Main().InvoiceEmpty);
}

TEST_F(Return, EmptyInvoiceOrCancelDoesNothing) {
    s.Press("MainForm", "ReturnToStock");
    EXPECT_TRUE(s.Messages().empty());

    AddProduct({"Alpha", "1.00", "10"});
    Move("2");
    s.Backend.Answer(ModalResult::Cancel);
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(Line(kProduct, 1), "Alpha");
    EXPECT_EQ(Inventory()[0].Stock, "8");
}

// One Alpha and two Betas on the desk, from 10 of each.
class ReturnOfTwo : public Desk {
protected:
    void SetUp() override {
        Desk::SetUp();
        AddProduct({"Alpha", "1.00", "10"});
        AddProduct({"Beta", "2.00", "10"});
        s.PickItem("MainForm", "ProductListing", 0);
        Move("1");
        s.PickItem("MainForm", "ProductListing", 1);
        Move("2");
    }
};

// A row that fails keeps the rows before it given back and the rest on the
// invoice; a second return gives back the rest, each row once.
TEST_F(ReturnOfTwo, ARowThatFailsThenRetry) {
    s.Main().Invoice->SetCell(kQuantity, 2, "two");
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(s.LastMessage(), "'two' is not a valid integer value");
    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(Inventory()[1].Stock, "8");
    EXPECT_EQ(Line(kProduct, 1), "");
    EXPECT_EQ(Line(kProduct, 2), "Beta");

    s.Main().Invoice->SetCell(kQuantity, 2, "2");
    s.Backend.Messages.clear();
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(s.Messages().size(), 1u);  // the question only
    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(Inventory()[1].Stock, "10");
    EXPECT_EQ(Line(kProduct, 2), "");
    EXPECT_EQ(s.Main().LineIndex, 1);
}

// The rows' stock is stored as one change: a store that fails part-way
// gives nothing back, keeps every row, and shows the product as it was
// before the first row's change; a second return gives everything back.
TEST_F(ReturnOfTwo, AStoreThatFailsGivesNothingBack) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    faulty.FailAt(3, platform::FaultOp::Write);  // the journal, Alpha, then Beta
    s.Press("MainForm", "ReturnToStock");
    platform::SetFiles(nullptr);

    ASSERT_EQ(faulty.FaultsFired(), 1);
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(Inventory()[0].Stock, "9");
    EXPECT_EQ(Inventory()[1].Stock, "8");
    EXPECT_EQ(s.Text("MainForm", "Product"), "Alpha");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "9");
    EXPECT_EQ(s.Main().ProductListing->ItemIndex(), 0);
    EXPECT_EQ(Line(kProduct, 1), "Alpha");
    EXPECT_EQ(Line(kProduct, 2), "Beta");
    EXPECT_EQ(s.Main().LineIndex, 3);

    s.Backend.Messages.clear();
    s.Press("MainForm", "ReturnToStock");
    EXPECT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(Inventory()[0].Stock, "10");
    EXPECT_EQ(Inventory()[1].Stock, "10");
    EXPECT_EQ(s.Main().LineIndex, 1);
}

// The stock given back must fit the stored count and the ten-character Stock
// field; a row that cannot ends the return there, its product unchanged.
TEST(ReturnStockLimits, SumsThatTheStockFieldCannotHold) {
    struct Case {
        std::string Stock, Quantity, Expected, Message;
    };
    const Case cases[] = {
        {"2147483646", "1", "2147483647", ""},
        {"2147483647", "1", "2147483647", "The product \"Widget\" cannot hold a stock of 2147483648."},
        {"-999999999", "-1", "-999999999", "The product \"Widget\" cannot hold a stock of -1000000000."},
        {"5", "-5", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stock + " + " + c.Quantity);
        SavedFiles run;
        run.Start({SavedInvoice("John", "Smith", {{"Widget", c.Quantity, "1.00", "1.00"}})},
                  {SavedProduct("Widget", c.Stock)});
        run.FindAt(1);
        run.s.Press("MainForm", "ReturnToStock");
        EXPECT_EQ(run.Products()[0].Stock, c.Expected);
        if (c.Message.empty()) {
            EXPECT_EQ(run.s.Main().Invoice->Cell(kProduct, 1), "");
        } else {
            EXPECT_EQ(run.s.LastMessage(), c.Message);
            EXPECT_EQ(run.s.Messages().back().Type, MsgType::Error);
            EXPECT_EQ(run.s.Main().Invoice->Cell(kProduct, 1), "Widget");
        }
    }
}

}  // namespace
