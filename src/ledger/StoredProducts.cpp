#include "StoredProducts.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/Ansi.h"
#include "platform/File.h"
#include "store/TextField.h"

namespace ledger {

namespace {
constexpr std::size_t kRecordSize = store::ProductRecord::Size;
// About a megabyte of whole records.
constexpr std::size_t kBlockRecords = (1 << 20) / kRecordSize;
}  // namespace

StoredProducts::StoredProducts(const std::string& path, const std::vector<std::string>& names)
    : last_(kRecordSize) {
    std::size_t slots = 16;
    while (slots < 2 * names.size()) slots *= 2;
    slots_.assign(slots, 0);
    keyOfName_.reserve(names.size());
    for (const std::string& name : names) {
        std::string_view key;
        keyOfName_.push_back(StoredKeyOf(name, key) ? AddKey(key) : -1);
    }
    positions_.assign(keys_.size(), 0);
    records_.resize(keys_.size() * kRecordSize);
    unfound_ = keys_.size();

    platform::File file(path, platform::OpenMode::Read);
    const std::int64_t size = file.Size();
    count_ = static_cast<int>(size / static_cast<std::int64_t>(kRecordSize));
    partRecord_ = size % static_cast<std::int64_t>(kRecordSize) != 0;
    // Only whole records are read: the part record at the end is the
    // caller's to meet, at the product that runs into it.
    std::vector<char> block(kBlockRecords * kRecordSize);
    int position = 0;
    while (position < count_ && unfound_ > 0) {
        const int records = std::min<int>(count_ - position, static_cast<int>(kBlockRecords));
        file.ReadExact(block.data(), static_cast<std::size_t>(records) * kRecordSize);
        for (int i = 0; i < records && unfound_ > 0; ++i) Keep(block.data() + i * kRecordSize, ++position);
        if (position == count_) std::memcpy(last_.data(), block.data() + (records - 1) * kRecordSize, kRecordSize);
    }
    if (position < count_) {
        file.Seek(static_cast<std::int64_t>(count_ - 1) * static_cast<std::int64_t>(kRecordSize));
        file.ReadExact(last_.data(), kRecordSize);
    }
    file.Close();
}

StoredProducts::Found StoredProducts::Find(std::size_t nameIndex) const {
    const std::int32_t index = keyOfName_[nameIndex];
    if (index < 0 || positions_[static_cast<std::size_t>(index)] == 0) return {};
    return {positions_[static_cast<std::size_t>(index)], records_.data() + static_cast<std::size_t>(index) * kRecordSize};
}

bool StoredProducts::StoredKeyOf(const std::string& name, std::string_view& key) {
    if (platform::IsAscii(name)) {
        key = name;
        return true;
    }
    auto bytes = store::ExactBytes(name);
    if (!bytes) return false;
    key = converted_.emplace_back(std::move(*bytes));
    return true;
}

std::size_t StoredProducts::SlotOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(key) & mask;; slot = (slot + 1) & mask)
        if (slots_[slot] == 0 || keys_[static_cast<std::size_t>(slots_[slot] - 1)] == key) return slot;
}

std::int32_t StoredProducts::AddKey(std::string_view key) {
    std::int32_t& slot = slots_[SlotOf(key)];
    if (slot == 0) {  // a name listed twice has one record
        keys_.push_back(key);
        slot = static_cast<std::int32_t>(keys_.size());
    }
    return slot - 1;
}

void StoredProducts::Keep(const char* stored, int position) {
    const std::int32_t index = slots_[SlotOf(store::StoredBytes(stored, store::product_layout::Product))] - 1;
    if (index < 0 || positions_[static_cast<std::size_t>(index)] != 0) return;
    positions_[static_cast<std::size_t>(index)] = position;
    std::memcpy(records_.data() + static_cast<std::size_t>(index) * kRecordSize, stored, kRecordSize);
    --unfound_;
}

}  // namespace ledger
