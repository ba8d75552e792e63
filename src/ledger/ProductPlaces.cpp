#include "ProductPlaces.h"

#include <algorithm>
#include <functional>

#include "store/RecordReader.h"

namespace ledger {

namespace {
std::string_view StoredName(const char* stored) { return store::StoredBytes(stored, store::product_layout::Product); }
}  // namespace

void ProductPlaces::Forget() {
    StartAgain();
    known_ = false;
}

void ProductPlaces::StartAgain() {
    known_ = true;
    names_.clear();
    next_.clear();
    last_.clear();
    slots_.assign(16, 0);
}

void ProductPlaces::Learn(std::string_view storedName) {
    if (!known_) return;
    const std::size_t length = std::min(storedName.size(), store::product_layout::Product.Capacity);
    names_ += static_cast<char>(length);
    names_.append(storedName.data(), length);
    names_.append(kNameBytes - 1 - length, '\0');
    next_.push_back(0);
    last_.push_back(0);
    if (2 * next_.size() > slots_.size())
        Reindex();
    else
        Index(Count());
}

void ProductPlaces::Appended(std::string_view storedName, int position) {
    if (known_ && position == Count() + 1)
        Learn(storedName);
    else
        Forget();
}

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
    Reindex();
}

int ProductPlaces::KnownFirst(std::string_view storedName) const { return known_ ? slots_[SlotOf(storedName)] : 0; }

std::vector<int> ProductPlaces::Positions(std::string_view storedName, ProductFile& file,
                                          const ProductChanges* pending) {
    if (known_ && Count() == file.Count()) {
        std::vector<int> found;
        char bytes[store::ProductRecord::Size];
        bool held = true;
        for (int position = slots_[SlotOf(storedName)]; position != 0 && held;
             position = next_[static_cast<std::size_t>(position - 1)]) {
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
    return {at + 1, static_cast<unsigned char>(at[0])};
}

std::size_t ProductPlaces::SlotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(name)&mask;; slot = (slot + 1) & mask)
        if (slots_[slot] == 0 || NameAt(slots_[slot]) == name) return slot;
}

// A name's positions are chained from its first, which keeps its last.
void ProductPlaces::Index(int position) {
    std::int32_t& first = slots_[SlotOf(NameAt(position))];
    if (first == 0) {
        first = position;
    } else {
        next_[static_cast<std::size_t>(last_[static_cast<std::size_t>(first - 1)] - 1)] = position;
    }
    last_[static_cast<std::size_t>(first - 1)] = position;
}

void ProductPlaces::Reindex() {
    std::size_t slots = 16;
    while (slots < 2 * next_.size()) slots *= 2;
    slots_.assign(slots, 0);
    std::fill(next_.begin(), next_.end(), 0);
    for (int position = 1; position <= Count(); ++position) Index(position);
}

// Every whole record read, as the file will hold it; the part of one at the
// end, if any, is never reached.
std::vector<int> ProductPlaces::Scan(std::string_view storedName, ProductFile& file,
                                     const ProductChanges* pending) const {
    std::vector<int> found;
    const int count = file.Count();
    file.File().Seek(0);
    store::RecordReader reader(file.File(), store::ProductRecord::Size);
    for (int position = 1; position <= count; ++position) {
        const char* stored = reader.Next();
        if (!stored) break;
        if (const char* changed = pending ? pending->Changed(position) : nullptr) stored = changed;
        if (StoredName(stored) == storedName) found.push_back(position);
    }
    return found;
}

}  // namespace ledger
