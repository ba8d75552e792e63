// Taking goods back from the invoice on the desk into stock.
#include "Main.h"

namespace desk {

void TMainForm::UndoPurchaseClick() {}
void TMainForm::ReturnToStockClick() {}

}  // namespace desk
