// Import Products From CSV...: a file without a bad line adds every product
// as Add product would store it, a file with one adds none and names its bad
// lines, in either text encoding and any order of the columns.
#include <array>
#include <filesystem>
#include <sstream>

#include "DatabaseToolsFixture.h"
#include "ledger/ProductImport.h"
#include "platform/FaultyFileSystem.h"
#include "store/ProductRecord.h"

namespace {

using dbtools::kInventoryDat;
using forms::MsgType;
using store::ProductRecord;

// Under the data folder, so Write puts it where PathOf finds it. The messages expected below name
// it by its last part, products.csv, except the refusal for size, which gives the whole path.
constexpr const char* kCsv = "Xport/products.csv";
// Ten columns in the order of Fields and of the boxes in AddByHand; the three have to change
// together. A line under this header needs all ten fields, empty ones included, or it is refused
// for its count.
constexpr const char* kHeader = "supplier,street,city,state,zip,phone,product,price,stock,weight\r\n";

// Gives two views of the result, the listing on the form and the records in the file, so a test
// can tell that a refused import left both alone.
class ProductImport : public dbtools::DatabaseTools {
protected:
    // Each call writes over the CSV of the call before, then runs the menu command with the file
    // dialog answered by its full path. Messages are not cleared here: a test that counts them
    // clears them first.
    void Import(const std::string& csv) {
        Write(kCsv, csv);
        Run("ImportProductsCsv1", PathOf(kCsv));
    }
    std::vector<std::string> Listing() { return s.Main().ProductListing->Items(); }
    // Decodes whole records only: a shorter rest at the end of the file is passed over, so a test
    // that cares about the exact length has to compare the bytes or the size.
    std::vector<ProductRecord> Inventory() {
        const std::string bytes = Bytes(kInventoryDat);
        std::vector<ProductRecord> records;
        for (std::size_t at = 0; at + ProductRecord::Size <= bytes.size(); at += ProductRecord::Size)
            records.push_back(ProductRecord::Decode(bytes.data() + at));
        return records;
    }
};

// The ten product boxes filled, in the order of the CSV header above.
using Fields = std::array<std::string, 10>;

// Types all ten boxes, the empty fields too, so nothing of the product entered before stays in a
// box and gets stored with this one.
void AddByHand(harness::Session& s, const Fields& f) {
    const char* boxes[] = {"SupplierName",  "SupplierStreet", "SupplierCity", "SupplierState", "SupplierZip",
                           "SupplierPhone", "Product",        "ProductPrice", "Stock",         "WeightOz"};
    for (std::size_t k = 0; k < f.size(); ++k) s.Type("MainForm", boxes[k], f[k]);
    s.Press("MainForm", "AddProduct");
}

const Fields kWidget = {"Acme", "", "", "", "", "", "Widget", "1.00", "10", "1"};
// Each product brings its own difficulty: a comma inside a field, then quotes and letters beyond
// ASCII, then a product with nothing but a name. The texts are UTF-8. The literal is broken before
// the last "e" because a hex escape takes in every hex digit that follows, and "\xA9e" would be
// read as one escape.
const std::vector<Fields> kImported = {
    {"Acme, Inc.", "1 Main St", "Dover", "DE", "19901", "555-0100", "Bolt", "0.25", "240", "0.5"},
    {"Caf\xC3\xA9 Supply \"East\"", "", "", "", "", "",
     "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
     "e",
     "12.50", "6", ""},
    {"", "", "", "", "", "", "Nut", "", "", ""},
};

// Quotes a field only when it holds a comma or a quote, and doubles the quotes inside: Acme, Inc.
// becomes "Acme, Inc." and a field ending in "East" ends in ""East""" once quoted. A line break in
// a field is not looked for, so the fields passed in must have none.
std::string CsvLine(const Fields& f) {
    std::string line;
    for (const std::string& field : f) {
        // Compares addresses, not texts, to find the first field. Comparing texts would drop the
        // comma before any later field equal to the first, such as the empty ones of Nut. It needs
        // the loop to go by reference.
        if (&field != &f[0]) line += ",";
        std::string quoted;
        for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += field.find_first_of(",\"") == std::string::npos ? field : "\"" + quoted + "\"";
    }
    return line + "\r\n";
}

TEST_F(ProductImport, AFileWithoutABadLineAddsEveryProductAsAddProductWould) {
    // With one product stored by hand first, the import has to append to an existing inventory and
    // keep what it holds.
    AddByHand(s, kWidget);
    std::string csv = kHeader;
    for (const Fields& f : kImported) csv += CsvLine(f);
    s.Backend.Messages.clear();
    Import(csv);

    ASSERT_EQ(s.Messages().size(), 1u) << s.LastMessage();
    EXPECT_EQ(s.Messages()[0].Text, "3 products added from products.csv.");
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Information);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Widget", "Bolt",
                                                   "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                                   "e",
                                                   "Nut"}));
    EXPECT_EQ(s.Main().ProductListing->ItemIndex(), 0);  // loaded again, the first product shown
    EXPECT_EQ(s.Text("MainForm", "Product"), "Widget");
    EXPECT_FALSE(Exists("Inventory/Inventory.tmp"));

    // The same four products entered by hand in a second session must give the same file byte for
    // byte, which also covers the fields no check above looks at.
    harness::Session byHand;
    byHand.StartAndSettle();
    AddByHand(byHand, kWidget);
    for (const Fields& f : kImported) AddByHand(byHand, f);
    EXPECT_EQ(Bytes(kInventoryDat), harness::ReadFile(byHand.PathOf(kInventoryDat)));
}

