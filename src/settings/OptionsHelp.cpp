// The help commands of the settings menu and the settings window's help topics.
#include "Options.h"

namespace settings {

void TOptionsForm::WireHelpCommands() {}

}  // namespace settings
