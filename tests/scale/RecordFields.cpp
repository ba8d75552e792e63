/*
 * Lists the text fields of each record kind. Each list is built on the first call and handed out
 * by reference after that, so callers share one copy. LineIndex is a number, not a text, so it is
 * left out here and compared apart under HasLineIndex.
 */
#include "RecordFields.h"

namespace scale {

const std::vector<store::FieldSpec>& RecordFields<store::InvoiceRecord>::Texts() {
    namespace L = store::invoice_layout;
    static const std::vector<store::FieldSpec> fields = [] {
        std::vector<store::FieldSpec> f = {L::FirstName, L::LastName, L::Street, L::City,
                                           L::State,     L::Zip,      L::Date,   L::Phone};
        // The layout counts lines from 1, while the record's own arrays start at 0.
        for (int k = 1; k <= store::MaxInvoiceLines; ++k)
            f.insert(f.end(), {L::LineProduct(k), L::LineQuantity(k), L::LinePrice(k), L::LineAmount(k)});
        f.insert(f.end(), {L::Shipping, L::Tax, L::SubTotal, L::Total, L::Labor});
        return f;
    }();
    return fields;
}

const std::vector<store::FieldSpec>& RecordFields<store::ProductRecord>::Texts() {
    namespace L = store::product_layout;
    static const std::vector<store::FieldSpec> fields = {
        L::SupplierName,  L::SupplierStreet, L::SupplierCity, L::SupplierState, L::SupplierZip,
        L::SupplierPhone, L::Product,        L::Price,        L::Stock,         L::WeightOz};
    return fields;
}

}  // namespace scale
