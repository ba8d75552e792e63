#include "StoredProducts.h"

#include <algorithm>
#include <cstring>

#include "platform/Ansi.h"
#include "platform/File.h"
#include "store/TextField.h"

namespace ledger {

namespace {
constexpr std::size_t kRecordSize = store::ProductRecord::Size;
// About a megabyte of whole records.
constexpr std::size_t kBlockRecords = (1 << 20) / kRecordSize;

// The bytes a stored name has when it reads back as this text; none when no
// field can hold it (a character without a byte in the code page).
std::optional<std::string> StoredKeyOf(const std::string& name) {
    if (platform::IsAscii(name)) return name;
    return store::ExactBytes(name);
}
}  // namespace

StoredProducts::StoredProducts(const std::string& path, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (auto key = StoredKeyOf(name)) entries_.try_emplace(std::move(*key));
    unfound_ = entries_.size();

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

void StoredProducts::Keep(const char* stored, int position) {
    const auto it = entries_.find(store::StoredBytes(stored, store::product_layout::Product));
    if (it == entries_.end() || it->second.Position != 0) return;
    it->second.Position = position;
    std::memcpy(it->second.Stored.data(), stored, kRecordSize);
    --unfound_;
}

StoredProducts::Found StoredProducts::Find(const std::string& name) const {
    const auto key = StoredKeyOf(name);
    if (!key) return {};
    const auto it = entries_.find(*key);
    if (it == entries_.end() || it->second.Position == 0) return {};
    return {it->second.Position, it->second.Stored.data()};
}

}  // namespace ledger
