#pragma once
// TStockForm, the inventory report window.
#include "desk/Windows.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"

namespace reports {

class TStockForm : public forms::Form {
public:
    explicit TStockForm(desk::Windows& windows);

    forms::GroupBox* GroupBox2;  // "Products Inventory"
    forms::StringGrid* Inventory;
    forms::GroupBox* GroupBox3;  // "Inventory Totals/Options"
    forms::StringGrid* Totals;

private:
    desk::Windows& W;
};

}  // namespace reports
