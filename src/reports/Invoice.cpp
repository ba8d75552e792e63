#include "Invoice.h"

namespace reports {

TInvoiceForm::TInvoiceForm(desk::Windows& windows)
    : Form("InvoiceForm", "Invoice/Report Editor", 663, 370), W(windows) {
    RemoveMinMaxBoxes();
}

}  // namespace reports
