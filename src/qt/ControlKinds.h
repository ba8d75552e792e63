#pragma once
// One table of the kinds of control the backend draws. Each kind's binding
// holds, side by side, the widget it builds, the user's input on that widget
// turned into the model's state and events, and what of the model it copies
// into the widget. A kind is found by its own type in one step; a kind with
// no binding is a fault of the program and stops the form being built.
#include <QWidget>
#include <typeindex>
#include <utility>
#include <vector>

#include "BackendImpl.h"
#include "forms/Change.h"
#include "forms/Control.h"

namespace qtui {

struct KindBinding {
    QWidget* (*Build)(QWidget* parent);
    // Its double-click reaches the model through the input filter, as the
    // widget has no signal for it.
    bool Passive;
    void (*Connect)(QtBackend::Impl& impl, forms::Control& control, QWidget* widget);
    // What changed of the control's own content: its text, entries, state.
    void (*Sync)(QtBackend::Impl& impl, forms::Control& control, QWidget* widget, forms::Change what, int index);
};

// The binding of the control's own kind (not of a kind it derives from);
// throws std::logic_error naming a kind that has none.
const KindBinding& BindingOf(const forms::Control& control);

using KindEntry = std::pair<const std::type_index, KindBinding>;

// The kinds of each family, in the family's own file.
std::vector<KindEntry> DisplayKinds();  // labels, frames, pictures, the gauge, the status bar
std::vector<KindEntry> ButtonKinds();   // buttons, check boxes, radio buttons
std::vector<KindEntry> TextKinds();     // the edit box and the rich-text edit
std::vector<KindEntry> ListKinds();     // the drop-down list, list boxes
std::vector<KindEntry> GridKinds();     // the string grid

// A kind's types: its Model (the control's class) and its Widget. A kind
// with no input of its own (but a double-click, when passive) keeps the
// empty Connect; the others write their own.
constexpr bool kPassive = true;
template <class M, class W, bool IsPassive = false>
struct KindOf {
    using Model = M;
    using Widget = W;
    static constexpr bool Passive = IsPassive;
    static void Connect(QtBackend::Impl&, M&, W*) {}
};

// The table's entry of a kind written as a KindOf with static Build, Connect
// and Sync on its types.
template <class Kind>
KindEntry Bind() {
    using Model = typename Kind::Model;
    using Widget = typename Kind::Widget;
    return {typeid(Model),
            {[](QWidget* parent) -> QWidget* { return Kind::Build(parent); }, Kind::Passive,
             [](QtBackend::Impl& impl, forms::Control& control, QWidget* widget) {
                 Kind::Connect(impl, static_cast<Model&>(control), static_cast<Widget*>(widget));
             },
             [](QtBackend::Impl& impl, forms::Control& control, QWidget* widget, forms::Change what, int index) {
                 Kind::Sync(impl, static_cast<Model&>(control), static_cast<Widget*>(widget), what, index);
             }}};
}

}  // namespace qtui
