// Any bytes decode as a record without reading outside it, and what a
// record decodes to encodes and decodes again to the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/InvoiceRecord.h"
#include "store/OptionsRecord.h"
#include "store/ProductRecord.h"

namespace {
template <class Record>
void RoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size < Record::Size) return;
    // A buffer of exactly the record's size, so AddressSanitizer sees a read past it.
    char* stored = new char[Record::Size];
    std::memcpy(stored, data, Record::Size);
    const Record once = Record::Decode(stored);
    char bytes[Record::Size];
    once.Encode(bytes);
    const Record twice = Record::Decode(bytes);
    char again[Record::Size];
    twice.Encode(again);
    if (std::memcmp(bytes, again, Record::Size) != 0) std::abort();
    delete[] stored;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoundTrip<store::ProductRecord>(data, size);
    RoundTrip<store::InvoiceRecord>(data, size);
    RoundTrip<store::OptionsRecord>(data, size);
    return 0;
}
