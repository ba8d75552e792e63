#pragma once
// Finding a product in the listing by part of its name, as it is typed: the
// listing keeps its entries and their order, only the selection moves.
#include <string>
#include <vector>

namespace ledger {

// The text with its letters in lower case: A to Z and the accented capitals
// of the Windows-1252 set, which a product name can hold, in UTF-8.
std::string FoldCase(const std::string& text);

// The first entry from `from` on, going round to the start, that holds the
// typed text in any case; -1 when none does or nothing is typed.
int FindInListing(const std::vector<std::string>& entries, const std::string& typed, int from);

}  // namespace ledger
