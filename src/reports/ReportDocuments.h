#pragma once
// The two report documents, laid out in the editor window from the grids of
// the report windows and the owner's details of the settings window. Cells are
// copied as they stand; nothing is formatted here.
#include "desk/Windows.h"

namespace reports {

// Empties the editor and writes the sales report document.
void LayoutSalesReport(desk::Windows& windows);
// Empties the editor and writes the inventory report document.
void LayoutInventoryReport(desk::Windows& windows);

}  // namespace reports