// Every line is checked, and each bad one named; the first ten are listed
// and the rest counted. Nothing is stored, and the listing stays.
TEST_F(ProductImport, AFileWithBadLinesAddsNothingAndNamesThem) {
    AddByHand(s, kWidget);
    const std::string stored = Bytes(kInventoryDat);
    const struct {
        const char* Line;
        const char* Error;
    } lines[] = {
        {"Acme,,,,,,Good,1.00,5,1", nullptr},
        {",,,,,,Gear,abc,5,1", "Line 3: Price must be a number such as 12.50"},
        {",,,,,,Gear,1,five,1", "Line 4: Available Stock must be a whole number such as 24"},
        {",,,,,,Gear,1,5,1 lb", "Line 5: Weight Oz must be a number such as 8.5"},
        {",,,Texas,,,Gear,1,5,1", "Line 6: State must be at most 2 characters"},
        {",,,,,,Widget,1,5,1", "Line 7: This product \"Widget\" is currently in the product listing!!!"},
        {",,,,,,Good,1,5,1", "Line 8: The product \"Good\" is also on line 2"},
        {",,,,,,,1,5,1", "Line 9: Product must not be empty"},
        {",,,,,,Gear \xE2\x98\x83,1,5,1", "Line 10: Product holds \"\xE2\x98\x83\", a character Quorvane cannot store"},
        {",,,,,,Gear,1,5", "Line 11: 9 fields where the header has 10"},
        {"\"Acme\"x,,,,,,Gear,1,5,1", "Line 12: A quoted field goes on after its closing quote"},
        {",,,,,,Twenty-one characters,1,5,1", "Line 13: Product must be at most 20 characters"},
        {",,,,,,Sprocket,,,", nullptr},
        {",,,,,,Gear,1,5,1", "Line 15: The product \"Gear\" is also on line 3"},
        {",,,,,,Cog,1,5,x", "Line 16: Weight Oz must be a number such as 8.5"},
    };
    std::string csv = kHeader;
    std::vector<std::string> expected = {"No product is added from products.csv:"};
    for (const auto& line : lines) {
        csv += std::string(line.Line) + "\n";
        if (line.Error && expected.size() <= 10) expected.push_back(line.Error);
    }
    expected.push_back("and 3 more.");
    s.Backend.Messages.clear();
    Import(csv);

    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
    std::vector<std::string> shown;
    std::istringstream text(s.Messages()[0].Text);
    for (std::string line; std::getline(text, line);) shown.push_back(line);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Bytes(kInventoryDat), stored);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Widget"});
}

