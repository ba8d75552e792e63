// The lines of a products CSV file checked as Add product checks one product:
// the header's columns, then each line's fields, names and numbers, with the
// errors listed by line; the records kept are those Add product stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ledger/ProductCsv.h"
#include "ledger/ProductImport.h"

namespace {

using ledger::CsvText;
using ledger::LineErrors;
using ledger::ProductCsvCheck;
using store::ProductRecord;

// What one run of the check leaves behind, copied out because the check itself ends with the call
// to Check. Errors holds just the first messages kept, while ErrorCount counts them all, so the
// two differ on a file with many errors.
struct Checked {
    std::vector<std::string> Errors;
    std::int64_t ErrorCount = 0;
    std::vector<ProductRecord> Products;
    bool OnlyStoredNamed = false;
    std::unordered_map<std::string, ProductCsvCheck::PriceAndStock> Updates;
};

// Runs a whole CSV text through the reader and the check, as if the inventory held only Widget
// unless the caller says otherwise. The stored names and their count are separate arguments, so a
// test can claim a nearly full inventory without building its names.
Checked Check(const std::string& csv, CsvText text = CsvText::Utf8,
              const std::unordered_set<std::string>& stored = {"Widget"}, std::int64_t storedCount = 1) {
    ProductCsvCheck check(text, stored, storedCount);
    // The check's answer goes back to the reader, so the check can stop the reading.
    ledger::CsvReader reader([&](const ledger::CsvRow& record) { return check.Take(record); });
    reader.Take(csv);
    // The reader finishes first, since that hands on a last record with no line end or with an
    // unclosed quote. Only then can the check finish with every record seen.
    reader.Finish();
    check.Finish();
    Checked checked{check.Errors().First, check.Errors().Count, {}, check.OnlyStoredNamed(), check.Updates()};
    const std::string& bytes = check.Products().Bytes();
    // The kept products lie end to end as stored records of a fixed size. Decoding them means the
    // tests compare what would be read back from storage, not just what the check parsed.
    for (std::size_t at = 0; at < bytes.size(); at += ProductRecord::Size)
        checked.Products.push_back(ProductRecord::Decode(bytes.data() + at));
    return checked;
}

// Sets only the three columns a header must have. Weight and supplier fields keep their defaults,
// which is also what a file without those columns must give.
ProductRecord Product(const std::string& name, const std::string& price, const std::string& stock) {
    ProductRecord p;
    p.Product = name;
    p.Price = price;
    p.Stock = stock;
    return p;
}

// Header names match with blanks, quotes and letter case set aside. The blank line and the line of
// commas alone add neither a product nor an error. Numbers are stored as typed, so 1e1 and +3 come
// back unchanged.
TEST(ProductCsv, TakesTheColumnsInAnyOrderAndLetterCase) {
    const Checked checked = Check(
        " Stock ,PRODUCT,\"price\",weight,Supplier,street,city,state,zip,phone\r\n"
        "24,Bolt,0.25,1.5,Acme Corp,1 Main St,Dover,DE,19901,555-0100\r\n"
        "\r\n"
        ",,,,,,,,,\r\n"
        "+3,\"Nut, hex\",1e1,,,,,,,\r\n");
    EXPECT_EQ(checked.ErrorCount, 0) << (checked.Errors.empty() ? "" : checked.Errors[0]);
    ProductRecord bolt = Product("Bolt", "0.25", "24");
    bolt.WeightOz = "1.5";
    bolt.SupplierName = "Acme Corp";
    bolt.SupplierStreet = "1 Main St";
    bolt.SupplierCity = "Dover";
    bolt.SupplierState = "DE";
    bolt.SupplierZip = "19901";
    bolt.SupplierPhone = "555-0100";
    EXPECT_EQ(checked.Products, (std::vector{bolt, Product("Nut, hex", "1e1", "+3")}));
}

// One error a line, the first thing wrong with it, in the order of the record's
// fields; the numbers as a move reads them; empty numbers are stored empty.
TEST(ProductCsv, ABadLineIsNamedByItsNumberAndNothingIsKept) {
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"Nut,abc,1", "Line 2: Price must be a number such as 12.50"},
        {"Nut,2,50,1", "Line 2: 4 fields where the header has 3"},
        {"Nut,1.00", "Line 2: 2 fields where the header has 3"},
        {"Nut,nan,1", "Line 2: Price must be a number such as 12.50"},
        {"Nut,1.00,ten", "Line 2: Available Stock must be a whole number such as 24"},
        {"Nut,1.00,2.5", "Line 2: Available Stock must be a whole number such as 24"},
        {"Nut,1.00,9999999999", "Line 2: Available Stock must be a whole number such as 24"},
        {"Nut, 1.00,1", "Line 2: Price must be a number such as 12.50"},
        {"123456789012345678901,1,1", "Line 2: Product must be at most 20 characters"},
        {"Nut,12345678901,1", "Line 2: Price must be at most 10 characters"},
        {"\xE2\x98\x83 snowman,1,1", "Line 2: Product holds \"\xE2\x98\x83\", a character Quorvane cannot store"},
        {",1,1", "Line 2: Product must not be empty"},
        {"\"Nut\"s,1,1", "Line 2: A quoted field goes on after its closing quote"},
        {"\"Nut,1,1", "Line 2: A quoted field is not closed before the end of the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        // The good Bolt line after the bad one proves that a single error drops the whole file's
        // products. Under the unclosed quote, Bolt is swallowed into the open field, so there is
        // still just one error.
        const Checked checked = Check("product,price,stock\n" + std::string(c.Line) + "\nBolt,1,1\n");
        EXPECT_EQ(checked.Errors, std::vector<std::string>{c.Error});
        EXPECT_TRUE(checked.Products.empty());
    }
    // Letter case and blanks make another name; a name of twenty characters
    // and empty numbers are taken.
    const Checked taken = Check("product,price,stock\nwidget,,\nWidget ,1,1\n12345678901234567890,1,1\n");
    EXPECT_EQ(taken.ErrorCount, 0) << (taken.Errors.empty() ? "" : taken.Errors[0]);
    EXPECT_EQ(taken.Products.size(), 3u);
}

