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

// How a control follows a window grown past its designed size: the shares
// (0 to 1) of the extra width it moves right by and widens by, and of the
// extra height it moves down by and grows by. The shares are of the form's
// extra, whatever the parent; a parent's move carries its children along.
struct Growth {
    double MoveRight = 0, Widen = 0, MoveDown = 0, Heighten = 0;
    bool None() const { return MoveRight == 0 && Widen == 0 && MoveDown == 0 && Heighten == 0; }
};

// The keys a control's handler may take before the control itself does.
enum class Key { Return };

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

    const forms::Growth& Growth() const { return growth_; }
    void SetGrowth(forms::Growth growth);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    // What a screen reader names the control by: for an edit its field, for
    // a grid or list what it holds. Empty: its caption, as the window shows it.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name);
    // The information index's topic of the control. F1 opens the topic of
    // the control with the focus, or of the nearest parent that has one.
    const std::string& HelpKeyword() const { return helpKeyword_; }
    void SetHelpKeyword(std::string keyword) { helpKeyword_ = std::move(keyword); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Visual controls get a widget; components (timers, dialogs, menus) do not.
    virtual bool IsVisual() const { return true; }

    void SetFocus();

    Event OnClick;
    Event OnDblClick;
    // A key pressed while the control has the focus; true when the handler
    // took it, so the control does nothing more with it.
    std::function<bool(Key)> OnKeyDown;
    // Raise the events as the user does; an error is shown, not thrown.
    void Click();
    void DblClick();
    bool KeyDown(Key key);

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
    forms::Growth growth_;
    std::string hint_;
    std::string accessibleName_;
    std::string helpKeyword_;
    bool enabled_ = true;
    bool visible_ = true;
};

}  // namespace forms
