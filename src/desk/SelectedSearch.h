#pragma once
// The search mode chosen in the settings window, with the desk's boxes as
// they stand.
#include "Windows.h"
#include "ledger/SearchKey.h"

namespace desk {

ledger::SearchKey SelectedSearchKey(Windows& windows);

}  // namespace desk
