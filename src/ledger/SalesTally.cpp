#include "SalesTally.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "ReportFile.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "store/InvoiceRecord.h"
#include "store/TextField.h"

namespace ledger {

namespace L = store::invoice_layout;

namespace {

constexpr std::size_t kProductBytes = 1 + 20, kPriceBytes = 1 + 10;
static_assert(kProductBytes + kPriceBytes == 32);
static_assert(L::LineProduct(25).End() + 3 <= store::InvoiceRecord::Size);
static_assert(L::LineProduct(1).Capacity == 20 && L::LinePrice(1).Capacity == 10);

// Texts longer than a stored field get a length byte no field has, so they
// meet no stored line.
void PutText(char* at, std::size_t capacity, std::string_view text) {
    if (text.size() > capacity) {
        at[0] = static_cast<char>(0xFF);
        return;
    }
    at[0] = static_cast<char>(text.size());
    std::memcpy(at + 1, text.data(), text.size());
}

std::string Text(std::string_view stored) { return platform::FromAnsi(std::string(stored)); }

// For each text length, the bytes of a key that the text and its length
// byte take up.
struct KeyMasks {
    std::uint64_t Product[kProductBytes][4]{}, Price[kPriceBytes][4]{};
    constexpr KeyMasks() {
        for (std::size_t length = 0; length < kProductBytes; ++length)
            for (std::size_t b = 0; b <= length; ++b) Product[length][b / 8] |= std::uint64_t{0xFF} << (8 * (b % 8));
        for (std::size_t length = 0; length < kPriceBytes; ++length)
            for (std::size_t b = kProductBytes; b <= kProductBytes + length; ++b)
                Price[length][b / 8] |= std::uint64_t{0xFF} << (8 * (b % 8));
    }
};
constexpr KeyMasks kMasks;

}  // namespace

SalesTally::SalesTally(const forms::StringGrid& grid, int nextRow) {
    slots_.resize(64);
    // The rows already there are found like new ones; of two rows with the
    // same texts the later is the one that sums.
    for (int row = 1; row < nextRow; ++row) {
        Texts texts{grid.Cell(0, row), grid.Cell(1, row), grid.Cell(2, row), grid.Cell(3, row)};
        char bytes[sizeof(Key)] = {};
        PutText(bytes, kProductBytes - 1, platform::ToAnsi(texts.Product));
        PutText(bytes + kProductBytes, kPriceBytes - 1, platform::ToAnsi(texts.Price));
        Key key;
        std::memcpy(key.Words, bytes, sizeof bytes);
        AddRow(key, HashOf(key), std::move(texts));
    }
}

void SalesTally::AddLines(const char* stored, int lines) {
    Key keys[store::MaxInvoiceLines];
    std::uint64_t hashes[store::MaxInvoiceLines];
    // The rows of an invoice's lines are looked for in memory all at once,
    // ahead of the lines being added one by one in their order.
    const std::size_t mask = slots_.size() - 1;
    for (int k = 1; k <= lines; ++k) {
        keys[k - 1] = KeyOf(stored, k);
        hashes[k - 1] = HashOf(keys[k - 1]);
        __builtin_prefetch(&slots_[static_cast<std::size_t>(hashes[k - 1]) & mask]);
    }
    for (int k = 1; k <= lines; ++k) {
        const Slot& first = slots_[static_cast<std::size_t>(hashes[k - 1]) & mask];
        if (first.Row != 0) {
            __builtin_prefetch(&keys_[first.Row - 1]);
            __builtin_prefetch(&sums_[first.Row - 1]);
        }
    }
    for (int k = 1; k <= lines; ++k) AddLine(stored, k, keys[k - 1], hashes[k - 1]);
}

void SalesTally::AddLine(const char* stored, int k, const Key& key, std::uint64_t hash) {
    std::size_t slot = 0;
    const std::string_view quantity = store::StoredBytes(stored, L::LineQuantity(k));
    const std::string_view amount = store::StoredBytes(stored, L::LineAmount(k));
    if (const int row = Lookup(key, hash, slot); row >= 0) {
        Add(row, quantity, amount);
        return;
    }
    // No larger report could be saved or opened again.
    if (sums_.size() >= static_cast<std::size_t>(kMaxReportRows))
        throw platform::Error("The sales report stops here: it would hold more than the " +
                              platform::GroupedDigits(kMaxReportRows) + " product rows of the largest " +
                              kSalesReportFile.Kind + " Quorvane writes.");
    AddRow(key, hash,
           {Text(store::StoredBytes(stored, L::LineProduct(k))), Text(quantity),
            Text(store::StoredBytes(stored, L::LinePrice(k))), Text(amount)});
}

namespace {
std::uint64_t Word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
}  // namespace

// Both fields are read whole, length byte and all, a word at a time; the
// bytes after each text, which are not significant, are masked off.
SalesTally::Key SalesTally::KeyOf(const char* stored, int k) {
    static_assert(std::endian::native == std::endian::little);
    const char* product = stored + L::LineProduct(k).Offset;
    const char* price = stored + L::LinePrice(k).Offset;
    const std::size_t productLength = std::min<std::size_t>(static_cast<unsigned char>(product[0]), kProductBytes - 1);
    const std::size_t priceLength = std::min<std::size_t>(static_cast<unsigned char>(price[0]), kPriceBytes - 1);
    // Key bytes 16 to 20 are the product's last five, 21 to 23 the price's
    // first three. Reading past a field stays inside the record: more
    // fields follow each of them.
    constexpr std::uint64_t kLowFive = 0xFF'FFFF'FFFFull;
    Key key{{Word(product), Word(product + 8), (Word(product + 16) & kLowFive) | (Word(price) << 40), Word(price + 3)}};
    for (int w = 0; w < 4; ++w) key.Words[w] &= kMasks.Product[productLength][w] | kMasks.Price[priceLength][w];
    key.Words[0] = (key.Words[0] & ~std::uint64_t{0xFF}) | productLength;
    key.Words[2] = (key.Words[2] & ~(std::uint64_t{0xFF} << 40)) | (std::uint64_t{priceLength} << 40);
    return key;
}

// The cells are read back as the grid would give them: the first line's
// texts until a second line is added, then the sums as written.
void SalesTally::Add(int row, std::string_view quantity, std::string_view amount) {
    Sums& sums = sums_[static_cast<std::size_t>(row)];
    const Texts& texts = texts_[static_cast<std::size_t>(row)];
    const std::int64_t unitsBefore = sums.UnitsSummed ? sums.Units : platform::StrToInt(texts.Units);
    // Units are whole numbers as stored: a sum beyond them is refused, never wrapped.
    const std::int64_t units = unitsBefore + ledger::ReadStoredInt(quantity);
    if (units > std::numeric_limits<std::int32_t>::max() || units < std::numeric_limits<std::int32_t>::min())
        throw platform::Error("Integer overflow");
    sums.UnitsSummed = true;
    sums.Units = static_cast<std::int32_t>(units);
    const ledger::Amount moneyBefore = sums.MoneySummed ? ledger::ShownAmount(sums.Money) : ledger::ReadAmount(texts.Money);
    sums.Money = ledger::AddAmounts(moneyBefore, ledger::ReadStoredAmount(amount));
    sums.MoneySummed = true;
}

void SalesTally::WriteTo(forms::StringGrid& grid) const {
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        const int gridRow = static_cast<int>(i) + 1;
        const Sums& sums = sums_[i];
        const Texts& texts = texts_[i];
        grid.SetCell(0, gridRow, texts.Product);
        grid.SetCell(1, gridRow, sums.UnitsSummed ? std::to_string(sums.Units) : texts.Units);
        grid.SetCell(2, gridRow, texts.Price);
        grid.SetCell(3, gridRow, sums.MoneySummed ? ledger::AmountText(sums.Money) : texts.Money);
    }
}

