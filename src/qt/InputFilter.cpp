#include "InputFilter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QVariant>

#include "BackendImpl.h"

namespace qtui {

namespace {
const char* const kMovedByKeys = "qtuiMovedByKeys";
}

bool InputFilter::MovedByKeys(const QWidget* listOrGrid) { return listOrGrid->property(kMovedByKeys).toBool(); }

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (qobject_cast<QAbstractScrollArea*>(watched)) watched->setProperty(kMovedByKeys, true);
        return false;
    case QEvent::MouseButtonPress:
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
    default:
        return false;
    }
}

}  // namespace qtui
