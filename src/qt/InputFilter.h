#pragma once
// User input that Qt reports with no signal of its own: double-clicks on the
// passive controls (labels, group boxes, panels, tool bars, status bars,
// pictures), the keys a control's handler takes, whether a list or grid is
// being moved in by keys (its current entry then changes as a click would)
// or by the mouse (the click signal says so), and a grid's new size.
#include <QObject>

#include "QtBackend.h"

class QKeyEvent;
class QWidget;

namespace qtui {

class InputFilter : public QObject {
public:
    explicit InputFilter(QtBackend::Impl& impl) : impl_(impl) {}
    // True after a key press in the list or grid, until the mouse is pressed in it.
    static bool MovedByKeys(const QWidget* listOrGrid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Return pressed where a handler takes it.
    bool TakenByHandler(QObject* watched, const QKeyEvent& key) const;

    QtBackend::Impl& impl_;
};

}  // namespace qtui
