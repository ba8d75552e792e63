// Finding saved invoices, rebilling a customer, and starting a new invoice.
#include "Main.h"

namespace desk {

void TMainForm::FindCustomerClick() {}
void TMainForm::ReBillClick() {}
void TMainForm::NewInvoiceClick() {}
void TMainForm::BufferToCustomerFields() {}
void TMainForm::BufferToInvoiceDesk() {}

}  // namespace desk
