#pragma once
// Inventory.dat read once into memory, with the position of each product
// name's first record, so a report looks every listed product up in one
// pass instead of reading the file again from its start for each.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/ProductRecord.h"

namespace ledger {

class StoredProducts {
public:
    // "File not found" when the file is missing.
    explicit StoredProducts(const std::string& path);

    // Whole records in the file.
    int Count() const { return count_; }
    bool EndsInPartRecord() const { return partRecord_; }
    // The 1-based position of the first record of that name, or 0.
    int Find(const std::string& name) const;
    // The stored bytes of the record at the 1-based position.
    const char* Stored(int position) const {
        return bytes_.data() + static_cast<std::size_t>(position - 1) * store::ProductRecord::Size;
    }

private:
    std::string_view NameAt(int position) const;
    // Open addressing over the positions, by a hash of the stored name: the
    // first record of each name; 0 marks a free slot.
    std::size_t SlotOf(std::string_view name) const;

    std::string bytes_;
    int count_ = 0;
    bool partRecord_ = false;
    std::vector<std::int32_t> slots_;
};

}  // namespace ledger
