// Saving the invoice on the desk as a sale, exporting it, and printing it.
#include "Main.h"
#include "settings/Options.h"

namespace desk {

void TMainForm::SaveSaleClick() {}
void TMainForm::InvoiceDeskToBuffer() {}
void TMainForm::PrintInvoiceClick() {}

void TMainForm::OptionsSettingsClick() { W.OptionsForm->ShowModal(); }

}  // namespace desk
