/*
 * Converts an invoice between its strings in memory and its fixed block of bytes. Encode and
 * Decode go through the same offsets of invoice_layout, so a field added to one must be added to
 * the other. The caller supplies a buffer of InvoiceRecord::Size bytes; neither method checks its
 * length.
 */
#include "InvoiceRecord.h"

#include <algorithm>

namespace store {

namespace L = invoice_layout;

void InvoiceRecord::Encode(char* bytes) const {
    EncodeText(bytes, L::FirstName, FirstName);
    EncodeText(bytes, L::LastName, LastName);
    EncodeText(bytes, L::Street, Street);
    EncodeText(bytes, L::City, City);
    EncodeText(bytes, L::State, State);
    EncodeText(bytes, L::Zip, Zip);
    EncodeText(bytes, L::Date, Date);
    EncodeText(bytes, L::Phone, Phone);
    // The layout counts lines from 1 and the arrays from 0, hence k and k - 1. For k = 25 the
    // product goes to 144 + 21 * 24 = 648 from array index 24.
    for (int k = 1; k <= MaxInvoiceLines; ++k) {
        EncodeText(bytes, L::LineProduct(k), LineProduct[k - 1]);
        EncodeText(bytes, L::LineQuantity(k), LineQuantity[k - 1]);
        EncodeText(bytes, L::LinePrice(k), LinePrice[k - 1]);
        EncodeText(bytes, L::LineAmount(k), LineAmount[k - 1]);
    }
    EncodeText(bytes, L::Shipping, Shipping);
    EncodeText(bytes, L::Tax, Tax);
    EncodeText(bytes, L::SubTotal, SubTotal);
    EncodeText(bytes, L::Total, Total);
    EncodeText(bytes, L::Labor, Labor);
    // Written as it stands, without the clamp used on reading: the 0 of a fresh record is stored
    // as 0 and comes back as 1.
    EncodeInt32(bytes, L::LineIndex, LineIndex);
}

InvoiceRecord InvoiceRecord::Decode(const char* bytes) {
    InvoiceRecord r;
    r.FirstName = DecodeText(bytes, L::FirstName);
    r.LastName = DecodeText(bytes, L::LastName);
    r.Street = DecodeText(bytes, L::Street);
    r.City = DecodeText(bytes, L::City);
    r.State = DecodeText(bytes, L::State);
    r.Zip = DecodeText(bytes, L::Zip);
    r.Date = DecodeText(bytes, L::Date);
    r.Phone = DecodeText(bytes, L::Phone);
    for (int k = 1; k <= MaxInvoiceLines; ++k) {
        r.LineProduct[k - 1] = DecodeText(bytes, L::LineProduct(k));
        r.LineQuantity[k - 1] = DecodeText(bytes, L::LineQuantity(k));
        r.LinePrice[k - 1] = DecodeText(bytes, L::LinePrice(k));
        r.LineAmount[k - 1] = DecodeText(bytes, L::LineAmount(k));
    }
    r.Shipping = DecodeText(bytes, L::Shipping);
    r.Tax = DecodeText(bytes, L::Tax);
    r.SubTotal = DecodeText(bytes, L::SubTotal);
    r.Total = DecodeText(bytes, L::Total);
    r.Labor = DecodeText(bytes, L::Labor);
    // Shares the clamp with StoredLineIndex, so a decoded record and a look at the raw bytes give
    // the same number.
    r.LineIndex = StoredLineIndex(bytes);
    return r;
}

// Reads just this one field, sparing the decoding of all the strings. A stored 0 or -3 gives 1,
// and 40 gives 26, one past the last line. std::clamp returns a reference to one of its arguments,
// here temporaries, so the result has to be returned by value.
std::int32_t InvoiceRecord::StoredLineIndex(const char* bytes) {
    return std::clamp<std::int32_t>(DecodeInt32(bytes, L::LineIndex), 1, MaxInvoiceLines + 1);
}

}  // namespace store
