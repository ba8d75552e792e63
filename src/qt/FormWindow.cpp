#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace qtui {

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
    event->accept();
    if (Closed) Closed();
}

ModalFormWindow::ModalFormWindow(bool withMenuBar) { Frame(this, withMenuBar); }

void ModalFormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qtui
