#pragma once
// The numeric product fields checked as a move reads them, so that a product
// is never stored with a price, stock or weight that every later move of it
// would fail on.
#include <optional>
#include <string>

namespace ledger {

// The refusal naming the first field a move could not read, or none. An
// empty field is stored as typed, as it always was.
std::optional<std::string> ProductFieldsRefusal(const std::string& price, const std::string& stock,
                                                const std::string& weightOz);

}  // namespace ledger
