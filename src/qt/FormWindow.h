#pragma once
// The window of a form: the menu bar (if any) above a client area of exactly
// the form's client size. The main form is a plain top-level widget; every
// other form is a dialog, so that it can run modally.
#include <QDialog>
#include <QWidget>
#include <functional>

class QMenuBar;

namespace qtui {

// The client area: its size hint is the form's client size, so the window
// opens with exactly that much room for the controls.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    void SetClientSize(QSize size);
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return {0, 0}; }
    // Marks a child as aligned to the top or bottom edge and places it.
    static void SetAligned(QWidget* child, int align);

protected:
    // Aligned children follow the area's width, and the bottom one its height.
    void resizeEvent(QResizeEvent* event) override;

private:
    static void PlaceAligned(QWidget* child, QSize area);

    QSize size_;
};

class FormWindow {
public:
    virtual ~FormWindow() = default;
    virtual QWidget* Window() = 0;
    // The modal loop of the form, or null for the main form.
    virtual QDialog* Dialog() { return nullptr; }
    ClientArea* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // Fixed windows keep the client size; sizeable ones start with it.
    void SetClientSize(int width, int height, bool fixed);
    // Called when the window closes, by its close box or by the program.
    std::function<void()> Closed;
    // Asked first when the main window is to close; false keeps it open.
    std::function<bool()> CloseQuery;

protected:
    void Frame(QWidget* window, bool withMenuBar);

private:
    ClientArea* client_ = nullptr;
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
