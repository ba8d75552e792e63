/*
 * Each helper adds a control to the form, fills it in through its ordinary setters and returns the
 * pointer, so a caller can go on to set handlers or growth. The form and the parent are separate
 * arguments because a control may sit inside a group box or panel.
 */
#pragma once
// Shorthands for declaring the common controls of a form in one line each:
// parent, name, caption or text, and bounds.
#include "Controls.h"
#include "Form.h"

namespace forms {

inline Label* AddLabel(Form& form, Control* parent, std::string name, std::string caption, Bounds b) {
    auto* c = form.Add<Label>(parent, std::move(name));
    c->SetCaption(std::move(caption));
    c->SetBounds(b);
    return c;
}

inline Edit* AddEdit(Form& form, Control* parent, std::string name, std::string text, int maxLength, Bounds b) {
    auto* c = form.Add<Edit>(parent, std::move(name));
    // The text is not cut to maxLength, and OnChange is not raised.
    c->SetText(std::move(text));
    c->SetMaxLength(maxLength);
    c->SetBounds(b);
    return c;
}

inline Button* AddButton(Form& form, Control* parent, std::string name, std::string caption, std::string hint,
                         std::string glyph, Bounds b) {
    auto* c = form.Add<Button>(parent, std::move(name));
    c->SetCaption(std::move(caption));
    c->SetHint(std::move(hint));
    c->SetGlyph(std::move(glyph));
    c->SetBounds(b);
    return c;
}

// T cannot be deduced, so the caller names it, as in AddCaptioned<CheckBox>(...).
template <class T>
T* AddCaptioned(Form& form, Control* parent, std::string name, std::string caption, Bounds b) {
    auto* c = form.Add<T>(parent, std::move(name));
    c->SetCaption(std::move(caption));
    c->SetBounds(b);
    return c;
}

}  // namespace forms
