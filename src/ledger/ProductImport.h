#pragma once
// Products added to Inventory.dat from a CSV file: every line checked first,
// then all of them stored in one durable step, or none. A file run again
// updates the price and stock of the products the inventory holds already.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "ProductCsv.h"
#include "store/ProductRecord.h"

namespace ledger {

namespace product_csv_widths {
constexpr std::int64_t kByteOrderMark = 3;
// A line of every field at its longest: quoted, each character three bytes
// of UTF-8 (or a doubled quote), a comma after each but the last, CR LF.
constexpr std::int64_t Line() {
    std::int64_t bytes = 2 - 1;
    for (const ProductColumn& column : kProductColumns)
        bytes += 2 + 3 * static_cast<std::int64_t>(column.Field.Capacity) + 1;
    return bytes;
}
constexpr std::int64_t kLine = Line();
}  // namespace product_csv_widths

// The largest CSV file the most products Quorvane keeps can need: a header
// and kMaxProducts lines, each as long as a line of ten fields gets. A larger
// file is refused before it is read.
constexpr std::int64_t kMaxProductCsvBytes =
    product_csv_widths::kByteOrderMark + (store::kMaxProducts + std::int64_t{1}) * product_csv_widths::kLine;
static_assert(product_csv_widths::kLine == 589 && kMaxProductCsvBytes == 589'000'592);

// A CSV file's products on their way into Inventory.dat.
class ProductImport {
public:
    // Reads the file in blocks, as UTF-8, or as Windows-1252 when it is not
    // UTF-8, and checks its lines against each other and against the names in
    // Inventory.dat. Nothing is stored yet.
    ProductImport(const std::string& csvPath, const std::string& inventoryDat);
    ProductImport(const ProductImport&) = delete;
    ProductImport& operator=(const ProductImport&) = delete;

    const LineErrors& Errors() const { return check_->Errors(); }
    // Every error is a product already in the inventory: storing updates them.
    bool OnlyStoredNamed() const { return check_->OnlyStoredNamed(); }
    int Added() const { return check_->Products().Count(); }
    int Updated() const { return static_cast<int>(check_->Updates().size()); }

    // Stores a file whose errors, if any, are all products already in the
    // inventory. The new products go to the end of Inventory.dat (created
    // when missing) in one write and one flush; with products to update,
    // Inventory.dat is rewritten through the temporary file instead, their
    // records taking the file's price and stock, the new ones after the last.
    // When a file call fails, Inventory.dat holds none of it.
    void Store(const std::string& inventoryTmp);

private:
    void ReadStoredNames();

    std::string inventoryDat_;
    std::unordered_set<std::string> storedNames_;
    std::int64_t storedCount_ = 0;
    std::optional<ProductCsvCheck> check_;
};

// The box of an import that stored nothing: the first errors and how many
// more there are.
std::string ImportRefusalText(const LineErrors& errors, const std::string& fileName);

}  // namespace ledger
