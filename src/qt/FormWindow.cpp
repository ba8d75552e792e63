/*
 * Builds a form's window and keeps its controls in place as the window changes size. Frame has to
 * run first: it makes the layout, the scroll area and the client area that SetClientSize then
 * sizes and fits to the screen. Place stores a control's designed bounds, growth and alignment as
 * properties on the widget, and each later resize of the area reckons the geometry from them
 * again.
 */
#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "WindowScale.h"

namespace qtui {

namespace {
// What Place keeps on a widget for the area's later sizes.
constexpr const char* kBounds = "quorvaneBounds";
constexpr const char* kGrowth = "quorvaneGrowth";  // move right, move down, widen, heighten
constexpr const char* kAlign = "quorvaneAlign";    // 1 top, 2 bottom

const ClientArea* AreaOf(const QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = dynamic_cast<const ClientArea*>(parent)) return area;
    return nullptr;
}

}  // namespace

void ClientArea::Place(QWidget* widget, QRect bounds, const forms::Growth& growth, int align) {
    widget->setProperty(kBounds, bounds);
    // An invalid value removes the property, so a control without growth fails the isValid tests
    // in PlaceAt, resizeEvent and ColumnWidth.
    widget->setProperty(
        kGrowth, growth.None() ? QVariant()
                               : QVariant(QRectF(growth.MoveRight, growth.MoveDown, growth.Widen, growth.Heighten)));
    // Alignment counts only for a direct child of the area, since the area's edges are used as
    // coordinates in the parent; deeper down, bounds and growth apply.
    const bool aligned = align != 0 && dynamic_cast<ClientArea*>(widget->parentWidget());
    widget->setProperty(kAlign, aligned ? align : 0);
    PlaceAt(widget, AreaOf(widget));
}

// Starts from the stored bounds, not from the current geometry, so repeated resizes pile up no
// rounding. With 100 pixels of extra width, a move share of 0.5 shifts a control 50 to the right
// and a widen share of 1 makes it 100 wider.
void ClientArea::PlaceAt(QWidget* widget, const ClientArea* area) {
    QRect place = widget->property(kBounds).toRect();
    const int align = widget->property(kAlign).toInt();
    const QVariant growth = widget->property(kGrowth);
    if (area && align == 1) place = {0, place.y(), area->width(), place.height()};
    if (area && align == 2) place = {0, area->height() - place.height(), area->width(), place.height()};
    if (area && align == 0 && growth.isValid()) {
        const QRectF share = growth.toRectF();
        const QSize extra = area->Extra();
        place.translate(qRound(share.x() * extra.width()), qRound(share.y() * extra.height()));
        place.setSize(place.size() +
                      QSize(qRound(share.width() * extra.width()), qRound(share.height() * extra.height())));
    }
    if (widget->geometry() != place) widget->setGeometry(place);
}

// Scales by the grid's present width over its placed one: a scaled column of 50 in a grid that
// went from 200 to 300 becomes 75. The width test also guards the division.
int ColumnWidth(const QWidget* grid, int designed) {
    const int width = grid->property(kBounds).toRect().width();
    if (!grid->property(kGrowth).isValid() || width <= 0 || grid->width() <= width) return Scaled(designed);
    return static_cast<int>(std::lround(Scaled(designed) * static_cast<double>(grid->width()) / width));
}

QSize ClientArea::Extra() const {
    return {std::max(0, width() - size_.width()), std::max(0, height() - size_.height())};
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The search is recursive, so growing controls inside panels follow too.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->property(kAlign).toInt() != 0 || child->property(kGrowth).isValid()) PlaceAt(child, this);
}

void ClientArea::SetClientSize(QSize size) {
    size_ = size;
    // Keeps the resizable scroll area from squeezing its widget below the form's size; it scrolls
    // instead.
    setMinimumSize(size);
    updateGeometry();
}

// QScrollArea caps its own hint at a size taken from the font, which would open large forms too
// small.
QSize ClientScroll::sizeHint() const {
    const int frame = 2 * frameWidth();
    return (widget() ? widget()->sizeHint() : QSize()) + QSize(frame, frame);
}

void FormWindow::Frame(QWidget* window, bool withMenuBar) {
    window_ = window;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (withMenuBar) {
        menuBar_ = new QMenuBar(window);
        layout->setMenuBar(menuBar_);
    }
    scroll_ = new ClientScroll(window);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    client_ = new ClientArea;
    scroll_->setWidget(client_);
    // The window's own background shows through, as the window draws it
    // (the scroll area would fill it), and Tab never stops at the scroll area.
    scroll_->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the filling on.
    client_->setAutoFillBackground(false);
    scroll_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll_);
}

QSize FormWindow::RoomOnScreen() const {
    const QScreen* screen = window_->screen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The frame the window manager draws, as far as it is known yet.
    const QSize frame = window_->isVisible() ? window_->frameGeometry().size() - window_->size() : QSize(8, 32);
    return screen->availableGeometry().size() - frame;
}

void FormWindow::SetClientSize(int width, int height, bool fixed) {
    client_->SetClientSize({Scaled(width), Scaled(height)});
    QLayout* layout = window_->layout();
    // Drops the cached hints, so that the total below counts the new client size.
    layout->invalidate();
    const QSize wanted = layout->totalSizeHint();
    const QSize room = RoomOnScreen();
    const bool fits = wanted.width() <= room.width() && wanted.height() <= room.height();
    if (fixed && fits) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else if (fixed) {
        // The fixed constraint would force the window back to its full hint, so it is lifted
        // before the smaller size is set. Wanted 1300 by 700 in a room of 1200 by 800 gives 1200
        // by 700.
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        window_->setFixedSize(wanted.boundedTo(room));
    } else {
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (!window_->isMaximized()) window_->resize(wanted.boundedTo(room));
    }
    layout->activate();
}

MainFormWindow::MainFormWindow(bool withMenuBar) { Frame(this, withMenuBar); }

void MainFormWindow::closeEvent(QCloseEvent* event) {
    // A refusal leaves the window open and Closed uncalled; with no CloseQuery set the window
    // closes unasked.
    if (CloseQuery && !CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    if (Closed) Closed();
}

ModalFormWindow::ModalFormWindow(bool withMenuBar) { Frame(this, withMenuBar); }

void ModalFormWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored; Escape with Shift, Ctrl or Alt goes on to QDialog.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qtui
