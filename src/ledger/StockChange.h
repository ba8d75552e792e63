#pragma once
// A product's stock after units come back to it or leave it.
#include <cstdint>
#include <string>

namespace ledger {

// The stock text once the change is applied: it must fit the 32-bit count and
// the Stock field of the record, or the record would keep a wrong figure.
std::string ChangedStock(const std::string& product, const std::string& stockText, std::int64_t change);

}  // namespace ledger