// A product already in the inventory is an error, and the only kind that an
// update of those products answers: while it is the only kind, the new
// products and the updates are kept.
TEST(ProductCsv, AProductInTheInventoryIsKeptForAnUpdate) {
    // Bolt is new and Widget is stored, so the file yields one product to add and one update,
    // keyed by name, with the price and stock as typed.
    const std::string csv = "product,price,stock\nBolt,1,1\nWidget,2.50,30\n";
    const Checked update = Check(csv);
    EXPECT_EQ(update.Errors,
              std::vector<std::string>{"Line 3: This product \"Widget\" is currently in the product listing!!!"});
    EXPECT_TRUE(update.OnlyStoredNamed);
    EXPECT_EQ(update.Products, std::vector{Product("Bolt", "1", "1")});
    EXPECT_EQ(update.Updates,
              (std::unordered_map<std::string, ProductCsvCheck::PriceAndStock>{{"Widget", {"2.50", "30"}}}));
    for (const char* other : {"Nut,x,1\n", "Widget,1,1\n"}) {
        SCOPED_TRACE(other);
        const Checked refused = Check(csv + other);
        EXPECT_EQ(refused.ErrorCount, 2);
        EXPECT_FALSE(refused.OnlyStoredNamed);
        EXPECT_TRUE(refused.Products.empty());
        EXPECT_TRUE(refused.Updates.empty());
    }
    // With no error at all the flag is false too: it means stored names were found and nothing
    // else was wrong.
    EXPECT_FALSE(Check("product,price,stock\nBolt,1,1\n").OnlyStoredNamed);
}

TEST(ProductCsv, ANameTwiceInTheFileIsNamedWithItsFirstLine) {
    const Checked checked = Check("product,price,stock\nNut,x,1\nBolt,1,1\nNut,1,1\n\"Nut\",2,2\n");
    EXPECT_EQ(checked.Errors, (std::vector<std::string>{"Line 2: Price must be a number such as 12.50",
                                                        "Line 4: The product \"Nut\" is also on line 2",
                                                        "Line 5: The product \"Nut\" is also on line 2"}));
}

