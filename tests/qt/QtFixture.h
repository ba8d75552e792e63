#pragma once
// One Qt backend for every test of this program, on the offscreen platform,
// and the few moves the tests make on real widgets.
#include <QWidget>
#include <functional>

#include "qt/QtBackend.h"

namespace forms {
class Form;
class Control;
}  // namespace forms

namespace qttest {

qtui::QtBackend& Backend();

// Builds the form's window, shows it (not modally) and waits until it is up.
QWidget* Show(forms::Form& form);

template <class W>
W* WidgetOf(const forms::Control& control) {
    return qobject_cast<W*>(Backend().WidgetOf(control));
}

// Runs the action on the next modal window to open (a form, a message box,
// a dialog) once it is up, from inside its modal loop.
void WhenModal(std::function<void(QWidget*)> action);

}  // namespace qttest
