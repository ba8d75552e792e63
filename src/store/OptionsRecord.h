/*
 * Fixes where each option lies in the stored record and gives the settings their form in memory.
 * The offsets are written out by hand, and the assertions at the end tie them to each other and to
 * Size, so a field that is widened without moving its neighbours does not compile.
 */
#pragma once
// The option settings of Options.dat: one record of 164 bytes, text fields
// and one-byte flags.
#include <cstdint>
#include <string>

#include "TextField.h"

namespace store {

namespace options_layout {
// Offset and text length; a field takes one byte more than its length, so this one ends at 0 + 20
// + 1 = 21, where the next begins.
constexpr FieldSpec OwnerFirstName{0, 20};
constexpr FieldSpec OwnerLastName{21, 20};
constexpr FieldSpec OwnerStreet{42, 40};
constexpr FieldSpec OwnerCity{83, 24};
constexpr FieldSpec OwnerState{108, 2};
constexpr FieldSpec OwnerZip{111, 10};
// From here the layout parts from that of an invoice: the fields before it have the same offsets
// and lengths there, but date and phone are longer here.
constexpr FieldSpec OptionsDate{122, 10};
constexpr FieldSpec OwnerPhone{133, 20};
// One byte each.
constexpr std::size_t ModeFullName = 154;
constexpr std::size_t ModeFirstName = 155;
constexpr std::size_t ModeLastName = 156;
constexpr std::size_t ModeDate = 157;
constexpr std::size_t ModePhoneNumber = 158;
constexpr std::size_t TaxableOn = 159;
constexpr std::size_t ShippingOn = 160;
constexpr std::size_t LaborOn = 161;
constexpr std::size_t EmailInvoiceOn = 162;
constexpr std::size_t CustomerFolderOn = 163;
}  // namespace options_layout

struct OptionsRecord {
    static constexpr std::size_t Size = 164;

    std::string OwnerFirstName, OwnerLastName, OwnerStreet, OwnerCity, OwnerState, OwnerZip, OptionsDate, OwnerPhone;
    // A fresh record has every flag off and every text empty.
    std::uint8_t ModeFullName = 0, ModeFirstName = 0, ModeLastName = 0, ModeDate = 0, ModePhoneNumber = 0;
    std::uint8_t TaxableOn = 0, ShippingOn = 0, LaborOn = 0;
    std::uint8_t EmailInvoiceOn = 0, CustomerFolderOn = 0;

    // Flags are written as 0 or 1.
    void Encode(char* bytes) const;
    // Any nonzero flag byte reads as 1, so every reader of a flag agrees on it.
    static OptionsRecord Decode(const char* bytes);
    // Compares flags by value, so 1 and 2 differ here although both are stored as 1.
    bool operator==(const OptionsRecord&) const = default;
};

// Each text field must begin exactly where the one before it ends, leaving neither gap nor
// overlap.
static_assert(options_layout::OwnerFirstName.End() == options_layout::OwnerLastName.Offset);
static_assert(options_layout::OwnerLastName.End() == options_layout::OwnerStreet.Offset);
static_assert(options_layout::OwnerStreet.End() == options_layout::OwnerCity.Offset);
static_assert(options_layout::OwnerCity.End() == options_layout::OwnerState.Offset);
static_assert(options_layout::OwnerState.End() == options_layout::OwnerZip.Offset);
static_assert(options_layout::OwnerZip.End() == options_layout::OptionsDate.Offset);
static_assert(options_layout::OptionsDate.End() == options_layout::OwnerPhone.Offset);
// The last text field ends at 133 + 20 + 1 = 154, the first flag byte.
static_assert(options_layout::OwnerPhone.End() == options_layout::ModeFullName);
static_assert(options_layout::CustomerFolderOn + 1 == OptionsRecord::Size);
// Pins the number itself: a field added with Size raised to match would pass the check above, yet
// records already stored would no longer fit the layout.
static_assert(OptionsRecord::Size == 164);

}  // namespace store
