/*
 * Builds a ledger search key from the option checked in the settings window and the desk's boxes
 * as they stand at the call. The options are tried in a fixed order and the first checked one
 * decides the mode, the text and the wording.
 */
#include "SelectedSearch.h"

#include "Main.h"
#include "settings/Options.h"

namespace desk {

using ledger::SearchKey;
using ledger::SearchMode;

SearchKey SelectedSearchKey(Windows& windows) {
    const TMainForm& main = *windows.MainForm;
    const settings::TOptionsForm& options = *windows.OptionsForm;
    if (options.FullName->Checked())
        return SearchKey(SearchMode::FullName, main.FirstName->Text() + main.LastName->Text(), "First & Last Name");
    if (options.FirstName->Checked()) return SearchKey(SearchMode::FirstName, main.FirstName->Text(), "First Name");
    if (options.LastName->Checked()) return SearchKey(SearchMode::LastName, main.LastName->Text(), "Last Name");
    if (options.SearchDate->Checked())
        return SearchKey(SearchMode::Date, main.TodaysDate->Text(), "Date " + main.TodaysDate->Text());
    if (options.PhoneNumber->Checked()) return SearchKey(SearchMode::Phone, main.Phone->Text(), "Phone Number");
    // This mode takes no text from the desk.
    if (options.Invoice->Checked()) return SearchKey(SearchMode::Every, "", "All Invoices");
    return SearchKey();
}

}  // namespace desk
