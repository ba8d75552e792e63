#pragma once
// Where boxes and dialogs open.
class QWidget;

namespace qtui {

// The visible window the user is working in (the modal one first), or null.
QWidget* ActiveWindow();

}  // namespace qtui
