#pragma once
// One product of Inventory.dat: 196 bytes, ten text fields, no padding.
#include <string>

#include "TextField.h"

namespace store {

namespace product_layout {
constexpr FieldSpec SupplierName{0, 40};
constexpr FieldSpec SupplierStreet{41, 40};
constexpr FieldSpec SupplierCity{82, 24};
constexpr FieldSpec SupplierState{107, 2};
constexpr FieldSpec SupplierZip{110, 10};
constexpr FieldSpec SupplierPhone{121, 20};
constexpr FieldSpec Product{142, 20};
constexpr FieldSpec Price{163, 10};
constexpr FieldSpec Stock{174, 10};
constexpr FieldSpec WeightOz{185, 10};
}  // namespace product_layout

// The most products Quorvane keeps: the product listing holds an entry for
// every record, so a larger Inventory.dat is refused rather than listed, and
// no product is added beyond it.
constexpr int kMaxProducts = 1'000'000;

struct ProductRecord {
    static constexpr std::size_t Size = 196;

    std::string SupplierName, SupplierStreet, SupplierCity, SupplierState, SupplierZip, SupplierPhone;
    std::string Product, Price, Stock, WeightOz;

    void Encode(char* bytes) const;
    static ProductRecord Decode(const char* bytes);
    bool operator==(const ProductRecord&) const = default;
};

static_assert(product_layout::WeightOz.End() == ProductRecord::Size);

}  // namespace store
