#pragma once
// The option settings of Options.dat: one record of 164 bytes, text fields
// and one-byte flags.
#include <cstdint>
#include <string>

#include "TextField.h"

namespace store {

struct OptionsRecord {
    static constexpr std::size_t Size = 164;

    std::string OwnerFirstName, OwnerLastName, OwnerStreet, OwnerCity, OwnerState, OwnerZip, OptionsDate, OwnerPhone;
    std::uint8_t ModeFullName = 0, ModeFirstName = 0, ModeLastName = 0, ModeDate = 0, ModePhoneNumber = 0;
    std::uint8_t TaxableOn = 0, ShippingOn = 0, LaborOn = 0;
    std::uint8_t EmailInvoiceOn = 0, CustomerFolderOn = 0;

    void Encode(char* bytes) const;
    static OptionsRecord Decode(const char* bytes);
    bool operator==(const OptionsRecord&) const = default;
};

}  // namespace store
