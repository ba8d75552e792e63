// A report grid as CSV: the fields a spreadsheet needs quoted are quoted,
// formulas open as text, and the grid's headings and product rows are the
// records, whatever rows the grid holds beyond them.
#include <gtest/gtest.h>

#include "forms/StringGrid.h"
#include "ledger/GridCsv.h"

namespace {

TEST(GridCsv, FieldsAreQuotedOnlyWhereTheyMustBe) {
    struct Case {
        std::string Cell, Field;
    };
    const Case cases[] = {
        {"Widget", "Widget"},
        {"", ""},
        {"Nuts, Bolts", "\"Nuts, Bolts\""},
        {"6\" Pipe", "\"6\"\" Pipe\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"caf\u00e9 \u00bd", "caf\u00e9 \u00bd"},  // UTF-8 as it is
        {"12.50", "12.50"},
        {"-5", "-5"},  // plain numbers stay numbers
        {"+1.5", "+1.5"},
        {"=1+2", "'=1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-2+3", "'-2+3"},
        {"+", "'+"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"\tTab", "'\tTab"},
        {"a=b", "a=b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cell);
        EXPECT_EQ(ledger::CsvRecord({c.Cell}), c.Field + "\r\n");
    }
    EXPECT_EQ(ledger::CsvRecord({"a", "", "b,c"}), "a,,\"b,c\"\r\n");
}

TEST(GridCsv, TheHeadingsThenTheProductRows) {
    forms::StringGrid grid(nullptr, "Invoice");
    grid.SetColCount(4);
    grid.SetRowCount(11);
    const std::vector<std::vector<std::string>> cells = {
        {"Product", "Sales", "Price", "Total"},
        {"Nuts, Bolts", "6", "5.00", "30.00"},
        {"6\" Pipe", "1", "2.5", "2.5"},
        {"", "", "", ""},  // the free row after the products
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) grid.SetCell(col, row, cells[row][col]);
    EXPECT_EQ(ledger::GridCsv(grid, 2),
              "Product,Sales,Price,Total\r\n"
              "\"Nuts, Bolts\",6,5.00,30.00\r\n"
              "\"6\"\" Pipe\",1,2.5,2.5\r\n");
    EXPECT_EQ(ledger::GridCsv(grid, 0), "Product,Sales,Price,Total\r\n");
}

}  // namespace
