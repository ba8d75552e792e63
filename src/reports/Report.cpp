#include "Report.h"

#include "desk/HeadedGrid.h"
#include "forms/Declare.h"

namespace reports {

using namespace forms;

TReportForm::TReportForm(desk::Windows& windows) : Form("ReportForm", "Invoice Report", 477, 397), W(windows) {
    RemoveMinMaxBoxes();
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Product Sales Report", {8, 8, 461, 232});
    Invoice = desk::AddHeadedGrid(*this, GroupBox2, "Invoice", 4, 108, 11, ScrollBars::Vertical, {8, 18, 445, 206});
    GroupBox3 = AddCaptioned<GroupBox>(*this, this, "GroupBox3", "Total Sales", {8, 246, 461, 92});
    Totals = desk::AddHeadedGrid(*this, GroupBox3, "Totals", 4, 108, 2, ScrollBars::None, {8, 18, 441, 42});
    TotalLabor = desk::AddHeadedGrid(*this, GroupBox3, "TotalLabor", 1, 107, 2, ScrollBars::None, {8, 62, 113, 42});
}

}  // namespace reports
