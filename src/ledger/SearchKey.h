#pragma once
// A search mode with the desk's text it looks for, tested on each saved
// invoice's stored bytes in place: a walk through Invoice.dat decodes only
// the records it stops at.
#include <string>

namespace ledger {

enum class SearchMode { None, FullName, FirstName, LastName, Date, Phone, Every };

class SearchKey {
public:
    SearchKey() = default;
    // The mode, the desk's text for it and how the sales report names it.
    SearchKey(SearchMode mode, const std::string& deskText, std::string modeText);

    // False when no mode is selected: no invoice matches.
    bool Any() const { return mode_ != SearchMode::None; }
    // The stored record matches when its text equals the desk's exactly.
    bool Matches(const char* stored) const;
    // How the sales report names the mode.
    const std::string& ModeText() const { return modeText_; }

private:
    SearchMode mode_ = SearchMode::None;
    // The desk's text in stored bytes; unset when no stored field reads back
    // as that text, so nothing matches.
    bool reachable_ = false;
    std::string key_;
    std::string modeText_;
};

}  // namespace ledger
