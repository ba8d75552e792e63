#pragma once
// A data folder of realistic size and variety, made by a seeded generator:
// the bytes of Invoice.dat and Inventory.dat and the records they decode to.
#include <cstdint>
#include <string>
#include <vector>

#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace scale {

struct GeneratedFolder {
    std::string InvoiceBytes, ProductBytes;
    // The records as the files give them back, in file order.
    std::vector<store::InvoiceRecord> Invoices;
    std::vector<store::ProductRecord> Products;
};

// Invoices of 0 to 25 lines drawn from the products. The variety the exact
// rules depend on is always in it: one product at the price texts "5" and
// "5.00"; product names that differ only in case or a trailing blank; a
// product name held by two records, the second of them the file's last;
// customers sharing a last name; names that differ only in case or a trailing
// blank; Jo + hnSmith beside John + Smith; Windows-1252 letters (é, ü, €); a
// last name holding a '?'; dates cut to eight characters; amounts and
// quantities written in other valid ways ("+5", "0.50", ".5", "1234e-2",
// a fifth decimal); products sold only once; invoices without lines; a
// stored LineIndex beyond 26; a length byte beyond its field; and unused
// bytes after the texts that are not zero.
GeneratedFolder Generate(int invoiceCount, int productCount, std::uint32_t seed);

// The folder the scale tests share: 2,000 invoices and 500 products.
const GeneratedFolder& SharedFolder();

}  // namespace scale
