/*
 * Converts the option settings between OptionsRecord and their 164 stored bytes. Text fields go
 * through the shared text helpers, while flags go through two local helpers that reduce them to 0
 * or 1 in both directions. Encode and Decode name the same offsets of options_layout and must be
 * changed together.
 */
#include "OptionsRecord.h"

namespace store {

namespace L = options_layout;

namespace {
// Any nonzero value is stored as 1, so a flag of 5 in memory becomes the byte 1.
void EncodeFlag(char* bytes, std::size_t offset, std::uint8_t flag) { bytes[offset] = flag != 0 ? 1 : 0; }
// Testing against zero rather than copying the byte gives the same answer whether char is signed
// or not: 0xFF reads as 1.
std::uint8_t DecodeFlag(const char* bytes, std::size_t offset) { return bytes[offset] != 0 ? 1 : 0; }
}  // namespace

// The buffer must have room for Size bytes. Each field has its own offset, so the order of these
// calls does not affect the result.
void OptionsRecord::Encode(char* bytes) const {
    EncodeText(bytes, L::OwnerFirstName, OwnerFirstName);
    EncodeText(bytes, L::OwnerLastName, OwnerLastName);
    EncodeText(bytes, L::OwnerStreet, OwnerStreet);
    EncodeText(bytes, L::OwnerCity, OwnerCity);
    EncodeText(bytes, L::OwnerState, OwnerState);
    EncodeText(bytes, L::OwnerZip, OwnerZip);
    EncodeText(bytes, L::OptionsDate, OptionsDate);
    EncodeText(bytes, L::OwnerPhone, OwnerPhone);
    // The ten flags fill the bytes from 154 to 163, directly after the text.
    EncodeFlag(bytes, L::ModeFullName, ModeFullName);
    EncodeFlag(bytes, L::ModeFirstName, ModeFirstName);
    EncodeFlag(bytes, L::ModeLastName, ModeLastName);
    EncodeFlag(bytes, L::ModeDate, ModeDate);
    EncodeFlag(bytes, L::ModePhoneNumber, ModePhoneNumber);
    EncodeFlag(bytes, L::TaxableOn, TaxableOn);
    EncodeFlag(bytes, L::ShippingOn, ShippingOn);
    EncodeFlag(bytes, L::LaborOn, LaborOn);
    EncodeFlag(bytes, L::EmailInvoiceOn, EmailInvoiceOn);
    EncodeFlag(bytes, L::CustomerFolderOn, CustomerFolderOn);
}

// Expects Size readable bytes and does not check for them. Flags come out as 0 or 1 only, so a
// record holding 5 in memory does not compare equal to its own decoded copy.
OptionsRecord OptionsRecord::Decode(const char* bytes) {
    OptionsRecord r;
    r.OwnerFirstName = DecodeText(bytes, L::OwnerFirstName);
    r.OwnerLastName = DecodeText(bytes, L::OwnerLastName);
    r.OwnerStreet = DecodeText(bytes, L::OwnerStreet);
    r.OwnerCity = DecodeText(bytes, L::OwnerCity);
    r.OwnerState = DecodeText(bytes, L::OwnerState);
    r.OwnerZip = DecodeText(bytes, L::OwnerZip);
    r.OptionsDate = DecodeText(bytes, L::OptionsDate);
    r.OwnerPhone = DecodeText(bytes, L::OwnerPhone);
    r.ModeFullName = DecodeFlag(bytes, L::ModeFullName);
    r.ModeFirstName = DecodeFlag(bytes, L::ModeFirstName);
    r.ModeLastName = DecodeFlag(bytes, L::ModeLastName);
    r.ModeDate = DecodeFlag(bytes, L::ModeDate);
    r.ModePhoneNumber = DecodeFlag(bytes, L::ModePhoneNumber);
    r.TaxableOn = DecodeFlag(bytes, L::TaxableOn);
    r.ShippingOn = DecodeFlag(bytes, L::ShippingOn);
    r.LaborOn = DecodeFlag(bytes, L::LaborOn);
    r.EmailInvoiceOn = DecodeFlag(bytes, L::EmailInvoiceOn);
    r.CustomerFolderOn = DecodeFlag(bytes, L::CustomerFolderOn);
    return r;
}

}  // namespace store
