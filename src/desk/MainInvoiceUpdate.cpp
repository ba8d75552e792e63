// Replacing or removing the saved invoice last found.
#include "Main.h"

namespace desk {

void TMainForm::UpDateCustomerClick() {}
void TMainForm::DeleteCustomerClick() {}

}  // namespace desk
