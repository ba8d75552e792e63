#pragma once
// Records to file bytes and back, without the record files under test.
#include <string>
#include <vector>

#include "store/ProductRecord.h"

namespace storetest {

// A product known by its name, with some stock.
inline store::ProductRecord Product(const std::string& name) {
    store::ProductRecord p;
    p.Product = name;
    p.Stock = "7";
    return p;
}

template <class Record>
std::string Bytes(const std::vector<Record>& records) {
    std::string bytes;
    for (const auto& r : records) {
        std::string one(Record::Size, '\0');
        r.Encode(one.data());
        bytes += one;
    }
    return bytes;
}

// The records of a whole file; false when its length is not a whole number of records.
template <class Record>
bool Decode(const std::string& bytes, std::vector<Record>& records) {
    records.clear();
    if (bytes.size() % Record::Size != 0) return false;
    for (std::size_t at = 0; at < bytes.size(); at += Record::Size)
        records.push_back(Record::Decode(bytes.data() + at));
    return true;
}

}  // namespace storetest
