// A widget for every visual control, made by its kind's binding
// (ControlKinds.h), and the menu bar's actions.
#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "BackendImpl.h"
#include "ControlKinds.h"
#include "InputFilter.h"

namespace qtui {

// Null has two causes: the control was never built, or its entry holds a null pointer. Changed
// tells them apart by the count in widgets_ and builds a widget only in the first case.
QWidget* QtBackend::Impl::WidgetOf(const forms::Control& control) const {
    auto it = widgets_.find(&control);
    return it != widgets_.end() ? it->second.data() : nullptr;
}

forms::Control* QtBackend::Impl::DoubleClickTarget(QObject* widget) const {
    auto it = doubleClickOf_.find(widget);
    return it != doubleClickOf_.end() ? it->second : nullptr;
}

void QtBackend::Impl::BuildChildren(forms::Control& parent, QWidget* parentWidget) {
    for (forms::Control* child : parent.Children()) BuildControl(*child, parentWidget);
}

void QtBackend::Impl::BuildControl(forms::Control& control, QWidget* parent) {
    if (!control.IsVisual()) return;  // timers, menus and dialogs have no widget
    const KindBinding& kind = BindingOf(control);
    QWidget* widget = kind.Build(parent);
    widget->setObjectName(QString::fromStdString(control.Name()));
    // The entry goes in before Connect and Sync, so that a change reported meanwhile finds this
    // widget through WidgetOf and Changed does not build a second one.
    widgets_[&control] = widget;
    if (kind.Passive) {
        doubleClickOf_[widget] = &control;
        widget->installEventFilter(input_.get());
    }
    // Qt sends a scroll area's mouse events to its viewport and its key events to the area itself,
    // so the filter has to sit on both.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->installEventFilter(input_.get());
        area->viewport()->installEventFilter(input_.get());
    }
    kind.Connect(*this, control, widget);
    {
        // The handlers are already connected, so the scope must surround the first fill. Without
        // it the text set in a rich edit would come back through textChanged as the user's typing.
        SyncScope scope(*this);
        Sync(control, widget);
    }
    BuildChildren(control, widget);
}

void QtBackend::Impl::BuildMenu(forms::Form& form, QMenuBar* menuBar) {
    std::function<void(forms::MenuItem&, QWidget*)> add = [&](forms::MenuItem& item, QWidget* menu) {
        QAction* action;
        if (item.IsSeparator()) {
            action = new QAction(menu);
            action->setSeparator(true);
        } else if (!item.Items().empty()) {
            auto* submenu = new QMenu(menu);
            for (forms::MenuItem* child : item.Items()) add(*child, submenu);
            action = submenu->menuAction();
        } else {
            action = new QAction(menu);
            QObject::connect(action, &QAction::triggered, action, [this, &item] {
                if (!Syncing()) item.Click();
            });
        }
        action->setObjectName(QString::fromStdString(item.Name()));
        menu->addAction(action);
        // SyncMenuItem looks the item up in actions_ and returns at once when it is missing, so
        // the entry must be made first or the action would get no caption.
        actions_[&item] = action;
        SyncMenuItem(item);
    };
    for (forms::MenuItem* item : form.Menu()->Items()) add(*item, menuBar);
}

}  // namespace qtui
