/*
 * Implements the timer, status bar, menus and dialogs as state that the backend is told about or
 * asked to act on. A dialog passes itself to the backend, which reads its fields and returns the
 * user's answer.
 */
#include "Components.h"

#include "Backend.h"
#include "Dispatch.h"

namespace forms {

Timer::Timer(Control* parent, std::string name, int intervalMs)
    : Control(parent, std::move(name)), interval_(intervalMs) {
    // A timer starts disabled. Naming the base version skips TimerChanged while the object is
    // still being built.
    Control::SetEnabled(false);
}

void Timer::SetEnabled(bool enabled) {
    // Setting the same state again does nothing, so a running timer is not announced twice.
    if (enabled == Enabled()) return;
    Control::SetEnabled(enabled);
    if (Backend* backend = CurrentBackend()) backend->TimerChanged(*this);
}

void Timer::Fire() { Dispatch(OnTimer); }

void StatusBar::AddPanel(int width) {
    panels_.push_back({"", width});
    Changed(Change::Look);
}

void StatusBar::SetPanelText(int index, std::string text) {
    // at() throws for an index without a panel, -1 included, before the backend is told.
    panels_.at(static_cast<std::size_t>(index)).Text = std::move(text);
    Changed(Change::Text, index);
}

void StatusBar::SetSizeGrip(bool grip) {
    sizeGrip_ = grip;
    Changed(Change::Look);
}

MenuItem::MenuItem(Control* parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {}

void MenuItem::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Change::Text);
}

namespace {
std::vector<MenuItem*> ItemsOf(const Control& control) {
    std::vector<MenuItem*> items;
    // Takes direct children only, in creation order; a submenu's own entries come from calling
    // Items on it.
    for (Control* child : control.Children())
        if (auto* item = dynamic_cast<MenuItem*>(child)) items.push_back(item);
    return items;
}
}  // namespace

std::vector<MenuItem*> MenuItem::Items() const { return ItemsOf(*this); }
std::vector<MenuItem*> MainMenu::Items() const { return ItemsOf(*this); }

FileDialog::FileDialog(Control* parent, std::string name, DialogKind kind)
    : Control(parent, std::move(name)), kind_(kind) {}

bool FileDialog::Execute() { return CurrentBackend()->RunFileDialog(*this); }

bool PrintDialog::Execute(std::string printFileName) {
    // Stored before the call so the backend can read it from the dialog.
    PrintFileName = std::move(printFileName);
    return CurrentBackend()->RunPrintDialog(*this);
}

}  // namespace forms
