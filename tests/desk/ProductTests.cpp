// The product inventory: add, select, update and delete in Inventory.dat.
#include <filesystem>

#include "DeskFixture.h"

namespace {

using deskfixture::Desk;
using forms::ModalResult;
using forms::MsgType;
namespace fs = std::filesystem;

using ProductInventory = Desk;

// The desk starts without an Inventory.dat, and the first confirmed add creates it.
TEST_F(ProductInventory, FirstAddCreatesTheFileWithOneRecord) {
    EXPECT_FALSE(fs::exists(s.PathOf("Inventory/Inventory.dat")));
    AddProduct({"Widget", "19.99", "5"});
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Confirmation);
    EXPECT_EQ(s.Messages()[0].Text, "Are you sure you want to \"Add\" the product Widget to \"Stock\"?");
    // A record takes 196 bytes however short its fields are, so the file size counts the records:
    // one add gives 196, four give 784.
    EXPECT_EQ(InventoryBytes().size(), 196u);
    EXPECT_EQ(Inventory()[0].Product, "Widget");
    EXPECT_EQ(Inventory()[0].Price, "19.99");
    EXPECT_EQ(Listing(), std::vector<std::string>{"Widget"});
    // An add selects nothing in the listing, which is why the tests below pick an entry by index
    // before they update it.
    EXPECT_EQ(s.Find<forms::CheckListBox>("MainForm", "ProductListing").ItemIndex(), -1);
}

TEST_F(ProductInventory, CancelledAddWritesNothing) {
    // The answer is queued before the add, as the question is asked and answered inside the press;
    // a box with no queued answer gets OK.
    s.Backend.Answer(ModalResult::Cancel);
    AddProduct({"Widget"});
    // Not even an empty file is left, so the file must not be created before the question is
    // answered.
    EXPECT_FALSE(fs::exists(s.PathOf("Inventory/Inventory.dat")));
    EXPECT_TRUE(Listing().empty());
}

// Case and trailing spaces tell names apart, and the empty name is a name like the others: it can
// be added once and is refused the second time.
TEST_F(ProductInventory, NamesAreComparedExactly) {
    AddProduct({"Widget"});
    AddProduct({"Widget"});
    EXPECT_EQ(s.LastMessage(), "This product \"Widget\" is currently in the product listing!!!");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    AddProduct({"widget"});
    AddProduct({"Widget "});
    AddProduct({""});
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Widget", "widget", "Widget ", ""}));
    AddProduct({""});
    EXPECT_EQ(s.LastMessage(), "This product \"\" is currently in the product listing!!!");
    // Six adds, two of them refused as duplicates, leave four records, 784 bytes.
    EXPECT_EQ(InventoryBytes().size(), 4u * 196u);
}

TEST_F(ProductInventory, SelectingShowsTheStoredFields) {
    AddProduct({"A"});
    AddProduct({"B"});
    AddProduct({"C", "3.5", "7", "2.25", "Third Supplier"});
    // The typed text must give way to the stored name, so the pick cannot pass by leaving the box
    // as it was.
    s.Type("MainForm", "Product", "scratch");
    s.PickItem("MainForm", "ProductListing", 2);
    EXPECT_EQ(s.Text("MainForm", "Product"), "C");
    EXPECT_EQ(s.Text("MainForm", "ProductPrice"), "3.5");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "7");
    EXPECT_EQ(s.Text("MainForm", "WeightOz"), "2.25");
    EXPECT_EQ(s.Text("MainForm", "SupplierName"), "Third Supplier");
    EXPECT_EQ(s.Main().SelectedProduct, "C");
}

TEST_F(ProductInventory, UpdateUnderANewNameKeepsTheRecordsPlace) {
    AddProduct({"A"});
    AddProduct({"B"});
    AddProduct({"C"});
    s.PickItem("MainForm", "ProductListing", 1);
    s.Type("MainForm", "Product", "Bee");
    s.Type("MainForm", "ProductPrice", "4.25");
    s.Press("MainForm", "UpDate");
    // The record is found by the name it was selected under, not by the new one in the box, so the
    // question names B and not Bee.
    EXPECT_EQ(s.Messages().back().Text, "Are you sure you want to \"Update\" the product B?");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A", "Bee", "C"}));
    EXPECT_EQ(Inventory()[1].Product, "Bee");
    EXPECT_EQ(Inventory()[1].Price, "4.25");
    // After an update the first entry is selected and shown, not the updated one; a further change
    // to Bee needs a new pick.
    EXPECT_EQ(s.Find<forms::CheckListBox>("MainForm", "ProductListing").ItemIndex(), 0);
    EXPECT_EQ(s.Text("MainForm", "Product"), "A");
    EXPECT_FALSE(fs::exists(s.PathOf("Inventory/Inventory.tmp")));
}

