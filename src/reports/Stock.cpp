#include "Stock.h"

#include "desk/HeadedGrid.h"
#include "forms/Declare.h"

namespace reports {

using namespace forms;

TStockForm::TStockForm(desk::Windows& windows) : Form("StockForm", "Inventory Report", 478, 350), W(windows) {
    RemoveMinMaxBoxes();
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Products Inventory", {8, 8, 462, 232});
    Inventory = desk::AddHeadedGrid(*this, GroupBox2, "Inventory", 4, 108, 11, ScrollBars::Vertical, {8, 18, 446, 206});
    GroupBox3 = AddCaptioned<GroupBox>(*this, this, "GroupBox3", "Inventory Totals/Options", {8, 246, 462, 96});
    Totals = desk::AddHeadedGrid(*this, GroupBox3, "Totals", 1, 108, 2, ScrollBars::None, {8, 18, 114, 42});
}

}  // namespace reports
