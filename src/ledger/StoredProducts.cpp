/*
 * Finds the first stored record of each listed name in a single forward read, all of it done by
 * the constructor. Names become stored-byte keys, equal names sharing one, and a hash index leads
 * from a key to its place in the parallel arrays of positions and records. Each block is then
 * hashed and looked up against that index until no key is left unfound. Afterwards a lookup is two
 * array reads, with no file access.
 */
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
// A key's row is a second miss behind its slot: it is fetched half as far
// ahead as the slot.
constexpr std::size_t kRowAhead = NameSlots::kAhead / 2;
}  // namespace

StoredProducts::StoredProducts(const std::string& path, const std::vector<std::string>& names) : last_(kRecordSize) {
    slots_.Reset(names.size());
    std::vector<std::string_view> keys(names.size());
    std::vector<bool> held(names.size());
    std::vector<std::uint32_t> hashes(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        held[i] = StoredKeyOf(names[i], keys[i]);
        hashes[i] = NameSlots::HashOf(keys[i]);
    }
    keyOfName_.reserve(names.size());
    // All hashes are ready before the first insertion, because the prefetch looks at entries
    // beyond the current one.
    for (std::size_t i = 0; i < names.size(); ++i) {
        slots_.FetchAhead(hashes, i);
        keyOfName_.push_back(held[i] ? AddKey(keys[i], hashes[i]) : -1);
    }
    positions_.assign(keys_.size(), 0);
    records_.resize(keys_.size() * kRecordSize);
    unfound_ = keys_.size();

    platform::File file(path, platform::OpenMode::Read);
    const std::int64_t size = file.Size();
    // A file of two and a half records counts 2 and sets the part-record flag.
    count_ = static_cast<int>(size / static_cast<std::int64_t>(kRecordSize));
    partRecord_ = size % static_cast<std::int64_t>(kRecordSize) != 0;
    // Only whole records are read: the part record at the end is the
    // caller's to meet, at the product that runs into it.
    std::vector<char> block(kBlockRecords * kRecordSize);
    int position = 0;
    // KeepAll advances the position, and stops inside a block once the last key is found. With no
    // usable names the loop reads nothing.
    while (position < count_ && unfound_ > 0) {
        const int records = std::min<int>(count_ - position, static_cast<int>(kBlockRecords));
        file.ReadExact(block.data(), static_cast<std::size_t>(records) * kRecordSize);
        KeepAll(block.data(), records, position);
        if (position == count_) std::memcpy(last_.data(), block.data() + (records - 1) * kRecordSize, kRecordSize);
    }
    // The scan stopped early, so the last whole record may not have been in the block. It is
    // fetched by its own seek, as callers can ask for it either way.
    if (position < count_) {
        file.Seek(static_cast<std::int64_t>(count_ - 1) * static_cast<std::int64_t>(kRecordSize));
        file.ReadExact(last_.data(), kRecordSize);
    }
    file.Close();
}

StoredProducts::Found StoredProducts::Find(std::size_t nameIndex) const {
    const std::int32_t index = keyOfName_[nameIndex];
    if (index < 0 || positions_[static_cast<std::size_t>(index)] == 0) return {};
    // The pointer leads into this object's own buffer, so it is good only while the object lives.
    return {positions_[static_cast<std::size_t>(index)],
            records_.data() + static_cast<std::size_t>(index) * kRecordSize};
}

bool StoredProducts::StoredKeyOf(const std::string& name, std::string_view& key) {
    if (platform::IsAscii(name)) {
        key = name;
        return true;
    }
    auto bytes = store::ExactBytes(name);
    if (!bytes) return false;
    // The key is a view of the converted string. A deque keeps its elements in place when it grows
    // at the end; a vector would move them and leave earlier keys dangling.
    key = converted_.emplace_back(std::move(*bytes));
    return true;
}

NameSlots::Slot& StoredProducts::SlotOf(std::string_view key, std::uint32_t hash) {
    return slots_.Find(key, hash, [this](int value) { return keys_[static_cast<std::size_t>(value - 1)]; });
}

std::int32_t StoredProducts::AddKey(std::string_view key, std::uint32_t hash) {
    NameSlots::Slot& slot = SlotOf(key, hash);
    if (slot.Value == 0) {  // a name listed twice has one record
        keys_.push_back(key);
        // The key is pushed first, so the new size is its index + 1. Zero stays free to mean an
        // empty slot.
        slot = {static_cast<std::int32_t>(keys_.size()), hash};
    }
    return slot.Value - 1;
}

void StoredProducts::KeepAll(const char* block, int records, int& position) {
    auto nameAt = [block](int i) {
        return store::StoredBytes(block + static_cast<std::size_t>(i) * kRecordSize, store::product_layout::Product);
    };
    std::vector<std::uint32_t> hashes(static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i) hashes[static_cast<std::size_t>(i)] = NameSlots::HashOf(nameAt(i));
    for (int i = 0; i < records && unfound_ > 0; ++i) {
        const auto k = static_cast<std::size_t>(i);
        slots_.FetchAhead(hashes, k);
        if (k + kRowAhead < hashes.size()) {
            // Only the starting slot is looked at, and it may belong to another key. That costs a
            // useless prefetch at worst, since Keep does the real lookup.
            const NameSlots::Slot& soon = slots_.Start(hashes[k + kRowAhead]);
            if (soon.Value != 0) {
                const auto index = static_cast<std::size_t>(soon.Value - 1);
                __builtin_prefetch(&positions_[index]);
                __builtin_prefetch(records_.data() + index * kRecordSize, 1);
            }
        }
        // The position is raised before the call, so the file's first record is number 1 and 0 can
        // mean not found.
        Keep(block + k * kRecordSize, ++position, hashes[k]);
    }
}

void StoredProducts::Keep(const char* stored, int position, std::uint32_t hash) {
    const std::int32_t index = SlotOf(store::StoredBytes(stored, store::product_layout::Product), hash).Value - 1;
    // An unlisted name gives a free slot and so index -1. A nonzero position means an earlier
    // record already won, and counting it again would end the scan too soon.
    if (index < 0 || positions_[static_cast<std::size_t>(index)] != 0) return;
    positions_[static_cast<std::size_t>(index)] = position;
    std::memcpy(records_.data() + static_cast<std::size_t>(index) * kRecordSize, stored, kRecordSize);
    --unfound_;
}

}  // namespace ledger
