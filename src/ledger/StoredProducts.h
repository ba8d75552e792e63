#pragma once
// The records of Inventory.dat that a report looks up, found in one pass
// instead of reading the file again from its start for each name. The file
// is read in blocks and only the first record of each name asked for is
// kept, so memory follows the names listed, not the file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "store/ProductRecord.h"

namespace ledger {

class StoredProducts {
public:
    // Reads the file until every name has its record, or to its last whole
    // record. "File not found" when the file is missing.
    StoredProducts(const std::string& path, const std::vector<std::string>& names);

    // Whole records in the file.
    int Count() const { return count_; }
    bool EndsInPartRecord() const { return partRecord_; }

    struct Found {
        int Position = 0;  // 1-based; 0 when no record has the name
        const char* Stored = nullptr;
    };
    // The first record of a name asked for.
    Found Find(const std::string& name) const;
    // The stored bytes of the last whole record; null when there is none.
    const char* Last() const { return count_ > 0 ? last_.data() : nullptr; }

private:
    using Record = std::array<char, store::ProductRecord::Size>;
    struct Entry {
        int Position = 0;
        Record Stored{};
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Keeps the record when it is the first of a name asked for.
    void Keep(const char* stored, int position);

    int count_ = 0;
    bool partRecord_ = false;
    Record last_{};
    // By the stored bytes of each name asked for that a field can hold.
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    std::size_t unfound_ = 0;
};

}  // namespace ledger
