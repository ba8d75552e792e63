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
