#include "StoredProducts.h"

#include <functional>

#include "platform/Ansi.h"
#include "platform/File.h"
#include "store/TextField.h"

namespace ledger {

StoredProducts::StoredProducts(const std::string& path) : bytes_(platform::ReadWholeFile(path)) {
    constexpr std::size_t size = store::ProductRecord::Size;
    count_ = static_cast<int>(bytes_.size() / size);
    partRecord_ = bytes_.size() % size != 0;
    std::size_t slots = 16;
    while (slots < 2 * static_cast<std::size_t>(count_)) slots *= 2;
    slots_.assign(slots, 0);
    for (int position = 1; position <= count_; ++position) {
        std::int32_t& slot = slots_[SlotOf(NameAt(position))];
        if (slot == 0) slot = position;  // a later record of the same name is never the one found
    }
}

int StoredProducts::Find(const std::string& name) const {
    if (platform::IsAscii(name)) return slots_[SlotOf(name)];
    // A name that no stored field reads back as is in no record.
    const auto bytes = store::ExactBytes(name);
    return bytes ? slots_[SlotOf(*bytes)] : 0;
}

std::string_view StoredProducts::NameAt(int position) const {
    return store::StoredBytes(Stored(position), store::product_layout::Product);
}

std::size_t StoredProducts::SlotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(name) & mask;; slot = (slot + 1) & mask)
        if (slots_[slot] == 0 || NameAt(slots_[slot]) == name) return slot;
}

}  // namespace ledger
