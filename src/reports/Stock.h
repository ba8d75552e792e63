#pragma once
// TStockForm, the inventory report window: values the stock on hand of every
// listed product and keeps the result in its grids until the next scan or open.
#include <string>
#include <vector>

#include "desk/Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"
#include "ledger/Amount.h"

namespace reports {

class TStockForm : public forms::Form {
public:
    explicit TStockForm(desk::Windows& windows);

    // --- controls ---
    forms::GroupBox* GroupBox2;  // "Products Inventory"
    forms::StringGrid* Inventory;
    forms::GroupBox* GroupBox3;  // "Inventory Totals/Options"
    forms::StringGrid* Totals;
    forms::Button *StartReport, *SaveReport, *LoadReport, *CloseReport;
    forms::FileDialog *SaveDialog1, *OpenDialog1;

    // --- the report: product rows are 1 to InventoryRowCount ---
    int InventoryRowCount = 0;
    // The scan's own total; the desk's values are never touched.
    ledger::Amount InventoryTotal = 0;

    // --- handlers ---
    void StartReportClick();
    void SaveReportClick();
    void LoadReportClick();
    void CloseReportClick();
    void GroupBox2DblClick();
    void GroupBox3DblClick();

    // --- operations ---
    void ClearInventoryReport();
    void ScanInventory();

private:
    // Fills a row per listed product from Inventory.dat, read once.
    void ValueListing(const std::vector<std::string>& listing);
    // Fills the row from the product's stored record.
    void ValueProduct(int row, const std::string& product, const char* stored);
    void ShowUnstoredProduct(int row, const std::string& product);
    void SizeInventoryGrid();

    desk::Windows& W;
};

}  // namespace reports
