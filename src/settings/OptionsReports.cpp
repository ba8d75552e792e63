// The report commands of the settings menu: the two report windows, their
// documents in the editor, and printing them.
#include "Options.h"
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
}  // namespace

void TOptionsForm::WireReportCommands() {
    Command(*this, "InvoiceReport1").OnClick = [this] { InvoiceReport1Click(); };
    Command(*this, "ReportEditor1").OnClick = [this] { ReportEditor1Click(); };
    Command(*this, "InventoryReport1").OnClick = [this] { InventoryReport1Click(); };
    Command(*this, "InventoryReportEditor1").OnClick = [this] { InventoryReportEditor1Click(); };
    Command(*this, "InvoiceReport2").OnClick = [this] { InvoiceReport2Click(); };
    Command(*this, "InventoryReport2").OnClick = [this] { InventoryReport2Click(); };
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

}  // namespace settings
