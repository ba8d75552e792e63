/*
 * Remembers the product name of each inventory record in file order, so that a product's positions
 * can be found without reading the whole file. Names are packed into names_ as they are learnt,
 * and the hash index over them catches up only when a lookup needs it. Positions count from 1,
 * leaving 0 for none. StartAgain has to come before Learn, which ignores names while nothing is
 * known. Positions compares what it finds with the file and falls back on a full scan when they
 * disagree.
 */
#include "ProductPlaces.h"

#include <algorithm>
#include <cstring>

#include "store/RecordReader.h"

namespace ledger {

namespace {
std::string_view StoredName(const char* stored) { return store::StoredBytes(stored, store::product_layout::Product); }
}  // namespace

void ProductPlaces::Forget() {
    // StartAgain sets known_, so it is cleared afterwards.
    StartAgain();
    known_ = false;
}

void ProductPlaces::StartAgain(int expected) {
    known_ = true;
    names_.clear();
    next_.clear();
    last_.clear();
    // A negative number would turn into a huge size in the cast, so it counts as 0.
    const auto records = static_cast<std::size_t>(std::max(expected, 0));
    names_.reserve(records * kNameBytes);
    next_.reserve(records);
    last_.reserve(records);
    // Makes the slots large enough beforehand: 100 expected names get 256 slots, which take up to
    // 128 names before the index is rebuilt.
    Reindex(records);
}

void ProductPlaces::Learn(std::string_view storedName) {
    if (!known_) return;
    // A longer name is cut to the field's capacity, which keeps the copy within the buffer.
    const std::size_t length = std::min(storedName.size(), store::product_layout::Product.Capacity);
    // One append a name: a listing learns every name of the file.
    char bytes[kNameBytes] = {};
    // Each entry is a length byte, the name and zeros up to a fixed size, so NameAt finds a
    // position by multiplying.
    bytes[0] = static_cast<char>(length);
    std::memcpy(bytes + 1, storedName.data(), length);
    names_.append(bytes, kNameBytes);
}

// Only the position right after the last known one fits: with 5 names known, 6 is learnt and any
// other number drops them all.
void ProductPlaces::Appended(std::string_view storedName, int position) {
    if (known_ && position == Count() + 1)
        Learn(storedName);
    else
        Forget();
}

// Drops every record of the name and closes the gaps: without the second of four names, positions
// 3 and 4 become 2 and 3. The old links and slots no longer hold then, so the index is built anew.
void ProductPlaces::Remove(std::string_view storedName) {
    if (!known_) return;
    std::string kept;
    for (int position = 1; position <= Count(); ++position)
        if (NameAt(position) != storedName)
            kept.append(names_, static_cast<std::size_t>(position - 1) * kNameBytes, kNameBytes);
    names_ = std::move(kept);
    const std::size_t count = names_.size() / kNameBytes;
    next_.assign(count, 0);
    last_.assign(count, 0);
    Reindex(count);
}

// 0 means either that the name is absent or that nothing is known. Unlike Positions, this does not
// compare the answer with the file.
int ProductPlaces::KnownFirst(std::string_view storedName) {
    if (!known_) return 0;
    IndexLearnt();
    return SlotOf(storedName).Value;
}

std::vector<int> ProductPlaces::Positions(std::string_view storedName, ProductFile& file,
                                          const ProductChanges* pending) {
    // A different number of records means the remembered positions cannot be relied on, so the
    // file is scanned.
    if (known_ && Count() == file.Count()) {
        IndexLearnt();
        std::vector<int> found;
        char bytes[store::ProductRecord::Size];
        bool held = true;
        for (int position = SlotOf(storedName).Value; position != 0 && held;
             position = next_[static_cast<std::size_t>(position - 1)]) {
            // Each position is read back, pending changes included. One mismatch ends the walk,
            // and the positions found so far are dropped for a scan.
            held = StoredName(store::StoredWith(pending, file, position, bytes)) == storedName;
            found.push_back(position);
        }
        if (held) return found;
        Forget();
    }
    return Scan(storedName, file, pending);
}

std::string_view ProductPlaces::NameAt(int position) const {
    const char* at = names_.data() + static_cast<std::size_t>(position - 1) * kNameBytes;
    // Read as unsigned, so that a length above 127 does not turn negative.
    return {at + 1, static_cast<unsigned char>(at[0])};
}

NameSlots::Slot& ProductPlaces::SlotOf(std::string_view name, std::uint32_t hash) {
    return slots_.Find(name, hash, [this](int position) { return NameAt(position); });
}

// A name's positions are chained from its first, which keeps its last.
void ProductPlaces::Index(int position, std::uint32_t hash) {
    NameSlots::Slot& slot = SlotOf(NameAt(position), hash);
    // A reference into the slot: once a new name is placed it already reads as this position, so
    // the last line records the position as its own last.
    std::int32_t& first = slot.Value;
    if (first == 0) {
        slot = {position, hash};
    } else {
        // For a name at 2, 5 and 9 the slot holds 2. Adding 9 finds 5 in last_[1], sets next_[4]
        // to 9, and last_[1] then becomes 9.
        next_[static_cast<std::size_t>(last_[static_cast<std::size_t>(first - 1)] - 1)] = position;
    }
    last_[static_cast<std::size_t>(first - 1)] = position;
}

void ProductPlaces::IndexLearnt() {
    if (indexed_ == Count()) return;
    const auto count = static_cast<std::size_t>(Count());
    // Both must cover every position before Index writes to them.
    next_.resize(count, 0);
    last_.resize(count, 0);
    if (!slots_.HasRoomFor(count)) {
        // Reindex calls back into this method, but only once, since by then the slots have room.
        Reindex(count);
        return;
    }
    std::vector<std::uint32_t> hashes;
    hashes.reserve(static_cast<std::size_t>(Count() - indexed_));
    for (int position = indexed_ + 1; position <= Count(); ++position)
        hashes.push_back(NameSlots::HashOf(NameAt(position)));
    for (std::size_t k = 0; k < hashes.size(); ++k) {
        slots_.FetchAhead(hashes, k);
        Index(indexed_ + 1 + static_cast<int>(k), hashes[k]);
    }
    indexed_ = Count();
}

void ProductPlaces::Reindex(std::size_t records) {
    slots_.Reset(std::max(records, static_cast<std::size_t>(Count())));
    // Index does not write the link of a name's last position, so an old link left there would
    // lead the walk astray.
    std::fill(next_.begin(), next_.end(), 0);
    indexed_ = 0;
    IndexLearnt();
}

// Every whole record read, as the file will hold it; the part of one at the
// end, if any, is never reached.
std::vector<int> ProductPlaces::Scan(std::string_view storedName, ProductFile& file,
                                     const ProductChanges* pending) const {
    std::vector<int> found;
    const int count = file.Count();
    // The reader takes records from where the file stands, so positions match only from the start.
    file.File().Seek(0);
    store::RecordReader reader(file.File(), store::ProductRecord::Size);
    for (int position = 1; position <= count; ++position) {
        const char* stored = reader.Next();
        if (!stored) break;
        // The record is read even when a pending change replaces it, which keeps the reader in
        // step with the position.
        if (const char* changed = pending ? pending->Changed(position) : nullptr) stored = changed;
        if (StoredName(stored) == storedName) found.push_back(position);
    }
    return found;
}

}  // namespace ledger
