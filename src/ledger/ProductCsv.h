#pragma once
// The lines of a products CSV file checked as Add product checks one
// product: a header naming the columns, then one product a line. Every line
// is checked before anything is stored; the products of a file without an
// error are kept as the records Add product would store for them.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CsvReader.h"
#include "store/ProductRecord.h"
#include "store/RecordBatch.h"

namespace ledger {

// The columns a header may name, in the order of the record's fields.
struct ProductColumn {
    const char* Name;   // as the header names it, in any letter case
    const char* Label;  // the main window's label of the box, naming the field in errors
    store::FieldSpec Field;
    std::string store::ProductRecord::*Member;
    bool Required;
};
inline constexpr std::array<ProductColumn, 10> kProductColumns = {{
    {"supplier", "Supplier Name", store::product_layout::SupplierName, &store::ProductRecord::SupplierName, false},
    {"street", "Street Address", store::product_layout::SupplierStreet, &store::ProductRecord::SupplierStreet, false},
    {"city", "City", store::product_layout::SupplierCity, &store::ProductRecord::SupplierCity, false},
    {"state", "State", store::product_layout::SupplierState, &store::ProductRecord::SupplierState, false},
    {"zip", "Zip Code", store::product_layout::SupplierZip, &store::ProductRecord::SupplierZip, false},
    {"phone", "Phone Number", store::product_layout::SupplierPhone, &store::ProductRecord::SupplierPhone, false},
    {"product", "Product", store::product_layout::Product, &store::ProductRecord::Product, true},
    {"price", "Price", store::product_layout::Price, &store::ProductRecord::Price, true},
    {"stock", "Available Stock", store::product_layout::Stock, &store::ProductRecord::Stock, true},
    {"weight", "Weight Oz", store::product_layout::WeightOz, &store::ProductRecord::WeightOz, false},
}};

// The errors found, each "Line 7: ...", in the order of the lines; only the
// first few are kept, the rest counted.
struct LineErrors {
    static constexpr std::size_t kKept = 10;
    std::vector<std::string> First;
    std::int64_t Count = 0;

    void Add(std::int64_t line, const std::string& text);
    bool Empty() const { return Count == 0; }
};

enum class CsvText { Utf8, Windows1252 };

class ProductCsvCheck {
public:
    // The stored names are the product fields' bytes of the records already
    // in the inventory, of which there are storedCount.
    ProductCsvCheck(CsvText text, const std::unordered_set<std::string>& storedNames, std::int64_t storedCount);

    // Takes the header, then each product; false once the rest cannot be
    // checked (a header that does not name the columns).
    bool Take(const CsvRow& record);
    // The end of the file.
    void Finish();

    const LineErrors& Errors() const { return errors_; }
    // The lines whose one fault is a product already in the inventory:
    // errors that an update of those products would answer.
    std::int64_t StoredNamed() const { return storedNamed_; }
    bool OnlyStoredNamed() const { return storedNamed_ > 0 && errors_.Count == storedNamed_; }
    // The records of the products not in the inventory, while no line has
    // another error.
    const store::RecordBatch<store::ProductRecord>& Products() const { return products_; }
    // The price and stock of each product already in the inventory, by its
    // stored name, while no line has another error.
    using PriceAndStock = std::pair<std::string, std::string>;
    const std::unordered_map<std::string, PriceAndStock>& Updates() const { return updates_; }

private:
    struct Refusal {
        std::string Text;  // empty when the line is sound
        bool StoredName = false;
    };
    bool TakeHeader(const CsvRow& record);
    void TakeProduct(const CsvRow& record);
    // The first thing wrong with the product line, or nothing.
    Refusal ProductRefusal(const CsvRow& record, store::ProductRecord& product);
    std::string Decoded(const std::string& bytes) const;

    CsvText text_;
    const std::unordered_set<std::string>& storedNames_;
    std::int64_t storedCount_;
    bool headerSeen_ = false;
    std::int64_t headerFields_ = 0;
    std::array<int, 10> fieldOf_{};  // the field of the line each column is, or -1
    std::int64_t newProducts_ = 0;
    std::int64_t storedNamed_ = 0;
    bool boundReported_ = false;
    std::unordered_map<std::string, std::int64_t> lineOfName_;  // stored bytes of each name in the file
    LineErrors errors_;
    store::RecordBatch<store::ProductRecord> products_;
    std::unordered_map<std::string, PriceAndStock> updates_;
};

}  // namespace ledger
