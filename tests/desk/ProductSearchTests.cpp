// Finding a product by the search box beside the listing, and moving the
// selected product with Return in the listing, as a barcode scanner does.
#include "DeskFixture.h"

namespace {

using deskfixture::Desk;

class ProductSearch : public Desk {
protected:
    void SetUp() override {
        Desk::SetUp();
        for (const char* name : {"Oak Tape 2in", "Oak Screw 1in", "Pine Board", "oak screw 2in"})
            AddProduct({name, "2.00", "50"});
        s.PickItem("MainForm", "ProductListing", 2);
        s.Backend.Messages.clear();
    }
    int Selected() { return s.Main().ProductListing->ItemIndex(); }
    void Next() { s.Main().FindNextProduct->Execute(); }
};

// Each letter typed selects the first name holding the text from the top; a
// space is part of the text, never a tick. Return or F3 goes on to the next,
// round to the start; the listing keeps its entries in their order.
TEST_F(ProductSearch, TypingSelectsTheFirstNameHoldingItAndReturnOrF3TheNext) {
    const std::vector<std::string> listing = Listing();
    const char* const steps[] = {"O", "Oa", "Oak", "Oak ", "Oak S"};
    const int selected[] = {0, 0, 0, 0, 1};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        s.Type("MainForm", "ProductSearch", steps[i]);
        EXPECT_EQ(Selected(), selected[i]) << steps[i];
    }
    EXPECT_EQ(s.Text("MainForm", "Product"), "Oak Screw 1in");
    EXPECT_EQ(s.Main().SelectedProduct, "Oak Screw 1in");

    EXPECT_TRUE(s.Main().ProductSearch->KeyDown(forms::Key::Return));
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(s.Text("MainForm", "Product"), "oak screw 2in");
    Next();
    EXPECT_EQ(Selected(), 1);
    s.Type("MainForm", "ProductSearch", "birch");
    EXPECT_EQ(Selected(), 1);  // nothing holds it: the selection stays

    EXPECT_EQ(Listing(), listing);
    for (int i = 0; i < s.Main().ProductListing->Count(); ++i) EXPECT_FALSE(s.Main().ProductListing->Checked(i));
    EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
}

// Return in the listing moves the selected product with the chosen
// quantity, as Move does; with nothing selected it moves nothing.
TEST_F(ProductSearch, ReturnInTheListingMovesTheSelectedProduct) {
    s.Type("MainForm", "ProductSearch", "pine");
    PickQuantity("3");
    EXPECT_TRUE(s.Main().ProductListing->KeyDown(forms::Key::Return));
    EXPECT_EQ(Line(0, 1), "Pine Board");
    EXPECT_EQ(Line(1, 1), "3");
    EXPECT_EQ(Line(3, 1), "6.00");
    EXPECT_EQ(Inventory()[2].Stock, "47");
    EXPECT_EQ(s.Main().Invoice->Row(), 1);  // the new line is selected

    s.Main().ProductListing->SetItemIndex(-1);
    EXPECT_TRUE(s.Main().ProductListing->KeyDown(forms::Key::Return));
    EXPECT_EQ(Line(0, 2), "");
}

// Past the eleventh line the grid grows, and each new line is selected so
// that the grid brings it into view.
TEST_F(ProductSearch, EachNewLineIsSelected) {
    for (int line = 1; line <= 13; ++line) {
        Move("1");
        EXPECT_EQ(s.Main().Invoice->Row(), line);
        EXPECT_EQ(s.Main().Invoice->Col(), 0);
    }
    EXPECT_EQ(s.Main().Invoice->RowCount(), 14);
    EXPECT_EQ(s.Main().SelectedRow, 1);  // only a click makes a line Undo's
}

}  // namespace