// --- the hash table ---

std::uint64_t SalesTally::HashOf(const Key& key) {
    const std::uint64_t* words = key.Words;
    std::uint64_t h = words[0] * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 32) ^ words[1]) * 0xC2B2AE3D27D4EB4Full;
    h = (h ^ (h >> 29) ^ words[2]) * 0x165667B19E3779F9ull;
    h = (h ^ (h >> 32) ^ words[3]) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
}

int SalesTally::Lookup(const Key& key, std::uint64_t hash, std::size_t& slot) const {
    const std::size_t mask = slots_.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot& s = slots_[slot];
        if (s.Row == 0) return -1;
        if (s.Tag == tag && keys_[s.Row - 1] == key) return static_cast<int>(s.Row - 1);
    }
}

// The key finds the new row from now on.
void SalesTally::AddRow(const Key& key, std::uint64_t hash, Texts texts) {
    keys_.push_back(key);
    sums_.emplace_back();
    texts_.push_back(std::move(texts));
    if (keys_.size() * 2 > slots_.size()) {
        Grow();
        return;
    }
    std::size_t slot = 0;
    Lookup(key, hash, slot);
    slots_[slot] = {static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(hash >> 32)};
}

// Twice the slots, every row put in again. A key held by two rows (only rows
// that were in the grid before the scan can share one) finds the later.
void SalesTally::Grow() {
    slots_.assign(slots_.size() * 2, Slot{});
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        const std::uint64_t hash = HashOf(keys_[row]);
        std::size_t slot = 0;
        Lookup(keys_[row], hash, slot);
        slots_[slot] = {static_cast<std::uint32_t>(row + 1), static_cast<std::uint32_t>(hash >> 32)};
    }
}

}  // namespace ledger
