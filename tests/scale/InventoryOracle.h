#pragma once
// The inventory report worked out the plain way: for each listed name, the
// file read from its start until the first record of that name.
#include <string>
#include <vector>

#include "GridRow.h"
#include "store/ProductRecord.h"

namespace scale {

struct InventoryReport {
    std::vector<Cells> Rows;  // product, stock, price, value
    std::string Total;
    // The record each row was valued from: the last is what the product
    // buffer holds after the scan.
    std::vector<store::ProductRecord> Found;

    std::string FileBytes() const;
};

InventoryReport WorkOutInventoryReport(const std::vector<std::string>& listing,
                                       const std::vector<store::ProductRecord>& products);

// The names in file order, as the product listing shows them.
std::vector<std::string> Names(const std::vector<store::ProductRecord>& products);

}  // namespace scale
