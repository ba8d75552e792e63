#pragma once
// TInvoiceForm, the editor window that lays out and prints documents.
#include "desk/Windows.h"
#include "forms/Form.h"

namespace reports {

class TInvoiceForm : public forms::Form {
public:
    explicit TInvoiceForm(desk::Windows& windows);

private:
    desk::Windows& W;
};

}  // namespace reports