TEST(ProductCsv, AHeaderThatDoesNotNameTheColumnsStopsTheCheck) {
    const struct {
        const char* Header;
        std::vector<std::string> Errors;
    } cases[] = {
        {"product,price,colour,stock",
         {"Line 1: The column \"colour\" is not one of supplier, street, city, state, zip, phone, product, price, "
          "stock, weight"}},
        {"product,price", {"Line 1: The column \"stock\" is missing"}},
        {"product,price,stock,Price", {"Line 1: The column \"price\" is named twice"}},
        {"product,price,stock,", {"Line 1: Column 4 of the header has no name"}},
        {"weight",
         {"Line 1: The column \"product\" is missing", "Line 1: The column \"price\" is missing",
          "Line 1: The column \"stock\" is missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Header);
        // The second line is bad as well, with abc for a price, and under shorter headers it has
        // too many fields. None of that may be listed, because lines cannot be judged without a
        // good header.
        const Checked checked = Check(std::string(c.Header) + "\nNut,abc,1,2\n");
        EXPECT_EQ(checked.Errors, c.Errors);
        EXPECT_TRUE(checked.Products.empty());
    }
    // An empty text delivers no record, so this error can arise only once the input has ended.
    // Blank lines do not count as a header either.
    EXPECT_EQ(Check("").Errors, std::vector<std::string>{"Line 1: The header naming the columns is missing"});
    EXPECT_EQ(Check("\n\n").Errors, std::vector<std::string>{"Line 1: The header naming the columns is missing"});
    // A header with no products under it is accepted and adds nothing.
    const Checked onlyHeader = Check("product,price,stock\r\n");
    EXPECT_EQ(onlyHeader.ErrorCount, 0);
    EXPECT_TRUE(onlyHeader.Products.empty());
}

// Windows-1252 bytes are read as their characters; stored, they are the same
// bytes again.
TEST(ProductCsv, Windows1252BytesAreTheirCharacters) {
    // The literals are split where a letter such as C or a follows a hex escape; joined, it would
    // be read as another digit of the escape.
    const Checked checked = Check(
        "product,price,stock,supplier\n\x80 Caf\xE9 \x93"
        "Cr\xE8me\x94,1,1,Fa\xE7"
        "ade\n",
        CsvText::Windows1252);
    // Stops the test here if nothing was kept, since the lines below index the first product.
    ASSERT_EQ(checked.Products.size(), 1u);
    EXPECT_EQ(checked.Products[0].Product,
              "\xE2\x82\xAC Caf\xC3\xA9 \xE2\x80\x9C"
              "Cr\xC3\xA8me\xE2\x80\x9D");
    EXPECT_EQ(checked.Products[0].SupplierName,
              "Fa\xC3\xA7"
              "ade");
    // Twenty Windows-1252 characters fit, as twenty UTF-8 ones do.
    EXPECT_EQ(Check("product,price,stock\n" + std::string(20, '\xE9') + ",1,1\n", CsvText::Windows1252).ErrorCount, 0);
}

// The bound counts the products already stored; it is named once, at the
// first line past it.
TEST(ProductCsv, NoMoreProductsThanQuorvaneKeeps) {
    const Checked checked =
        Check("product,price,stock\nA,1,1\nB,1,1\nC,1,1\n", CsvText::Utf8, {}, store::kMaxProducts - 1);
    EXPECT_EQ(checked.Errors, std::vector<std::string>{
                                  "Line 3: Inventory.dat would hold more than the 1,000,000 products Quorvane keeps"});
    EXPECT_TRUE(checked.Products.empty());
    // Reaching the bound exactly is allowed.
    EXPECT_EQ(Check("product,price,stock\nA,1,1\n", CsvText::Utf8, {}, store::kMaxProducts - 1).Products.size(), 1u);
}

// The thirteen bad prices are all counted, but only the first kKept are listed.
TEST(ProductCsv, TheBoxListsTheFirstErrorsAndCountsTheRest) {
    std::string csv = "product,price,stock\n";
    for (int k = 0; k < 13; ++k) csv += "P" + std::to_string(k) + ",x,1\n";
    const Checked checked = Check(csv);
    EXPECT_EQ(checked.ErrorCount, 13);
    ASSERT_EQ(checked.Errors.size(), LineErrors::kKept);
    LineErrors errors;
    errors.Add(2, "Price must be a number such as 12.50");
    errors.Add(9, "Product must not be empty");
    EXPECT_EQ(ledger::ImportRefusalText(errors, "products.csv"),
              "No product is added from products.csv:\nLine 2: Price must be a number such as 12.50\n"
              "Line 9: Product must not be empty");
    // These bring the total to 14. The text lists ten of them and closes with "and 4 more."
    for (int k = 0; k < 12; ++k) errors.Add(20 + k, "Product must not be empty");
    const std::string text = ledger::ImportRefusalText(errors, "p.csv");
    EXPECT_EQ(text.substr(text.rfind('\n')), "\nand 4 more.");
    // Eleven line breaks: one before each of the ten listed errors and one before the closing
    // count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

}  // namespace
