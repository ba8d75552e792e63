#pragma once
// The sales report worked out the plain way: every invoice in file order,
// each line looked up in a list of rows from the last row back.
#include <string>
#include <vector>

#include "GridRow.h"
#include "InvoiceSearch.h"
#include "store/InvoiceRecord.h"

namespace scale {

struct SalesReport {
    std::vector<Cells> Rows;  // product, units, price, money
    // Shipping, tax, sub total, total; empty when the scan did not finish.
    Cells Totals;
    std::string Labor;
    std::string ModeText;
    // The error that ended the scan, or empty.
    std::string Error;
    // The invoice being read when the scan ended (0-based).
    std::size_t LastRead = 0;

    int NextSalesRow() const { return static_cast<int>(Rows.size()) + 1; }
    // The report file as saved right after the scan: CR LF lines in Windows-1252.
    std::string FileBytes() const;
};

// Reads count records as the report does, the first count of them.
SalesReport WorkOutSalesReport(const std::vector<store::InvoiceRecord>& invoices, std::size_t count,
                               const SearchKey& key);

}  // namespace scale