TEST_F(ProductInventory, DeletingTheOnlyProductLeavesAnEmptyFile) {
    AddProduct({"Widget", "2.00", "3"});
    s.PickItem("MainForm", "ProductListing", 0);
    s.Press("MainForm", "DeleteProduct");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Warning);
    EXPECT_EQ(s.Messages().back().Text, "Are you sure you want to \"Delete\" the product Widget?");
    // The emptied file stays, unlike the state before the first add, where there is none.
    EXPECT_TRUE(fs::exists(s.PathOf("Inventory/Inventory.dat")));
    EXPECT_EQ(InventoryBytes().size(), 0u);
    EXPECT_TRUE(Listing().empty());
    // With no product left to show, the boxes keep the fields of the deleted one.
    EXPECT_EQ(s.Text("MainForm", "Product"), "Widget");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "3");
}

TEST_F(ProductInventory, TwoRecordsWithOneNameAreUpdatedAndRemovedTogether) {
    AddProduct({"A"});
    AddProduct({"B"});
    AddProduct({"C"});
    // Giving C the name of A makes two records named A.
    s.PickItem("MainForm", "ProductListing", 2);
    s.Type("MainForm", "Product", "A");
    s.Press("MainForm", "UpDate");
    // Only an add refuses a name already in use; an update may give a record the name of another.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A", "B", "A"}));
    // Both take the fields of an update of A.
    s.PickItem("MainForm", "ProductListing", 0);
    s.Type("MainForm", "Stock", "99");
    s.Press("MainForm", "UpDate");
    // Records are matched by name and not by place: entry 0 was picked, yet record 2 changes with
    // it.
    EXPECT_EQ(Inventory()[0].Stock, "99");
    EXPECT_EQ(Inventory()[2].Stock, "99");
    // Both go with a delete of A.
    s.PickItem("MainForm", "ProductListing", 0);
    s.Press("MainForm", "DeleteProduct");
    ASSERT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory()[0].Product, "B");
}

TEST_F(ProductInventory, ANameMissingFromTheFileChangesNoField) {
    AddProduct({"A", "1.00"});
    AddProduct({"B", "2.00"});
    s.PickItem("MainForm", "ProductListing", 1);
    // The file is replaced behind the listing's back.
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), InventoryBytes().substr(0, 196));
    s.PickItem("MainForm", "ProductListing", 0);
    // The buffer is emptied so that a failed read that still filled the boxes from it would blank
    // Product, and the last check would see it.
    s.Main().ProductBuffer = {};
    // The listing now holds A, B and Ghost while the file holds only A. Picking Ghost searches the
    // file by name and runs past its last record.
    s.Find<forms::CheckListBox>("MainForm", "ProductListing").AddItem("Ghost");
    s.PickItem("MainForm", "ProductListing", 2);
    EXPECT_EQ(s.LastMessage(), "Read beyond end of file");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_EQ(s.Text("MainForm", "Product"), "A");
}

// A missing file has its own message; a name missing from an existing file gives "Read beyond end
// of file" instead.
TEST_F(ProductInventory, NoInventoryFileGivesFileNotFound) {
    s.Press("MainForm", "UpDate");
    EXPECT_EQ(s.LastMessage(), "File not found");
    s.Press("MainForm", "DeleteProduct");
    EXPECT_EQ(s.LastMessage(), "File not found");
}

// A character with no byte in the code page is stored as '?'. The desk must
// then know the product by the name the file holds, or a move would lower the
// stock on screen only and a second add would store a duplicate.
TEST_F(ProductInventory, NameWithACharacterTheFileCannotHoldIsKnownAsStored) {
    AddProduct({"Ω Widget", "1.00", "5"});
    EXPECT_EQ(Listing(), std::vector<std::string>{"? Widget"});
    AddProduct({"Ω Widget", "1.00", "5"});
    // The box quotes the name as typed, though the match was made on its stored form, "? Widget".
    EXPECT_EQ(s.LastMessage(), "This product \"Ω Widget\" is currently in the product listing!!!");
    ASSERT_EQ(Inventory().size(), 1u);

    s.Type("MainForm", "Product", "Ω Widget");
    Move("2");
    EXPECT_EQ(Inventory()[0].Stock, "3");
    s.PickItem("MainForm", "ProductListing", 0);
    // Picking shows the stock anew, so the 5 less 2 must be 3 on screen as in the file.
    EXPECT_EQ(s.Text("MainForm", "Stock"), "3");

    s.Type("MainForm", "Product", "Ω Widget");
    s.Press("MainForm", "DeleteProduct");
    EXPECT_TRUE(Inventory().empty());
}

}  // namespace
