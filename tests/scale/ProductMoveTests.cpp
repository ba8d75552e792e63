// On a full inventory: a move onto the invoice stores one product's lowered
// stock and nothing else, the sale is appended after every saved invoice,
// and an update of a product refills the listing from the file.
#include "InventoryOracle.h"
#include "RecordBytes.h"
#include "ScaleFixture.h"

namespace scale {
namespace {

using store::InvoiceRecord;
using store::ProductRecord;

TEST_F(ScaleTest, MoveSaleAndProductUpdateChangeOnlyTheirRecords) {
    const std::vector<ProductRecord>& products = Folder().Products;
    // "Widget " differs from "Widget" only by its trailing blank.
    const std::size_t moved = 2;
    ASSERT_EQ(products[moved].Product, "Widget ");
    ASSERT_EQ(products[moved].Stock, "80");
    StartOnSharedFolder();
    desk::TMainForm& m = s.Main();

    s.PickItem("MainForm", "ProductListing", int(moved));
    m.Quanity->SetItemIndex(2);  // "3"
    ClearMessages();
    s.Press("MainForm", "Purchase");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    ProductRecord lowered = products[moved];
    lowered.Stock = "77";
    std::string expectedProducts = WithRecord(Folder().ProductBytes, moved, lowered);
    EXPECT_EQ(SignificantDifference<ProductRecord>(ProductFile(), expectedProducts), "");

    // The sale lands after the last saved invoice; nothing before it changes.
    s.Press("MainForm", "SaveSale");
    // The desk still names the customer by the boxes' captions.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"The customer is still \"FirstName LastName\". Record this "
                                                        "\"Invoice\" to the database all the same?",
                                                        "\"Invoice\" Saved To Database."}));
    InvoiceRecord sale;
    sale.FirstName = "FirstName";
    sale.LastName = "LastName";
    sale.Street = "Street";
    sale.City = "City";
    sale.State = "State";
    sale.Zip = "Zip";
    sale.Date = "12/21/26";
    sale.Phone = "Phone";
    sale.LineProduct[0] = "Widget ";
    sale.LineQuantity[0] = "3";
    sale.LinePrice[0] = "5.25";
    sale.LineAmount[0] = "15.75";
    sale.Shipping = "0";
    sale.Tax = "0";
    sale.SubTotal = "15.75";
    sale.Total = "15.75";
    sale.Labor = "0.00";
    sale.LineIndex = 2;
    EXPECT_EQ(InvoiceFile(), Folder().InvoiceBytes + EncodeRecord(sale));
    EXPECT_EQ(m.InvoiceCount, 2001);
    EXPECT_EQ(s.Text("MainForm", "Label12"), CountCaption(2001));

    // A new name for the product at position 301; the listing is read again
    // from the file, with the name as stored.
    const std::size_t renamed = 300;
    s.PickItem("MainForm", "ProductListing", int(renamed));
    s.Type("MainForm", "Product", "Renamed \u2713 Part");
    ClearMessages();
    s.Press("MainForm", "UpDate");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Are you sure you want to \"Update\" the product " +
                                                       products[renamed].Product + "?"});
    ProductRecord named = products[renamed];
    named.Product = "Renamed \u2713 Part";
    expectedProducts = WithRecord(expectedProducts, renamed, named);
    EXPECT_EQ(SignificantDifference<ProductRecord>(ProductFile(), expectedProducts), "");
    std::vector<std::string> listing = Names(products);
    listing[renamed] = "Renamed ? Part";
    EXPECT_EQ(m.ProductListing->Items(), listing);
    EXPECT_EQ(m.ProductListing->ItemIndex(), 0);
    EXPECT_TRUE(m.ProductBuffer == products[0]);
    EXPECT_EQ(s.Text("MainForm", "Product"), products[0].Product);
}

}  // namespace
}  // namespace scale
