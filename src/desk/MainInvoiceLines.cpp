// Moving products onto the invoice, and the invoice's totals.
#include "Main.h"

namespace desk {

void TMainForm::PurchaseClick() {}
void TMainForm::InvoiceClick() {}
void TMainForm::FitInvoiceGrid() {}
void TMainForm::FormatAmount() {}

}  // namespace desk
