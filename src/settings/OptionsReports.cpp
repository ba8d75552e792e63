// The report commands of the settings menu: the two report windows, their
// documents in the editor, printing them, and their grids as CSV.
#include <algorithm>

#include "Options.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "ledger/GridCsv.h"
#include "ledger/WorkingFileGuard.h"
#include "reports/Invoice.h"
#include "reports/Report.h"
#include "reports/ReportDocuments.h"
#include "reports/Stock.h"

namespace settings {

namespace {
forms::MenuItem& Command(const forms::Form& form, const char* name) {
    return dynamic_cast<forms::MenuItem&>(*form.Find(name));
}

// The editor shows a report document under the owner's address.
void ShowWithOwnerPanels(reports::TInvoiceForm& editor, const TOptionsForm& owner) {
    editor.SetStatusPanels(owner.OwnerFirstName->Text() + " " + owner.OwnerLastName->Text(), owner.Street->Text(),
                           owner.City->Text(), owner.State->Text(), owner.Zip->Text());
    editor.ShowModal();
}

// The grid goes to a file chosen in the dialog, which proposes the name in
// the export folder. A working file is never the one written.
void ExportGridCsv(forms::FileDialog& dialog, const store::DataFiles& files, const char* title, const char* name,
                   const forms::StringGrid& grid, int rows) {
    dialog.Title = title;
    dialog.FileName = name;
    dialog.InitialDir = files.ExportFolder;
    if (!dialog.Execute()) return;
    if (ledger::RefuseWorkingFile(files.WorkingFiles(), dialog.FileName)) return;
    ledger::WriteGridCsv(dialog.FileName, grid, rows);
    forms::MessageDlg("Report Exported!", forms::MsgType::Information, forms::MsgButtons::Ok);
}
}  // namespace

void TOptionsForm::WireReportCommands() {
    Command(*this, "InvoiceReport1").OnClick = [this] { InvoiceReport1Click(); };
    Command(*this, "ReportEditor1").OnClick = [this] { ReportEditor1Click(); };
    Command(*this, "InventoryReport1").OnClick = [this] { InventoryReport1Click(); };
    Command(*this, "InventoryReportEditor1").OnClick = [this] { InventoryReportEditor1Click(); };
    Command(*this, "InvoiceReport2").OnClick = [this] { InvoiceReport2Click(); };
    Command(*this, "InventoryReport2").OnClick = [this] { InventoryReport2Click(); };
    Command(*this, "ExportSalesCsv1").OnClick = [this] { ExportSalesCsv1Click(); };
    Command(*this, "ExportInventoryCsv1").OnClick = [this] { ExportInventoryCsv1Click(); };

    CsvDialog1 = Add<forms::FileDialog>(this, "CsvDialog1", forms::DialogKind::Save);
    CsvDialog1->Filter = "CSV Files|*.csv";
    CsvDialog1->DefaultExt = "csv";
    CsvDialog1->OverwritePrompt = true;
    CsvDialog1->HideReadOnly = true;
}

void TOptionsForm::InvoiceReport1Click() { W.ReportForm->ShowModal(); }

void TOptionsForm::ReportEditor1Click() {
    reports::LayoutSalesReport(W);
    ShowWithOwnerPanels(*W.InvoiceForm, *this);
}

void TOptionsForm::InventoryReport1Click() { W.StockForm->ShowModal(); }

void TOptionsForm::InventoryReportEditor1Click() {
    reports::LayoutInventoryReport(W);
    ShowWithOwnerPanels(*W.InvoiceForm, *this);
}

// Laid out only once the dialog is confirmed: a cancel leaves the editor as it was.
void TOptionsForm::InvoiceReport2Click() {
    if (!PrintDialog1->Execute()) return;
    reports::LayoutSalesReport(W);
    W.InvoiceForm->Invoice->Print(Caption());
}

void TOptionsForm::InventoryReport2Click() {
    if (!PrintDialog1->Execute()) return;
    reports::LayoutInventoryReport(W);
    W.InvoiceForm->Invoice->Print(Caption());
}

// A report not built yet gives its headings alone, as printing it gives a
// document without rows.
void TOptionsForm::ExportSalesCsv1Click() {
    const reports::TReportForm& report = *W.ReportForm;
    ExportGridCsv(*CsvDialog1, W.MainForm->Files, "Export Sales Report As CSV", "Invoice.csv", *report.Invoice,
                  std::max(report.NextSalesRow - 1, 0));
}

void TOptionsForm::ExportInventoryCsv1Click() {
    const reports::TStockForm& report = *W.StockForm;
    ExportGridCsv(*CsvDialog1, W.MainForm->Files, "Export Inventory Report As CSV", "Inventory.csv", *report.Inventory,
                  report.InventoryRowCount);
}

}  // namespace settings
