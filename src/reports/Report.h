#pragma once
// TReportForm, the sales report window: sums the saved sales of the customer
// on the desk (by the search mode of the settings window) per product and
// price, and keeps the result in its grids until the next scan or open.
#include <string>

#include "desk/Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"
#include "ledger/Amount.h"

namespace ledger {
class SalesTally;
}

namespace reports {

class TReportForm : public forms::Form {
public:
    explicit TReportForm(desk::Windows& windows);

    // --- controls ---
    forms::GroupBox* GroupBox2;  // "Product Sales Report"
    forms::StringGrid* Invoice;
    forms::GroupBox* GroupBox3;  // "Total Sales"
    forms::StringGrid* Totals;
    forms::StringGrid* TotalLabor;
    forms::Button *StartReport, *SaveReport, *LoadReport, *CloseReport;
    forms::FileDialog *SaveDialog1, *OpenDialog1;

    // --- the report: product rows are 1 to NextSalesRow - 1 ---
    int NextSalesRow = 0;
    std::string SearchModeText;
    bool InvoiceMatches = false;  // the match result of the invoice last tested
    // The scan's own sums; the desk's totals are never touched.
    ledger::Amount ShippingSum = 0, TaxSum = 0, LaborSum = 0, SubTotalSum = 0, TotalSum = 0;

    // --- handlers ---
    void StartReportClick();
    void SaveReportClick();
    void LoadReportClick();
    void CloseReportClick();
    void GroupBox2DblClick();
    void GroupBox3DblClick();

    // --- operations ---
    void ClearSalesReport();
    void ScanInvoices();

private:
    // Adds a matching invoice's totals to the sums and its lines to the rows.
    void AddInvoice(const char* stored, ledger::SalesTally& tally);
    void SizeSalesGrid();

    desk::Windows& W;
};

}  // namespace reports
