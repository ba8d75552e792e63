// The information index's topics, opened by double-clicks on this window.
#include "Main.h"

namespace desk {

void TMainForm::DeclareHelpTopics() {}

}  // namespace desk
