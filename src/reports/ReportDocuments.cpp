/*
 * Both reports reach the editor the same way: its text is emptied, then the owner block, a heading
 * line, the product rows and the closing totals are written from top to bottom. Fields are
 * appended to the current line and WriteLine ends it, so every group of AppendField calls needs
 * its WriteLine before the next rule line. The figures come from the grids of the report windows
 * as they stand at the call, so a report has to be scanned or opened there first to have rows.
 */
#include "ReportDocuments.h"

#include <string>

#include "Invoice.h"
#include "Report.h"
#include "Stock.h"
#include "forms/StringGrid.h"
#include "platform/ShortDate.h"
#include "settings/Options.h"

namespace reports {

namespace {

// The owner block's first three lines beside the document's title, date and
// (for the sales report) search mode.
void WriteOwnerBlock(TInvoiceForm& editor, const settings::TOptionsForm& owner, const std::string& title,
                     const std::string& modeText, bool withMode) {
    editor.WriteRuleLine();
    editor.AppendField(NameText(*owner.OwnerFirstName, *owner.OwnerLastName), kHalfLine);
    editor.AppendField(title, kHalfLine);
    editor.WriteLine();
    editor.AppendField(owner.Street->Text(), kHalfLine);
    editor.AppendField("Date: " + platform::ShortDateToday(), kHalfLine);
    editor.WriteLine();
    editor.AppendField(CityLineText(*owner.City, *owner.State, *owner.Zip), kHalfLine);
    // Without a mode the third line carries the city alone and is still ended below.
    if (withMode) editor.AppendField("Search Mode: " + modeText, kHalfLine);
    editor.WriteLine();
    editor.WriteRuleLine();
}

void WriteQuarters(TInvoiceForm& editor, const std::string (&texts)[4]) {
    for (const std::string& text : texts) editor.AppendField(text, kQuarterLine);
    editor.WriteLine();
}

// Takes the first four columns, a quarter line each, so the cells fall under the headings written
// by WriteQuarters.
void WriteGridRow(TInvoiceForm& editor, const forms::StringGrid& grid, int row) {
    for (int col = 0; col < 4; ++col) editor.AppendField(grid.Cell(col, row), kQuarterLine);
    editor.WriteLine();
}

}  // namespace

void LayoutSalesReport(desk::Windows& windows) {
    TInvoiceForm& editor = *windows.InvoiceForm;
    const TReportForm& report = *windows.ReportForm;
    editor.Invoice->Clear();
    WriteOwnerBlock(editor, *windows.OptionsForm, "Invoice Report:", report.SearchModeText, true);
    WriteQuarters(editor, {"Product:", "Sales:", "Price:", "Amount:"});
    editor.WriteRuleLine();
    // NextSalesRow is one past the last product row: at 4, rows 1 to 3 are written, and at 0 or 1
    // none.
    for (int row = 1; row < report.NextSalesRow; ++row) WriteGridRow(editor, *report.Invoice, row);
    editor.WriteRuleLine();
    WriteQuarters(editor, {"Shipping:", "Tax:", "Sub Total:", "Total:"});
    editor.WriteRuleLine();
    WriteGridRow(editor, *report.Totals, 1);
    editor.WriteRuleLine();
    editor.Invoice->AddLine("Labor: " + report.TotalLabor->Cell(0, 1));
    editor.WriteRuleLine();
}

void LayoutInventoryReport(desk::Windows& windows) {
    TInvoiceForm& editor = *windows.InvoiceForm;
    const TStockForm& report = *windows.StockForm;
    editor.Invoice->Clear();
    WriteOwnerBlock(editor, *windows.OptionsForm, "Inventory Report:", "", false);
    WriteQuarters(editor, {"Product:", "Stock:", "Price:", "Amount:"});
    editor.WriteRuleLine();
    // InventoryRowCount is the last product row itself, hence <= here, unlike the sales report's
    // bound.
    for (int row = 1; row <= report.InventoryRowCount; ++row) WriteGridRow(editor, *report.Inventory, row);
    editor.WriteRuleLine();
    editor.Invoice->AddLine("Total Inventory: " + report.Totals->Cell(0, 1));
    editor.WriteRuleLine();
}

}  // namespace reports
