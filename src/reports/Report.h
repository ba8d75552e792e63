#pragma once
// TReportForm, the sales report window.
#include "desk/Windows.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"

namespace reports {

class TReportForm : public forms::Form {
public:
    explicit TReportForm(desk::Windows& windows);

    forms::GroupBox* GroupBox2;  // "Product Sales Report"
    forms::StringGrid* Invoice;
    forms::GroupBox* GroupBox3;  // "Total Sales"
    forms::StringGrid* Totals;
    forms::StringGrid* TotalLabor;

private:
    desk::Windows& W;
};

}  // namespace reports
