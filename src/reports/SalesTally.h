#pragma once
// The product rows of the sales report while a scan builds them: one row per
// product name and price text, in order of first sale, found by a hash of
// their stored bytes instead of a search of the grid, and written into the
// grid once. Every row shows what adding the lines one by one into grid
// cells would show.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desk/Amount.h"
#include "forms/StringGrid.h"

namespace reports {

class SalesTally {
public:
    // Starts from the product rows 1 to nextRow - 1 of the grid.
    SalesTally(const forms::StringGrid& grid, int nextRow);

    // Adds line k (1 to 25) of the stored invoice to the row of its product
    // and price, or starts a row with its texts as stored. A quantity or an
    // amount that does not convert, or a sum beyond what a row can hold,
    // stops it with the row unchanged.
    void AddLine(const char* stored, int k);

    // The row that the next new product takes.
    int NextRow() const { return 1 + static_cast<int>(rows_.size()); }
    // Writes the rows into the grid's product rows.
    void WriteTo(forms::StringGrid& grid) const;

private:
    struct Row {
        std::string Product, Units, Price, Money;  // the cells as first stored
        bool Summed = false;                       // a second line was added
        std::int32_t UnitsSum = 0;
        desk::Amount MoneySum = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    void Add(Row& row, std::string_view quantity, std::string_view amount);

    std::vector<Row> rows_;
    // The product's length, its stored bytes, then the price's: one key per
    // pair of texts.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
    std::string key_;
};

}  // namespace reports
