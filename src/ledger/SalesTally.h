#pragma once
// The product rows of the sales report while a scan builds them: one row per
// product name and price text, in order of first sale, found by a hash of
// their stored bytes instead of a search of the grid, and written into the
// grid once. Every row shows what adding the lines one by one into grid
// cells would show.
#include <cstdint>
#include <string>
#include <vector>

#include "Amount.h"
#include "forms/StringGrid.h"

namespace ledger {

class SalesTally {
public:
    // Starts from the product rows 1 to nextRow - 1 of the grid.
    SalesTally(const forms::StringGrid& grid, int nextRow);

    // Adds lines 1 to `lines` of the stored invoice, in order, each to the
    // row of its product and price, or as a new row with its texts as
    // stored. A quantity or an amount that does not convert, or a sum beyond
    // what a row can hold, stops it there: the units cell is written before
    // the money is read. So does a new row beyond kMaxReportRows.
    void AddLines(const char* stored, int lines);

    // The row that the next new product takes.
    int NextRow() const { return 1 + static_cast<int>(sums_.size()); }
    // Writes the rows into the grid's product rows.
    void WriteTo(forms::StringGrid& grid) const;

private:
    // The product's length byte and bytes, then the price's, each padded
    // with zeros to its capacity: 32 bytes, one key per pair of texts, held
    // as four words so that it is masked, hashed and compared a word at a time.
    struct Key {
        std::uint64_t Words[4];
        bool operator==(const Key& other) const {
            return ((Words[0] ^ other.Words[0]) | (Words[1] ^ other.Words[1]) | (Words[2] ^ other.Words[2]) |
                    (Words[3] ^ other.Words[3])) == 0;
        }
    };
    // What the scan changes in a row, kept small and apart from the texts.
    struct Sums {
        bool UnitsSummed = false, MoneySummed = false;  // a second line was added
        std::int32_t Units = 0;
        ledger::Amount Money = 0;
    };
    struct Texts {
        std::string Product, Units, Price, Money;  // the cells as first stored
    };

    void AddLine(const char* stored, int k, const Key& key, std::uint64_t hash);
    static Key KeyOf(const char* stored, int k);
    static std::uint64_t HashOf(const Key& key);
    // The row of the key, or -1; `slot` is where it is or would go.
    int Lookup(const Key& key, std::uint64_t hash, std::size_t& slot) const;
    void AddRow(const Key& key, std::uint64_t hash, Texts texts);
    void Grow();
    void Add(int row, std::string_view quantity, std::string_view amount);

    std::vector<Key> keys_;
    std::vector<Sums> sums_;
    std::vector<Texts> texts_;
    // Open addressing: each slot holds row + 1 (0 when free) and the high
    // bits of the row's hash, so most misses never touch the keys.
    struct Slot {
        std::uint32_t Row = 0, Tag = 0;
    };
    std::vector<Slot> slots_;
};

}  // namespace ledger
