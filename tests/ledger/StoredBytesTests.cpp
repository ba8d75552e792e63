// The window-free rules that work on stored bytes: what a search key
// matches, how far a stock may change, how the sales tally sums its rows.
#include <gtest/gtest.h>

#include <limits>

#include "forms/StringGrid.h"
#include "ledger/SalesTally.h"
#include "ledger/SearchKey.h"
#include "ledger/StockChange.h"
#include "platform/Errors.h"
#include "store/InvoiceRecord.h"
#include "../store/RecordBytes.h"

namespace {

using ledger::SearchKey;
using ledger::SearchMode;

// The bytes of one record as the file holds them, made by wrapping it in a one-element vector.
// Matches and AddLines take a bare pointer into these bytes, so each test keeps the string in a
// local while it uses data().
std::string Stored(const store::InvoiceRecord& record) { return storetest::Bytes(std::vector{record}); }

store::InvoiceRecord Ann() {
    store::InvoiceRecord r;
    r.FirstName = "Ann";
    r.LastName = "Lee";
    r.Date = "12/21/26";
    r.Phone = "555-0100";
    return r;
}

TEST(SearchKey, MatchesTheStoredFieldExactly) {
    const std::string ann = Stored(Ann());
    // A full name is compared with the first and last names run together, "Ann" + "Lee" =
    // "AnnLee". Dropping a letter at the end or in the middle fails, so neither a prefix nor a
    // near match is enough. Every matches with no text at all, while None refuses even a text
    // equal to the first name.
    const struct {
        SearchMode Mode;
        const char* Text;
        bool Matches;
    } cases[] = {
        {SearchMode::FullName, "AnnLee", true},
        {SearchMode::FullName, "AnnLe", false},
        {SearchMode::FullName, "AnLee", false},
        {SearchMode::FirstName, "Ann", true},
        {SearchMode::FirstName, "ann", false},
        {SearchMode::LastName, "Lee", true},
        {SearchMode::Date, "12/21/26", true},
        {SearchMode::Date, "12/21/2", false},
        {SearchMode::Phone, "555-0100", true},
        {SearchMode::Every, "", true},
        {SearchMode::None, "Ann", false},
        // A text no stored field can hold (longer than the field, or without
        // a Windows-1252 byte) matches nothing.
        {SearchMode::FirstName, "Ann\xe2\x82\xac\xf0\x9f\x98\x80", false},
    };
    for (const auto& c : cases) {
        const SearchKey key(c.Mode, c.Text, "");
        EXPECT_EQ(key.Matches(ann.data()), c.Matches) << static_cast<int>(c.Mode) << " " << c.Text;
    }
    EXPECT_FALSE(SearchKey().Any());
}

TEST(ChangedStock, FitsTheCountAndTheField) {
    // The change is added with its sign: 10 - 3 = 7, and -2 - 3 = -5, so a stock may go below
    // zero. 2147483646 + 1 lands exactly on the largest 32-bit value and is still accepted.
    EXPECT_EQ(ledger::ChangedStock("Widget", "10", -3), "7");
    EXPECT_EQ(ledger::ChangedStock("Widget", "-2", -3), "-5");
    EXPECT_EQ(ledger::ChangedStock("Widget", "2147483646", 1), "2147483647");
    try {
        ledger::ChangedStock("Widget", "2147483647", 1);
        ADD_FAILURE() << "a stock beyond the 32-bit count was accepted";
    } catch (const platform::Error& e) {
        // The text shows the true sum, 2147483647 + 1, and not a wrapped negative number, so the
        // sum has to be formed in more than 32 bits before it is checked.
        EXPECT_STREQ(e.what(), "The product \"Widget\" cannot hold a stock of 2147483648.");
    }
    // A stored stock that is not a number is refused, not counted as 0.
    EXPECT_THROW(ledger::ChangedStock("Widget", "ten", 1), platform::Error);
}

TEST(SalesTally, SumsLinesOfOneProductAndPriceIntoOneRow) {
    store::InvoiceRecord r = Ann();
    const char* lines[][4] = {
        {"Widget", "2", "5.00", "10.00"},
        {"Gadget", "1", "3.50", "3.50"},
        {"Widget", "3", "5.00", "15.00"},
        {"Widget", "1", "4.00", "4.00"},  // another price is another row
    };
    for (int k = 0; k < 4; ++k) {
        r.LineProduct[k] = lines[k][0];
        r.LineQuantity[k] = lines[k][1];
        r.LinePrice[k] = lines[k][2];
        r.LineAmount[k] = lines[k][3];
    }
    const std::string stored = Stored(r);
    forms::StringGrid grid(nullptr, "Invoice");
    grid.SetColCount(4);
    // Rows 0 and 1 only: the three result rows start at row 1, so the grid has to have grown by
    // the time it is read.
    grid.SetRowCount(2);
    ledger::SalesTally tally(grid, 1);
    tally.AddLines(stored.data(), 4);
    tally.WriteTo(grid);
    // First row 1 plus three rows written gives 4, the row where a next tally could go on.
    EXPECT_EQ(tally.NextRow(), 4);
    // Rows stand in the order their product and price first appear. Widget at 5.00 sums to 2 + 3 =
    // 5 pieces and 10.00 + 15.00 = 25.00.
    const std::vector<std::vector<std::string>> expected = {
        {"Widget", "5", "5.00", "25.00"}, {"Gadget", "1", "3.50", "3.50"}, {"Widget", "1", "4.00", "4.00"}};
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_EQ(grid.Cell(col, row), expected[row - 1][col]) << col << "," << row;
}

}  // namespace
