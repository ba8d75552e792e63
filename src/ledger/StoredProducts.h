#pragma once
// The records of Inventory.dat that a report looks up, found in one pass
// instead of reading the file again from its start for each name. The file
// is read in blocks and only the first record of each name asked for is
// kept, so memory follows the names listed, not the file.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "NameSlots.h"
#include "store/ProductRecord.h"

namespace ledger {

class StoredProducts {
public:
    // Reads the file until every name has its record, or to its last whole
    // record. "File not found" when the file is missing. The names must
    // outlive the object.
    StoredProducts(const std::string& path, const std::vector<std::string>& names);

    // Whole records in the file.
    int Count() const { return count_; }
    bool EndsInPartRecord() const { return partRecord_; }

    struct Found {
        int Position = 0;  // 1-based; 0 when no record has the name
        const char* Stored = nullptr;
    };
    // The first record of the name asked for at that index.
    Found Find(std::size_t nameIndex) const;
    // The stored bytes of the last whole record; null when there is none.
    const char* Last() const { return count_ > 0 ? last_.data() : nullptr; }

private:
    // The bytes a stored name has when it reads back as the text; false when
    // no field can hold it (a character without a byte in the code page).
    bool StoredKeyOf(const std::string& name, std::string_view& key);
    // The index holds each key's index + 1.
    NameSlots::Slot& SlotOf(std::string_view key, std::uint32_t hash);
    // The index of the key, added when new.
    std::int32_t AddKey(std::string_view key, std::uint32_t hash);
    // Reads a block's records, keeping the first of each name asked for.
    void KeepAll(const char* block, int records, int& position);
    void Keep(const char* stored, int position, std::uint32_t hash);

    int count_ = 0;
    bool partRecord_ = false;
    std::vector<char> last_;
    std::vector<std::string_view> keys_;  // into the names, or into converted_
    std::deque<std::string> converted_;
    std::vector<std::int32_t> keyOfName_;  // per name asked for; -1 for one no field holds
    NameSlots slots_;
    std::vector<std::int32_t> positions_;  // per key; 0 until its record is read
    std::vector<char> records_;            // per key, its first record
    std::size_t unfound_ = 0;
};

}  // namespace ledger
