/*
 * Keeps the state shared by all controls and reports each change of what is shown to the backend,
 * if one is set. Setters store first and notify second, so the backend reads the new values.
 * Events go through Dispatch.
 */
#include "Control.h"

#include <algorithm>

#include "Backend.h"
#include "Dispatch.h"
#include "Form.h"

namespace forms {

Control::Control(Control* parent, std::string name) : name_(std::move(name)), parent_(parent) {
    // The parent holds a plain pointer and does not own the child; creation order becomes the
    // order of Children.
    if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
    // The derived parts are already gone here, so a backend can use the reference to find its
    // widget but not to cast it to a derived type.
    if (Backend* backend = CurrentBackend()) backend->Destroyed(*this);
}

Form* Control::OwnerForm() {
    Control* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<Form*>(c);
}

void Control::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Change::Bounds);
}

void Control::SetAlign(forms::Align align) {
    align_ = align;
    Changed(Change::Bounds);
}

void Control::SetGrowth(forms::Growth growth) {
    growth_ = growth;
    Changed(Change::Bounds);
}

void Control::SetHint(std::string hint) {
    hint_ = std::move(hint);
    Changed(Change::Hint);
}

void Control::SetAccessibleName(std::string name) {
    accessibleName_ = std::move(name);
    Changed(Change::Hint);
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Changed(Change::Enabled);
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    Changed(Change::Visible);
}

void Control::SetFocus() {
    // The form records its active control before the backend moves the focus.
    if (Form* form = OwnerForm()) form->SetActiveControl(this);
    if (Backend* backend = CurrentBackend()) backend->Focus(*this);
}

void Control::Click() { Dispatch(OnClick); }
void Control::DblClick() { Dispatch(OnDblClick); }

bool Control::KeyDown(Key key) {
    if (!OnKeyDown) return false;
    bool taken = true;  // a handler that failed has had the key
    // If the handler throws, the assignment never happens and taken stays true.
    Dispatch([&] { taken = OnKeyDown(key); });
    return taken;
}

void Control::Changed(Change what, int index) {
    if (Backend* backend = CurrentBackend()) backend->Changed(*this, what, index);
}

}  // namespace forms