// The same products in a Windows-1252 file with LF lines and in a UTF-8 one
// with its byte order mark and CR LF lines; a fresh inventory is made.
TEST_F(ProductImport, Windows1252AndUtf8WithItsMarkGiveTheSameProducts) {
    // Only four of the columns are given, in another order than kHeader. The curly quotes around
    // the supplier are ordinary characters, not the quotes of a CSV field, so they must come
    // through as part of the name. The literals are broken where the next letter, F or a, would be
    // read as part of the hex escape.
    const std::string files[] = {
        "product,price,stock,supplier\n\x80uro Caf\xE9,1.50,3,\x93"
        "Fa\xE7"
        "ade\x94 Ltd\nNa\xEFve,2,4,\n",
        "\xEF\xBB\xBFproduct,price,stock,supplier\r\n\xE2\x82\xACuro Caf\xC3\xA9,1.50,3,\xE2\x80\x9C"
        "Fa\xC3\xA7"
        "ade\xE2\x80\x9D Ltd\r\nNa\xC3\xAFve,2,4,\r\n",
    };
    std::vector<std::string> stored;
    for (const std::string& file : files) {
        // A new session for each file: in a shared one the second import would find the products
        // of the first and ask about updating them.
        harness::Session fresh;
        fresh.StartAndSettle();
        harness::WriteFile(fresh.PathOf(kCsv), file);
        fresh.Backend.Messages.clear();
        fresh.Backend.ChooseFile(fresh.PathOf(kCsv).string());
        fresh.Menu("ImportProductsCsv1");
        EXPECT_EQ(fresh.LastMessage(), "2 products added from products.csv.");
        EXPECT_EQ(fresh.Main().ProductListing->Items(),
                  (std::vector<std::string>{"\xE2\x82\xACuro Caf\xC3\xA9", "Na\xC3\xAFve"}));
        EXPECT_EQ(fresh.Text("MainForm", "SupplierName"),
                  "\xE2\x80\x9C"
                  "Fa\xC3\xA7"
                  "ade\xE2\x80\x9D Ltd");
        stored.push_back(harness::ReadFile(fresh.PathOf(kInventoryDat)));
    }
    // Checked before the comparison, since two empty files would be equal as well.
    ASSERT_EQ(stored[0].size(), 2 * ProductRecord::Size);
    EXPECT_EQ(stored[0], stored[1]);
    // Stored in Windows-1252, as the file had them.
    EXPECT_EQ(stored[0].substr(store::product_layout::Product.Offset, 10), "\x09\x80uro Caf\xE9");
}

// The products the inventory holds keep all but their price and stock, as
// an Up Date of those two boxes keeps them; the new ones go after the last.
TEST_F(ProductImport, ARunOfAFileAgainUpdatesPriceAndStockAfterAQuestion) {
    std::string csv = kHeader;
    for (const Fields& f : kImported) csv += CsvLine(f);
    Import(csv);
    const std::string first = Bytes(kInventoryDat);
    Fields bolt = kImported[0], washer = {"", "", "", "", "", "", "Washer", "0.05", "900", "0.1"};
    // The supplier differs from the stored one on purpose. The session by hand at the end never
    // types it, so the files match only if the import leaves the stored supplier alone.
    bolt[0] = "Another Supplier";
    bolt[7] = "0.30";
    bolt[8] = "200";
    const std::string again = std::string(kHeader) + CsvLine(bolt) + CsvLine(kImported[2]) + CsvLine(washer);
    const std::string question =
        "products.csv names 2 products that are in the inventory already. Update their price and stock from the "
        "file, and add the 1 new one?";

    s.Backend.Messages.clear();
    // Holds for the one question of the next import. The run after it sets no answer, and its
    // question is accepted.
    s.Backend.Answer(forms::ModalResult::Cancel);
    Import(again);
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, question);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Confirmation);
    EXPECT_EQ(Bytes(kInventoryDat), first);

    s.Backend.Messages.clear();
    Import(again);
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Text, question);
    EXPECT_EQ(s.Messages()[1].Text, "2 products updated and 1 added from products.csv.");
    EXPECT_FALSE(Exists("Inventory/Inventory.tmp"));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Bolt",
                                                   "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                                   "e",
                                                   "Nut", "Washer"}));

    s.Backend.Messages.clear();
    // With no new product in the file the question leaves out the part about adding, and the
    // wording turns to the singular.
    Import(std::string(kHeader) + CsvLine(kImported[2]));
    EXPECT_EQ(s.Messages()[0].Text,
              "products.csv names 1 product that is in the inventory already. Update its price and stock from the "
              "file?");
    EXPECT_EQ(s.LastMessage(), "1 product updated from products.csv.");

    // The same by hand; a second session takes the boxes over, so it comes last.
    harness::Session byHand;
    byHand.StartAndSettle();
    for (const Fields& f : kImported) AddByHand(byHand, f);
    // Bolt is the first item. Nut needs no update by hand, because the file repeats the empty
    // price and stock it was stored with.
    byHand.PickItem("MainForm", "ProductListing", 0);
    byHand.Type("MainForm", "ProductPrice", "0.30");
    byHand.Type("MainForm", "Stock", "200");
    byHand.Press("MainForm", "UpDate");
    AddByHand(byHand, washer);
    EXPECT_EQ(Bytes(kInventoryDat), harness::ReadFile(byHand.PathOf(kInventoryDat)));
}

