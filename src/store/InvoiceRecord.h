#pragma once
// One saved sale of Invoice.dat: 1548 bytes. The 25 lines are stored column
// by column: all products, then all quantities, prices and amounts.
#include <array>
#include <string>

#include "TextField.h"

namespace store {

constexpr int MaxInvoiceLines = 25;

namespace invoice_layout {
constexpr FieldSpec FirstName{0, 20};
constexpr FieldSpec LastName{21, 20};
constexpr FieldSpec Street{42, 40};
constexpr FieldSpec City{83, 24};
constexpr FieldSpec State{108, 2};
constexpr FieldSpec Zip{111, 10};
constexpr FieldSpec Date{122, 8};
constexpr FieldSpec Phone{131, 12};
// Entry k (1 to 25) of a line column.
constexpr FieldSpec LineProduct(int k) { return {144 + 21 * std::size_t(k - 1), 20}; }
constexpr FieldSpec LineQuantity(int k) { return {669 + 5 * std::size_t(k - 1), 4}; }
constexpr FieldSpec LinePrice(int k) { return {794 + 11 * std::size_t(k - 1), 10}; }
constexpr FieldSpec LineAmount(int k) { return {1069 + 16 * std::size_t(k - 1), 15}; }
constexpr FieldSpec Shipping{1469, 15};
constexpr FieldSpec Tax{1485, 15};
constexpr FieldSpec SubTotal{1501, 15};
constexpr FieldSpec Total{1517, 15};
constexpr FieldSpec Labor{1533, 10};
constexpr std::size_t LineIndex = 1544;
}  // namespace invoice_layout

struct InvoiceRecord {
    static constexpr std::size_t Size = 1548;

    std::string FirstName, LastName, Street, City, State, Zip, Date, Phone;
    // Index 0 is line 1.
    std::array<std::string, MaxInvoiceLines> LineProduct, LineQuantity, LinePrice, LineAmount;
    std::string Shipping, Tax, SubTotal, Total, Labor;
    std::int32_t LineIndex = 0;

    void Encode(char* bytes) const;
    // A stored LineIndex outside 1 to 26 is held to that range.
    static InvoiceRecord Decode(const char* bytes);
    // The stored LineIndex, held as Decode holds it, read in place.
    static std::int32_t StoredLineIndex(const char* bytes);
    bool operator==(const InvoiceRecord&) const = default;
};

static_assert(invoice_layout::FirstName.End() == invoice_layout::LastName.Offset);
static_assert(invoice_layout::Phone.End() == invoice_layout::LineProduct(1).Offset);
static_assert(invoice_layout::LineProduct(25).End() == invoice_layout::LineQuantity(1).Offset);
static_assert(invoice_layout::LineQuantity(25).End() == invoice_layout::LinePrice(1).Offset);
static_assert(invoice_layout::LinePrice(25).End() == invoice_layout::LineAmount(1).Offset);
static_assert(invoice_layout::LineAmount(25).End() == invoice_layout::Shipping.Offset);
static_assert(invoice_layout::Labor.End() == invoice_layout::LineIndex);
static_assert(invoice_layout::LineIndex + 4 == InvoiceRecord::Size);

}  // namespace store
