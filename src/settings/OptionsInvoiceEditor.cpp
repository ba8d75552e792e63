// The settings menu's "Invoice Editor" command.
#include "Options.h"

namespace settings {

void TOptionsForm::InvoiceEditor1Click() {}

}  // namespace settings
