/*
 * Converts a product between ten strings and the 196 bytes of its stored record. RecordFile and
 * RecordChanges call Encode and Decode with buffers of exactly Size bytes, whose length is not
 * checked here.
 */
#include "ProductRecord.h"

namespace store {

namespace L = product_layout;

// The last field ends at 185 + 10 + 1 = 196, so a field added after it needs a larger Size.
void ProductRecord::Encode(char* bytes) const {
    EncodeText(bytes, L::SupplierName, SupplierName);
    EncodeText(bytes, L::SupplierStreet, SupplierStreet);
    EncodeText(bytes, L::SupplierCity, SupplierCity);
    EncodeText(bytes, L::SupplierState, SupplierState);
    EncodeText(bytes, L::SupplierZip, SupplierZip);
    EncodeText(bytes, L::SupplierPhone, SupplierPhone);
    EncodeText(bytes, L::Product, Product);
    EncodeText(bytes, L::Price, Price);
    EncodeText(bytes, L::Stock, Stock);
    EncodeText(bytes, L::WeightOz, WeightOz);
}

// Price, stock and weight stay text; nothing here parses them or checks that they are numbers.
ProductRecord ProductRecord::Decode(const char* bytes) {
    ProductRecord r;
    r.SupplierName = DecodeText(bytes, L::SupplierName);
    r.SupplierStreet = DecodeText(bytes, L::SupplierStreet);
    r.SupplierCity = DecodeText(bytes, L::SupplierCity);
    r.SupplierState = DecodeText(bytes, L::SupplierState);
    r.SupplierZip = DecodeText(bytes, L::SupplierZip);
    r.SupplierPhone = DecodeText(bytes, L::SupplierPhone);
    r.Product = DecodeText(bytes, L::Product);
    r.Price = DecodeText(bytes, L::Price);
    r.Stock = DecodeText(bytes, L::Stock);
    r.WeightOz = DecodeText(bytes, L::WeightOz);
    return r;
}

}  // namespace store
