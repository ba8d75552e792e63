#include "SalesTally.h"

#include <limits>

#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "store/InvoiceRecord.h"
#include "store/TextField.h"

namespace reports {

namespace L = store::invoice_layout;

namespace {

void MakeKey(std::string& key, std::string_view product, std::string_view price) {
    key.assign(1, static_cast<char>(product.size()));
    key.append(product);
    key.append(price);
}

std::string Text(std::string_view stored) { return platform::FromAnsi(std::string(stored)); }

}  // namespace

SalesTally::SalesTally(const forms::StringGrid& grid, int nextRow) {
    // The rows already there are found like new ones; of two rows with the
    // same texts the later is the one that sums.
    for (int row = 1; row < nextRow; ++row) {
        Row r{grid.Cell(0, row), grid.Cell(1, row), grid.Cell(2, row), grid.Cell(3, row)};
        MakeKey(key_, platform::ToAnsi(r.Product), platform::ToAnsi(r.Price));
        index_.insert_or_assign(key_, rows_.size());
        rows_.push_back(std::move(r));
    }
}

void SalesTally::AddLine(const char* stored, int k) {
    const std::string_view product = store::StoredBytes(stored, L::LineProduct(k));
    const std::string_view price = store::StoredBytes(stored, L::LinePrice(k));
    const std::string_view quantity = store::StoredBytes(stored, L::LineQuantity(k));
    const std::string_view amount = store::StoredBytes(stored, L::LineAmount(k));
    MakeKey(key_, product, price);
    if (auto found = index_.find(std::string_view(key_)); found != index_.end()) {
        Add(rows_[found->second], quantity, amount);
        return;
    }
    index_.emplace(key_, rows_.size());
    rows_.push_back({Text(product), Text(quantity), Text(price), Text(amount)});
}

// The cells are read back as the grid would give them: the first line's
// texts until a second line is added, then the sums as written.
void SalesTally::Add(Row& row, std::string_view quantity, std::string_view amount) {
    const std::int64_t unitsBefore = row.Summed ? row.UnitsSum : platform::StrToInt(row.Units);
    // Units are whole numbers as stored: a sum beyond them is refused, never wrapped.
    const std::int64_t units = unitsBefore + desk::ReadStoredInt(quantity);
    if (units > std::numeric_limits<std::int32_t>::max() || units < std::numeric_limits<std::int32_t>::min())
        throw platform::Error("Integer overflow");
    const desk::Amount moneyBefore = row.Summed ? desk::ShownAmount(row.MoneySum) : desk::ReadAmount(row.Money);
    const desk::Amount money = desk::AddAmounts(moneyBefore, desk::ReadStoredAmount(amount));
    row.Summed = true;
    row.UnitsSum = static_cast<std::int32_t>(units);
    row.MoneySum = money;
}

void SalesTally::WriteTo(forms::StringGrid& grid) const {
    int gridRow = 1;
    for (const Row& row : rows_) {
        grid.SetCell(0, gridRow, row.Product);
        grid.SetCell(1, gridRow, row.Summed ? std::to_string(row.UnitsSum) : row.Units);
        grid.SetCell(2, gridRow, row.Price);
        grid.SetCell(3, gridRow, row.Summed ? desk::AmountText(row.MoneySum) : row.Money);
        ++gridRow;
    }
}

}  // namespace reports
