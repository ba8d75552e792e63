#pragma once
// Runs an event handler as the window system does: an error that ends the
// handler is shown in an error box with its text, and the program waits for
// the next event. Handlers that call each other directly let errors pass up,
// so the whole user action stops at the failing step.
#include "Control.h"

namespace forms {

void Dispatch(const Event& handler);

}  // namespace forms
