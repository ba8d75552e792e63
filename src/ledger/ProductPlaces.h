#pragma once
// Where each product name lies in Inventory.dat, so that a change of one
// product finds its records without reading the file from its start. It is
// learnt as the listing is filled from the file and kept in step with the
// desk's own changes; each lookup checks it against the file (the count of
// records, and every record found under the name) and reads the whole file
// when they disagree, knowing nothing more until it is learnt again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NameSlots.h"
#include "store/ProductRecord.h"
#include "store/RecordChanges.h"

namespace ledger {

class ProductPlaces {
public:
    using ProductFile = store::RecordFile<store::ProductRecord>;
    using ProductChanges = store::RecordChanges<store::ProductRecord>;

    // Nothing known: every lookup reads the file.
    void Forget();
    // Learning starts again from a file of no records; room is made for the
    // records about to be learnt.
    void StartAgain(int expected = 0);
    // The stored name of the next record. Names learnt are indexed together
    // at the next lookup, which reads ahead in the index as it goes.
    void Learn(std::string_view storedName);
    // A record was appended at the position: learnt when it is the next one
    // known, else nothing is known any more.
    void Appended(std::string_view storedName, int position);
    // The records of the name are gone; those after them move up.
    void Remove(std::string_view storedName);

    bool Known() const { return known_; }
    // Records known.
    int Count() const { return static_cast<int>(names_.size() / kNameBytes); }
    // The position of the first record known under the name, 0 for none.
    int KnownFirst(std::string_view storedName);
    // The 1-based positions of the records stored under the name, in file
    // order, as the file holds them once the pending changes are written.
    std::vector<int> Positions(std::string_view storedName, ProductFile& file, const ProductChanges* pending = nullptr);

private:
    static constexpr std::size_t kNameBytes = 1 + store::product_layout::Product.Capacity;

    std::string_view NameAt(int position) const;
    // The index holds the first position of each name.
    NameSlots::Slot& SlotOf(std::string_view name, std::uint32_t hash);
    NameSlots::Slot& SlotOf(std::string_view name) { return SlotOf(name, NameSlots::HashOf(name)); }
    void Index(int position, std::uint32_t hash);
    // Indexes the names learnt since the last lookup.
    void IndexLearnt();
    // Sizes the index for the records and indexes every name anew.
    void Reindex(std::size_t records);
    std::vector<int> Scan(std::string_view storedName, ProductFile& file, const ProductChanges* pending) const;

    bool known_ = false;
    std::string names_;               // kNameBytes a record: the length, then the name
    // Both sized to the names at the next lookup.
    std::vector<std::int32_t> next_;  // the next position under the same name, 0 for none
    std::vector<std::int32_t> last_;  // at a name's first position: its last
    NameSlots slots_;
    int indexed_ = 0;  // the records whose names are in the index
};

}  // namespace ledger
