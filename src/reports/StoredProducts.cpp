/*
 * Reads a whole product file into memory and indexes its records by the stored bytes of the
 * product name, so that a lookup needs no further reading. Positions count from 1, which leaves 0
 * free to mean not found.
 */
#include "StoredProducts.h"

#include "platform/File.h"
#include "store/TextField.h"

namespace reports {

StoredProducts::StoredProducts(const std::string& path) : bytes_(platform::ReadWholeFile(path)) {
    constexpr std::size_t size = store::ProductRecord::Size;
    count_ = static_cast<int>(bytes_.size() / size);
    // Bytes left over after the last whole record are noted here but not indexed.
    partRecord_ = bytes_.size() % size != 0;
    first_.reserve(static_cast<std::size_t>(count_));
    for (int position = 1; position <= count_; ++position) {
        // try_emplace keeps the entry already there, so of two records with one name the earlier
        // position is found.
        first_.try_emplace(std::string(store::StoredBytes(Stored(position), store::product_layout::Product)), position);
    }
}

int StoredProducts::Find(const std::string& name) const {
    // A name that no stored field reads back as is in no record.
    const auto bytes = store::ExactBytes(name);
    if (!bytes) return 0;
    const auto found = first_.find(*bytes);
    return found == first_.end() ? 0 : found->second;
}

}  // namespace reports
