#pragma once
// Where boxes and dialogs open, and how wide a message box is.
class QMessageBox;
class QString;
class QWidget;

namespace qtui {

// Room for a window manager's icon and buttons beside a title.
constexpr int kTitleBarDecoration = 120;
// The width a box needs for its title to show whole in its title bar.
int TitleRoom(const QString& title);
// Makes the box at least that wide.
void KeepTitleInView(QMessageBox& box);

// The visible window the user is working in (the modal one first), or null.
QWidget* ActiveWindow();

}  // namespace qtui
