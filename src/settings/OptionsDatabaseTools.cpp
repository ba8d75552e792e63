// The database file tools of the settings menu.
#include "Options.h"

namespace settings {

void TOptionsForm::WireDatabaseTools() {}

}  // namespace settings
