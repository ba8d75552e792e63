/*
 * Turns the option checked in the settings window and the desk's boxes into a key, then tests
 * stored invoice records against it. Selected reads the boxes once and keeps the text as stored
 * bytes, so Matches touches no control and later edits to the boxes leave an existing key as it
 * was.
 */
#include "SearchKey.h"

#include "Main.h"
#include "settings/Options.h"
#include "store/TextField.h"

namespace desk {

namespace L = store::invoice_layout;

SearchKey SearchKey::Selected(Windows& windows) {
    const TMainForm& main = *windows.MainForm;
    const settings::TOptionsForm& options = *windows.OptionsForm;
    SearchKey key;
    std::string deskText;
    // The first checked option wins; with none checked the key keeps Mode::None.
    if (options.FullName->Checked()) {
        key.mode_ = Mode::FullName;
        deskText = main.FirstName->Text() + main.LastName->Text();
        key.modeText_ = "First & Last Name";
    } else if (options.FirstName->Checked()) {
        key.mode_ = Mode::FirstName;
        deskText = main.FirstName->Text();
        key.modeText_ = "First Name";
    } else if (options.LastName->Checked()) {
        key.mode_ = Mode::LastName;
        deskText = main.LastName->Text();
        key.modeText_ = "Last Name";
    } else if (options.SearchDate->Checked()) {
        key.mode_ = Mode::Date;
        deskText = main.TodaysDate->Text();
        key.modeText_ = "Date " + main.TodaysDate->Text();
    } else if (options.PhoneNumber->Checked()) {
        key.mode_ = Mode::Phone;
        deskText = main.Phone->Text();
        key.modeText_ = "Phone Number";
    } else if (options.Invoice->Checked()) {
        key.mode_ = Mode::Every;
        // deskText stays empty here, which does no harm because Matches answers Every before it
        // looks at key_.
        key.modeText_ = "All Invoices";
    }
    // Without bytes reachable_ stays false. That flag keeps an unreachable text apart from an
    // empty one, whose empty key_ matches records with a blank field.
    if (auto bytes = store::ExactBytes(deskText)) {
        key.reachable_ = true;
        key.key_ = std::move(*bytes);
    }
    return key;
}

bool SearchKey::Matches(const char* stored) const {
    switch (mode_) {
    case Mode::None: return false;
    case Mode::Every: return true;
    case Mode::FullName: {
        // The two names run together, as the desk's two boxes do.
        const std::string_view first = store::StoredBytes(stored, L::FirstName);
        const std::string_view last = store::StoredBytes(stored, L::LastName);
        // The sizes are compared first, so neither substr can start past the end of key_, which
        // would throw. Key "AnnLee" against "Ann" and "Lee": 6 = 3 + 3, then both parts are equal.
        return reachable_ && key_.size() == first.size() + last.size() &&
               std::string_view(key_).substr(0, first.size()) == first &&
               std::string_view(key_).substr(first.size()) == last;
    }
    case Mode::FirstName: return reachable_ && store::StoredBytes(stored, L::FirstName) == key_;
    case Mode::LastName: return reachable_ && store::StoredBytes(stored, L::LastName) == key_;
    case Mode::Date: return reachable_ && store::StoredBytes(stored, L::Date) == key_;
    case Mode::Phone: return reachable_ && store::StoredBytes(stored, L::Phone) == key_;
    }
    return false;
}

}  // namespace desk
