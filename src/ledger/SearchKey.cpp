/*
 * Turns the desk's text into stored bytes once, at construction, so that testing a record is a
 * plain byte comparison against the field the mode selects.
 */
#include "SearchKey.h"

#include "store/InvoiceRecord.h"
#include "store/TextField.h"

namespace ledger {

namespace L = store::invoice_layout;

SearchKey::SearchKey(SearchMode mode, const std::string& deskText, std::string modeText)
    : mode_(mode), modeText_(std::move(modeText)) {
    // Without exact bytes the key stays empty and the flag false. The flag matters: an empty key
    // alone would equal an empty stored field. Every matches regardless of it.
    if (auto bytes = store::ExactBytes(deskText)) {
        reachable_ = true;
        key_ = std::move(*bytes);
    }
}

bool SearchKey::Matches(const char* stored) const {
    switch (mode_) {
    case SearchMode::None: return false;
    case SearchMode::Every: return true;
    case SearchMode::FullName: {
        // The two names run together, as the desk's two boxes do.
        const std::string_view first = store::StoredBytes(stored, L::FirstName);
        const std::string_view last = store::StoredBytes(stored, L::LastName);
        // The size test comes first, so both cuts stay within the key. The key "AnnaLee" matches
        // "Anna" with "Lee", and "Ann" with "aLee" too.
        return reachable_ && key_.size() == first.size() + last.size() &&
               std::string_view(key_).substr(0, first.size()) == first &&
               std::string_view(key_).substr(first.size()) == last;
    }
    case SearchMode::FirstName: return reachable_ && store::StoredBytes(stored, L::FirstName) == key_;
    case SearchMode::LastName: return reachable_ && store::StoredBytes(stored, L::LastName) == key_;
    case SearchMode::Date: return reachable_ && store::StoredBytes(stored, L::Date) == key_;
    case SearchMode::Phone: return reachable_ && store::StoredBytes(stored, L::Phone) == key_;
    }
    return false;
}

}  // namespace ledger
