#pragma once
// The search mode chosen in the settings window, with the desk's text it
// looks for, tested on each saved invoice's stored bytes in place: a walk
// through Invoice.dat decodes only the records it stops at.
#include <string>

#include "Windows.h"

namespace desk {

class SearchKey {
public:
    // The selected mode and the desk's boxes as they stand.
    static SearchKey Selected(Windows& windows);

    // False when no mode is selected: no invoice matches.
    bool Any() const { return mode_ != Mode::None; }
    // The stored record matches when its text equals the desk's exactly.
    bool Matches(const char* stored) const;
    // How the sales report names the mode.
    const std::string& ModeText() const { return modeText_; }

private:
    enum class Mode { None, FullName, FirstName, LastName, Date, Phone, Every };
    Mode mode_ = Mode::None;
    // The desk's text in stored bytes; unset when no stored field reads back
    // as that text, so nothing matches.
    bool reachable_ = false;
    std::string key_;
    std::string modeText_;
};

}  // namespace desk
