#pragma once
// The window of a form: the menu bar (if any) above a client area of the
// form's client size, in the windows' scale, which scrolls when the window
// is smaller than that (a screen too small for it). The main form is a plain
// top-level widget; every other form is a dialog, so that it can run modally.
#include <QDialog>
#include <QScrollArea>
#include <QWidget>
#include <functional>

#include "forms/Control.h"

class QMenuBar;

namespace qtui {

// The client area: its size hint and its least size are the form's client
// size, so the window opens with exactly that much room for the controls.
// Larger, it places the controls that follow its growth.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    void SetClientSize(QSize size);
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return {0, 0}; }
    // Places a control at its bounds (in the windows' scale), moved and
    // grown by its shares of the extra room of its client area; aligned to
    // the area's top (1) or bottom (2) edge it spans the area's width.
    static void Place(QWidget* widget, QRect bounds, const forms::Growth& growth, int align);

protected:
    // Aligned and growing controls follow the area's new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize Extra() const;
    static void PlaceAt(QWidget* widget, const ClientArea* area);

    QSize size_;
};

// A grid's column width in the windows' scale, widened in step with a grid
// that grew with its window.
int ColumnWidth(const QWidget* grid, int designed);

// A scroll area as large as its client area wants, however large that is.
class ClientScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
};

class FormWindow {
public:
    virtual ~FormWindow() = default;
    virtual QWidget* Window() = 0;
    // The modal loop of the form, or null for the main form.
    virtual QDialog* Dialog() { return nullptr; }
    ClientArea* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // Fixed windows keep the client size; sizeable ones start with it. The
    // size is the form's, scaled; a window it would make larger than the
    // screen is held to the screen and scrolls.
    void SetClientSize(int width, int height, bool fixed);
    // Called when the window closes, by its close box or by the program.
    std::function<void()> Closed;
    // Asked first when the main window is to close; false keeps it open.
    std::function<bool()> CloseQuery;

protected:
    void Frame(QWidget* window, bool withMenuBar);

private:
    // The most a window can be and still show whole on its screen.
    QSize RoomOnScreen() const;

    ClientArea* client_ = nullptr;
    ClientScroll* scroll_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* window_ = nullptr;
};

class MainFormWindow : public QWidget, public FormWindow {
public:
    explicit MainFormWindow(bool withMenuBar);
    QWidget* Window() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override;
};

class ModalFormWindow : public QDialog, public FormWindow {
public:
    explicit ModalFormWindow(bool withMenuBar);
    QWidget* Window() override { return this; }
    QDialog* Dialog() override { return this; }

protected:
    // Escape closes the window as its close box does: through closeEvent,
    // never by rejecting the dialog behind the form's back.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qtui
