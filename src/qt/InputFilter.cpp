/*
 * Turns raw Qt events on watched widgets into calls on the controls behind them. A key press is
 * offered to the control's own handler first; if not taken, it marks a list or grid as moved by
 * keys, and a mouse press clears the mark. Only a key the handler takes and a delivered
 * double-click are stopped here; other events go on to the widget.
 */
#include "InputFilter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>

#include "BackendImpl.h"

namespace qtui {

namespace {
const char* const kMovedByKeys = "qtuiMovedByKeys";
}

// A widget never marked has no such property, which reads as false.
bool InputFilter::MovedByKeys(const QWidget* listOrGrid) { return listOrGrid->property(kMovedByKeys).toBool(); }

bool InputFilter::TakenByHandler(QObject* watched, const QKeyEvent& key) const {
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Shift, Ctrl or Alt with
    // Return is left to Qt.
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)) return false;
    forms::Control* control = impl_.ControlOf(watched);
    if (!control || !control->OnKeyDown || !control->Enabled()) return false;
    return control->KeyDown(forms::Key::Return);
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (TakenByHandler(watched, *static_cast<QKeyEvent*>(event))) return true;
        if (qobject_cast<QAbstractScrollArea*>(watched)) watched->setProperty(kMovedByKeys, true);
        return false;
    case QEvent::Resize:
        // A grid grown with its window widens its columns to the new width.
        if (auto* grid = dynamic_cast<forms::StringGrid*>(impl_.ControlOf(watched)))
            impl_.Changed(*grid, forms::Change::Shape, -1);
        return false;
    case QEvent::MouseButtonPress:
        // Mouse presses arrive at the viewport, while the mark sits on the scroll area that is its
        // parent.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(watched->parent()))
            if (area->viewport() == watched) area->setProperty(kMovedByKeys, false);
        return false;
    case QEvent::MouseButtonDblClick: {
        forms::Control* control = impl_.DoubleClickTarget(watched);
        if (!control || !control->Enabled()) return false;
        control->DblClick();
        // Taken here, so that the parent (a group box under a label) does
        // not raise its own double-click as well.
        return true;
    }
    default: return false;
    }
}

}  // namespace qtui
