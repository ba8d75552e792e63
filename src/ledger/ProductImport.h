#pragma once
// Products added to Inventory.dat from a CSV file: every line checked first,
// then all of them appended in one durable write, or none.
#include <cstdint>
#include <string>

#include "ProductCsv.h"
#include "store/ProductRecord.h"

namespace ledger {

namespace product_csv_widths {
// A field at its longest: quoted, each character three bytes of UTF-8 (or a
// doubled quote).
constexpr std::int64_t Field(store::FieldSpec field) { return 2 + 3 * static_cast<std::int64_t>(field.Capacity); }
constexpr std::int64_t kByteOrderMark = 3;
constexpr std::int64_t kLine = Field(store::product_layout::SupplierName) +
                               Field(store::product_layout::SupplierStreet) +
                               Field(store::product_layout::SupplierCity) +
                               Field(store::product_layout::SupplierState) + Field(store::product_layout::SupplierZip) +
                               Field(store::product_layout::SupplierPhone) + Field(store::product_layout::Product) +
                               Field(store::product_layout::Price) + Field(store::product_layout::Stock) +
                               Field(store::product_layout::WeightOz) + 9 + 2;  // the commas, CR LF
}  // namespace product_csv_widths

// The largest CSV file the most products Quorvane keeps can need: a header
// and kMaxProducts lines, each as long as a line of ten fields gets. A larger
// file is refused before it is read.
constexpr std::int64_t kMaxProductCsvBytes =
    product_csv_widths::kByteOrderMark + (store::kMaxProducts + std::int64_t{1}) * product_csv_widths::kLine;
static_assert(product_csv_widths::kLine == 589 && kMaxProductCsvBytes == 589'000'592);

struct ProductImport {
    int Added = 0;      // products appended to Inventory.dat
    LineErrors Errors;  // why none was, line by line
};

// Reads the CSV file in blocks, as UTF-8, or as Windows-1252 when it is not
// UTF-8, and checks its lines against each other and against the names in
// Inventory.dat. With no error, its products go to the end of Inventory.dat
// (created when missing) in one write and one flush; with any, or when a
// file call fails, Inventory.dat holds none of them.
ProductImport ImportProducts(const std::string& csvPath, const std::string& inventoryDat);

// The box of an import that stored nothing: the first errors and how many
// more there are.
std::string ImportRefusalText(const LineErrors& errors, const std::string& fileName);

}  // namespace ledger
