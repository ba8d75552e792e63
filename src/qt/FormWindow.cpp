#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace qtui {

namespace {
constexpr const char* kAlign = "quorvaneAlign";  // 1 top, 2 bottom
}  // namespace

void ClientArea::SetAligned(QWidget* child, int align) {
    child->setProperty(kAlign, align);
    if (align != 0 && child->parentWidget()) PlaceAligned(child, child->parentWidget()->size());
}

void ClientArea::PlaceAligned(QWidget* child, QSize area) {
    const int align = child->property(kAlign).toInt();
    if (align == 1) child->setGeometry(0, child->y(), area.width(), child->height());
    if (align == 2) child->setGeometry(0, area.height() - child->height(), area.width(), child->height());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QObject* object : children())
        if (auto* child = qobject_cast<QWidget*>(object)) PlaceAligned(child, size());
}

void ClientArea::SetClientSize(QSize size) {
    size_ = size;
    updateGeometry();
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
    client_ = new ClientArea(window);
    layout->addWidget(client_);
}

void FormWindow::SetClientSize(int width, int height, bool fixed) {
    client_->SetClientSize({width, height});
    QLayout* layout = window_->layout();
    if (fixed) {
        client_->setFixedSize(width, height);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (!window_->isMaximized()) window_->resize(layout->totalSizeHint());
    }
    layout->activate();
}

MainFormWindow::MainFormWindow(bool withMenuBar) { Frame(this, withMenuBar); }

void MainFormWindow::closeEvent(QCloseEvent* event) {
    if (CloseQuery && !CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    if (Closed) Closed();
}

ModalFormWindow::ModalFormWindow(bool withMenuBar) { Frame(this, withMenuBar); }

void ModalFormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qtui