// A byte that is not UTF-8 far into the file, past the first block read,
// makes the whole file Windows-1252, its first lines too.
TEST_F(ProductImport, ALateByteThatIsNotUtf8MakesTheWholeFileWindows1252) {
    std::string csv = "product,price,stock\nCaf\xC3\xA9,1,1\n";
    // The number keeps every name different; a repeated one would be a bad line and nothing would
    // be added. The first product, before this filler, is valid UTF-8, so only the last line
    // decides the encoding.
    for (int k = 0; csv.size() < 100'000; ++k) csv += "P" + std::to_string(k) + ",1,1\n";
    Import(csv + "Cr\xE8me,1,1\n");
    const auto inventory = Inventory();
    ASSERT_GT(inventory.size(), 2u);
    EXPECT_EQ(inventory.front().Product, "Caf\xC3\x83\xC2\xA9");  // the two bytes as two characters
    EXPECT_EQ(inventory.back().Product, "Cr\xC3\xA8me");
}

TEST_F(ProductImport, TheColumnsMayStandInAnyOrder) {
    // The header names are matched whatever their case, with spaces around them or in quotes.
    // Columns left out, such as the supplier, give empty fields.
    Import(" Weight ,STOCK,Product,\"price\"\n1.5,5,Nut,0.10\n2,7,Washer,0.05\n");
    EXPECT_EQ(s.LastMessage(), "2 products added from products.csv.");
    const auto inventory = Inventory();
    ASSERT_EQ(inventory.size(), 2u);
    const std::array<std::string, 4> nut = {inventory[0].Product, inventory[0].Price, inventory[0].Stock,
                                            inventory[0].WeightOz};
    EXPECT_EQ(nut, (std::array<std::string, 4>{"Nut", "0.10", "5", "1.5"}));
    EXPECT_EQ(inventory[1].Product, "Washer");
    EXPECT_EQ(inventory[1].SupplierName, "");
}

TEST_F(ProductImport, TheDialogStartsInTheExportFolderAndCancellingChangesNothing) {
    Run("ImportProductsCsv1", std::nullopt);
    ASSERT_EQ(s.Backend.FileDialogs.size(), 1u);
    const forms::FileDialog& shown = *s.Backend.FileDialogs.back();
    EXPECT_EQ(&shown, Options().ImportDialog1);
    EXPECT_EQ(shown.Kind(), forms::DialogKind::Open);
    EXPECT_EQ(shown.Title, "Import Products From CSV");
    EXPECT_EQ(shown.Filter, "CSV Files|*.csv|All Files|*.*");
    // Compares the folders themselves, not the spelling of their paths.
    EXPECT_TRUE(std::filesystem::equivalent(shown.InitialDir, s.PathOf("Xport")));
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_FALSE(Exists(kInventoryDat));
}

// A header alone adds nothing and makes no inventory; a missing file is the
// system's error.
TEST_F(ProductImport, AFileOfNoProductsAddsNothing) {
    Import(kHeader);
    EXPECT_EQ(s.LastMessage(), "No product is added: products.csv holds no products.");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Information);
    Run("ImportProductsCsv1", PathOf("Xport/missing.csv"));
    EXPECT_EQ(s.LastMessage(), "File not found");
    EXPECT_FALSE(Exists(kInventoryDat));
}

// Refused from its size, before one byte of it is read.
TEST_F(ProductImport, AFileLargerThanTheMostProductsNeedIsRefusedUnread) {
    Write(kCsv, kHeader);
    // One byte over the limit. The file grows from its header to that size without the test having
    // to build the contents.
    std::filesystem::resize_file(s.PathOf(kCsv), ledger::kMaxProductCsvBytes + 1);
    platform::FaultyFileSystem reads(platform::RealFiles());
    // Set to fail the first read, so a count of zero faults afterwards shows that no read was
    // tried.
    reads.FailAt(1, platform::FaultOp::Read);
    platform::SetFiles(&reads);
    Run("ImportProductsCsv1", PathOf(kCsv));
    // The faulty file system is a local of this test, so it has to be taken out before the test
    // returns, and before the checks below use files.
    platform::SetFiles(nullptr);
    EXPECT_EQ(reads.FaultsFired(), 0);
    EXPECT_EQ(s.LastMessage(), "No product is added from " + PathOf(kCsv) +
                                   ": it is larger than 589,000,592 bytes, more than a CSV file of 1,000,000 "
                                   "products needs.");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_FALSE(Exists(kInventoryDat));
}

}  // namespace
