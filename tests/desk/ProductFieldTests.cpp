// Add and Up Date check the price, stock and weight as a move reads them: a
// text a move could not read is refused with a box naming the field, before
// anything is asked or stored; empty fields are stored as typed.
#include "DeskFixture.h"

namespace {

using deskfixture::ProductFields;
using forms::MsgType;

class ProductNumbers : public deskfixture::Desk {};

const struct BadField {
    const char* Box;
    const char* Text;
    const char* Refusal;
} kBadFields[] = {
    {"ProductPrice", "abc", "Price must be a number such as 12.50"},
    {"ProductPrice", "2,50", "Price must be a number such as 12.50"},
    {"ProductPrice", "nan", "Price must be a number such as 12.50"},
    {"Stock", "ten", "Available Stock must be a whole number such as 24"},
    {"Stock", "2.5", "Available Stock must be a whole number such as 24"},
    {"Stock", "9999999999", "Available Stock must be a whole number such as 24"},
    {"WeightOz", "1 lb", "Weight Oz must be a number such as 8.5"},
};

TEST_F(ProductNumbers, AddRefusesWhatAMoveCouldNotRead) {
    AddProduct({"Bolt"});
    const std::string stored = InventoryBytes();
    for (const BadField& bad : kBadFields) {
        SCOPED_TRACE(std::string(bad.Box) + " " + bad.Text);
        s.Type("MainForm", "Product", "Nut");
        s.Type("MainForm", "ProductPrice", "1.00");
        s.Type("MainForm", "Stock", "10");
        s.Type("MainForm", "WeightOz", "1");
        s.Type("MainForm", bad.Box, bad.Text);
        s.Backend.Messages.clear();
        s.Press("MainForm", "AddProduct");
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Text, bad.Refusal);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(InventoryBytes(), stored);
        EXPECT_EQ(Listing(), (std::vector<std::string>{"Bolt"}));
    }
}

TEST_F(ProductNumbers, UpDateRefusesWhatAMoveCouldNotRead) {
    AddProduct({"Bolt", "1.00", "10", "1"});
    s.PickItem("MainForm", "ProductListing", 0);
    const std::string stored = InventoryBytes();
    for (const BadField& bad : kBadFields) {
        SCOPED_TRACE(std::string(bad.Box) + " " + bad.Text);
        s.Type("MainForm", bad.Box, bad.Text);
        s.Backend.Messages.clear();
        s.Press("MainForm", "UpDate");
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Text, bad.Refusal);
        EXPECT_EQ(InventoryBytes(), stored);
        s.PickItem("MainForm", "ProductListing", 0);
    }
    // Numbers as a move reads them are stored, and the product moves.
    s.Type("MainForm", "ProductPrice", "-1.5e1");
    s.Type("MainForm", "Stock", "+12");
    s.Type("MainForm", "WeightOz", ".5");
    s.Press("MainForm", "UpDate");
    EXPECT_EQ(Inventory()[0].Price, "-1.5e1");
    EXPECT_EQ(Inventory()[0].Stock, "+12");
    s.Backend.Messages.clear();
    Move("1");
    EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
    EXPECT_EQ(Inventory()[0].Stock, "11");
}

// Empty fields are stored as typed, as adding always did; the price and the
// stock are read only by a move.
TEST_F(ProductNumbers, EmptyFieldsAreStoredAsTyped) {
    AddProduct({"Bolt", "", "", ""});
    ASSERT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory()[0].Price, "");
    EXPECT_EQ(Inventory()[0].Stock, "");
    EXPECT_EQ(Inventory()[0].WeightOz, "");
    EXPECT_EQ(s.LastMessage(), "Are you sure you want to \"Add\" the product Bolt to \"Stock\"?");
}

}  // namespace
