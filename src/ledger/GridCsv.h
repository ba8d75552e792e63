#pragma once
// A report's grid as CSV (RFC 4180) in UTF-8: the heading row, then one
// record per product row, each ended by CR LF, the cells as the grid shows
// them.
#include <string>
#include <vector>

#include "forms/StringGrid.h"

namespace ledger {

// One record: fields joined by commas. A field holding a comma, a quote, CR
// or LF is quoted, its quotes doubled. A field that a spreadsheet would run
// as a formula (one that starts with =, +, -, @, a tab or CR and is not a
// plain number) gets a leading apostrophe, so it opens as the text it is.
std::string CsvRecord(const std::vector<std::string>& fields);

// Row 0 of the grid and its rows 1 to `rows`, every column.
std::string GridCsv(const forms::StringGrid& grid, int rows);

// Writes GridCsv in place of the file: an existing file is replaced only
// once the new one is whole on the disk.
void WriteGridCsv(const std::string& path, const forms::StringGrid& grid, int rows);

}  // namespace ledger
