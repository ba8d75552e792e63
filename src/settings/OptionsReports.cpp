// The report commands of the settings menu.
#include "Options.h"

namespace settings {

void TOptionsForm::WireReportCommands() {}

}  // namespace settings
