#pragma once
// One Qt backend for every test of this program, on the offscreen platform,
// and the few moves the tests make on real widgets.
#include <QAbstractItemView>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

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

// What a list or grid view shows at a row and column, read through its
// model as the view reads it to draw.
QVariant Shown(const QAbstractItemView* view, int row, int col = 0, int role = Qt::DisplayRole);
QString ShownText(const QAbstractItemView* view, int row, int col = 0);
// The middle of that row and column on the view's viewport.
QPoint CentreOf(const QAbstractItemView* view, int row, int col = 0);

// The steps in which a model tells its view what changed, as text:
// "reset", "rows 3-5 in", "rows 2-2 out", "columns 0-3 in", "columns 4-4 out",
// "cells 1,0-10,3" (rows, then columns), "headings 0-3".
class ModelSteps {
public:
    explicit ModelSteps(const QAbstractItemModel* model);
    // The steps told so far, forgotten once taken.
    std::vector<std::string> Take();

private:
    QObject listener_;
    std::vector<std::string> steps_;
};

// Runs the action on the next modal window to open (a form, a message box,
// a dialog) once it is up, from inside its modal loop.
void WhenModal(std::function<void(QWidget*)> action);

}  // namespace qttest
