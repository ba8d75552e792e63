#pragma once
// The report files: text lines in Windows-1252, each ended by CR LF. The first
// whole number of the file is the count of rows; every further line is the
// text of one cell. A file is read as it comes, in blocks, and only the lines
// the report shows are kept; a file larger than the largest report Quorvane
// writes is refused before it is read.
#include <cstdint>
#include <string>
#include <vector>

#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace ledger {

// The most product rows a report holds: the inventory report has one per
// product Quorvane keeps, and the sales report is held to the same.
constexpr int kMaxReportRows = store::kMaxProducts;

namespace report_widths {
constexpr std::int64_t kLineEnd = 2;
constexpr std::int64_t kAmountText = 18;  // AmountText of the largest amount: 922337203685477.58
constexpr std::int64_t kWholeNumber = 11;  // a 32-bit whole number: -2147483648
constexpr std::int64_t kCountLine = 7 + kLineEnd;  // the count, at most 1,000,001
static_assert(kMaxReportRows + 1 < 10'000'000, "the count line holds 7 digits");
// "Date " and the date box's text, the longest search-mode text, with room
// for any short date of a locale.
constexpr std::int64_t kModeLine = 64 + kLineEnd;
constexpr std::int64_t Line(std::int64_t width) { return width + kLineEnd; }
constexpr std::int64_t Line(std::size_t capacity) { return Line(static_cast<std::int64_t>(capacity)); }
}  // namespace report_widths

// What a report file holds and the largest Quorvane writes of it.
struct ReportFileLayout {
    const char* Kind;      // "sales report": names the file in its errors
    int LinesPerRow;       // four cells to a row
    int LinesAfterRows;    // the totals (and the mode text) after the rows
    int CountOverRows;     // the sales report counts its free row too
    std::int64_t MaxBytes;  // the largest file of kMaxReportRows rows, every cell as wide as it gets

    int MaxCount() const { return kMaxReportRows + CountOverRows; }
};

// Rows of product, units sold, price and money taken; the free row; the four
// totals, the labor and the search mode: 67,000,183 bytes.
constexpr ReportFileLayout kSalesReportFile{
    "sales report", 4, 6, 1,
    report_widths::kCountLine +
        kMaxReportRows * (report_widths::Line(store::invoice_layout::LineProduct(1).Capacity) +
                          report_widths::Line(report_widths::kWholeNumber) +
                          report_widths::Line(store::invoice_layout::LinePrice(1).Capacity) +
                          report_widths::Line(report_widths::kAmountText)) +
        4 * report_widths::kLineEnd + 5 * report_widths::Line(report_widths::kAmountText) +
        report_widths::kModeLine};
// Rows of product, stock, price and value, then the total: 66,000,029 bytes.
constexpr ReportFileLayout kInventoryReportFile{
    "inventory report", 4, 1, 0,
    report_widths::kCountLine +
        kMaxReportRows * (report_widths::Line(store::product_layout::Product.Capacity) +
                          report_widths::Line(store::product_layout::Stock.Capacity) +
                          report_widths::Line(store::product_layout::Price.Capacity) +
                          report_widths::Line(report_widths::kAmountText)) +
        report_widths::Line(report_widths::kAmountText)};
static_assert(kSalesReportFile.MaxBytes == 67'000'183 && kInventoryReportFile.MaxBytes == 66'000'029);

struct ReportFileText {
    int Count = 0;
    std::vector<std::string> Lines;  // the lines after the count's line that the report reads

    // Line i (0-based) after the count; a line missing at the end reads empty.
    const std::string& Line(std::size_t i) const;
};

// Reads the count and the lines after it. A count that is not a whole number,
// is negative, or names more rows than the file holds lines for fails with
// "Invalid numeric input", so a damaged file never builds a huge grid. A file
// larger than the layout's bound, or one whose lines back a count of more
// than kMaxReportRows product rows, is refused with a text naming the file
// and the bound. Lines after the ones the report reads are not read.
ReportFileText ReadReportFile(const std::string& path, const ReportFileLayout& layout);
// The same from the file's bytes; the path only names the file in errors.
ReportFileText ParseReportFile(const std::string& bytes, const ReportFileLayout& layout,
                               const std::string& path = "");

// Writes the count's line and the cells' lines, each ended by CR LF, in place
// of the file: an existing report is replaced only once the new one is whole
// on the disk. A report the layout's bound cannot hold is refused before
// anything is written, so Quorvane never writes a report it will not open.
void WriteReportFile(const std::string& path, const ReportFileLayout& layout, int count,
                     const std::vector<std::string>& cells);

}  // namespace ledger
