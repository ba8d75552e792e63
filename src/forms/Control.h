#pragma once
// The base of every control and component of a form: a name, a parent, bounds,
// a hint, and the events the handlers hang on. It holds state only; a backend
// draws it and is told of every change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Change.h"

namespace forms {

using Event = std::function<void()>;

// A control aligned to its form's top or bottom edge keeps its height and
// spans the whole width, however wide the window grows; its bounds say where
// it sits in the form's designed size.
enum class Align { None, Top, Bottom };

// Where a control sits inside its parent, in pixels, as a form designer places it.
struct Bounds {
    int Left, Top, Width, Height;
};

class Form;

class Control {
public:
    Control(Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }
    Form* OwnerForm();

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    void SetBounds(Bounds b) { SetBounds(b.Left, b.Top, b.Width, b.Height); }

    forms::Align Align() const { return align_; }
    void SetAlign(forms::Align align);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Visual controls get a widget; components (timers, dialogs, menus) do not.
    virtual bool IsVisual() const { return true; }

    void SetFocus();

    Event OnClick;
    Event OnDblClick;
    // Raise the events as the user does; an error is shown, not thrown.
    void Click();
    void DblClick();

protected:
    // Tells the backend what shown has changed; index names the entry of a
    // one-entry change.
    void Changed(Change what = Change::All, int index = -1);

private:
    std::string name_;
    Control* parent_;
    std::vector<Control*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    forms::Align align_ = forms::Align::None;
    std::string hint_;
    bool enabled_ = true;
    bool visible_ = true;
};

}  // namespace forms
