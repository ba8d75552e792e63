// The settings menu's "Invoice Editor" command.
#include "Options.h"
#include "desk/Main.h"
#include "reports/Invoice.h"

namespace settings {

void TOptionsForm::InvoiceEditor1Click() {
    reports::TInvoiceForm& editor = *W.InvoiceForm;
    const desk::TMainForm& main = *W.MainForm;
    // Layout and panels come before ShowModal, which holds this method until the editor closes;
    // set later, they would miss the open window.
    editor.LayoutInvoice();
    editor.SetStatusPanels(main.FirstName->Text() + " " + main.LastName->Text(), main.Street->Text(), main.City->Text(),
                           main.State->Text(), main.Zip->Text());
    editor.ShowModal();
}

}  // namespace settings
