// The model copied into the widgets: each change a control reports, only the
// property it names; the focus, and the timers. What a control of each kind
// shows of its own is its kind's binding (ControlKinds.h).
#include <QAction>

#include "BackendImpl.h"
#include "ControlKinds.h"
#include "FormWindow.h"
#include "GaugeBar.h"
#include "KeyboardOrder.h"
#include "SyncText.h"

namespace qtui {

void QtBackend::Impl::Changed(forms::Control& control, forms::Change what, int index) {
    // A scan's step: one lookup, and the bar's own compare.
    if (what == forms::Change::Progress)
        if (QWidget* widget = WidgetOf(control)) {
            static_cast<GaugeBar*>(widget)->Step(static_cast<forms::Gauge&>(control).Progress());
            return;
        }
    if (actions_.count(&control)) {
        SyncMenuItem(static_cast<forms::MenuItem&>(control), what);
        return;
    }
    if (auto window = windows_.find(&control); window != windows_.end()) {
        if (!window->second.Widget) return;
        SyncScope scope(*this);
        SyncForm(static_cast<forms::Form&>(control), *window->second.Frame, what);
        return;
    }
    if (QWidget* widget = WidgetOf(control)) {
        SyncScope scope(*this);
        Sync(control, widget, what, index);
        return;
    }
    // A control added to a form that is already built gets its widget now.
    forms::Control* parent = control.Parent();
    if (!parent || widgets_.count(&control) || !control.IsVisual()) return;
    if (auto window = windows_.find(parent); window != windows_.end() && window->second.Widget)
        BuildControl(control, window->second.Frame->Client());
    else if (QWidget* parentWidget = WidgetOf(*parent))
        BuildControl(control, parentWidget);
}

void QtBackend::Impl::SyncForm(forms::Form& form, FormWindow& window, forms::Change what) {
    if (Covers(what, forms::Change::Text)) window.Window()->setWindowTitle(PlainTitle(Q(form.Caption())));
    if (Covers(what, forms::Change::Bounds))
        window.SetClientSize(form.ClientWidth(), form.ClientHeight(), form.Border() == forms::BorderStyle::Single);
}

void QtBackend::Impl::Sync(forms::Control& control, QWidget* widget, forms::Change what, int index) {
    using forms::Change;
    if (Covers(what, Change::Bounds)) {
        widget->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
        if (dynamic_cast<ClientArea*>(widget->parentWidget()))
            ClientArea::SetAligned(widget, control.Align() == forms::Align::Top      ? 1
                                           : control.Align() == forms::Align::Bottom ? 2
                                                                                     : 0);
    }
    if (Covers(what, Change::Enabled)) widget->setEnabled(control.Enabled());
    if (Covers(what, Change::Hint)) widget->setToolTip(Q(control.Hint()));
    if (what != Change::Enabled && what != Change::Hint && what != Change::Visible)
        BindingOf(control).Sync(*this, control, widget, what, index);
    if (Covers(what, Change::Visible)) widget->setVisible(control.Visible());
}

void QtBackend::Impl::SyncMenuItem(forms::MenuItem& item, forms::Change what) {
    using forms::Change;
    auto it = actions_.find(&item);
    if (it == actions_.end() || !it->second) return;
    QAction* action = it->second;
    if (Covers(what, Change::Text) && !item.IsSeparator()) {
        // Captions are kept as given; the access letter is the menu's own.
        std::vector<QString> before;
        if (item.Parent())
            for (forms::Control* sibling : item.Parent()->Children()) {
                if (sibling == &item) break;
                if (auto* other = dynamic_cast<forms::MenuItem*>(sibling); other && !other->IsSeparator())
                    before.push_back(Q(other->Caption()));
            }
        action->setText(WithAccessLetter(Q(item.Caption()), before));
    }
    if (Covers(what, Change::Enabled)) action->setEnabled(item.Enabled());
    if (Covers(what, Change::Visible)) action->setVisible(item.Visible());
    if (Covers(what, Change::Hint)) action->setToolTip(Q(item.Hint()));
}

void QtBackend::Impl::Focus(forms::Control& control) {
    QWidget* widget = WidgetOf(control);
    if (!widget) return;  // the form's active control takes the focus when it is shown
    if (windows_.count(&control)) {
        widget->activateWindow();
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
}

void QtBackend::Impl::TimerChanged(forms::Timer& timer) {
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(), [this, &timer] {
            // A handler that shows a modal form keeps its timer turning:
            // it does not fire again until the handler is done.
            if (!firing_.insert(&timer).second) return;
            timer.Fire();
            firing_.erase(&timer);
        });
    }
    qtimer->setInterval(std::max(0, timer.Interval()));
    if (timer.Enabled())
        qtimer->start();
    else
        qtimer->stop();
}

}  // namespace qtui
