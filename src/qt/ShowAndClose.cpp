// The windows of the forms: building them, the main loop, modal loops,
// closing, and forgetting a form that goes away.
#include <QAbstractItemView>
#include <QMenuBar>

#include "BackendImpl.h"
#include "ControlModel.h"
#include "FormWindow.h"
#include "KeyboardOrder.h"

namespace qtui {

namespace {

Qt::WindowFlags FlagsOf(const forms::Form& form, bool main) {
    Qt::WindowFlags flags = (main ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.HasMinMaxBoxes()) {
        flags |= Qt::WindowMinimizeButtonHint;
        if (form.Border() == forms::BorderStyle::Sizeable) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

}  // namespace

void QtBackend::Impl::OrderTabs(forms::Form& form) {
    SetTabOrder(ScreenOrder(form, [this](const forms::Control& control) { return WidgetOf(control); }));
}

FormWindow* QtBackend::Impl::WindowOf(const forms::Form& form) const {
    auto it = windows_.find(&form);
    return it != windows_.end() && it->second.Widget ? it->second.Frame : nullptr;
}

FormWindow* QtBackend::Impl::BuildForm(forms::Form& form) {
    const bool main = &form == mainForm_;
    if (FormWindow* frame = WindowOf(form)) {
        if ((frame->Dialog() == nullptr) == main) return frame;
        Forget(form);  // built before it became the main form
    }
    const bool withMenu = form.Menu() != nullptr;
    FormWindow* frame;
    QWidget* window;
    if (main) {
        auto* w = new MainFormWindow(withMenu);
        frame = w;
        window = w;
    } else {
        auto* w = new ModalFormWindow(withMenu);
        frame = w;
        window = w;
    }
    window->setObjectName(QString::fromStdString(form.Name()));
    window->setWindowFlags(FlagsOf(form, main));
    windows_[&form] = {window, frame};
    widgets_[&form] = window;
    {
        SyncScope scope(*this);
        SyncForm(form, *frame);
    }
    if (withMenu) {
        BuildMenu(form, frame->MenuBar());
        OpenMenuOnF10(window, frame->MenuBar());
    }
    BuildChildren(form, frame->Client());
    OrderTabs(form);
    return frame;
}

void QtBackend::Impl::Run(forms::Form& mainForm) {
    // The program's name for the desktop, and so its windows' class. Not Qt's
    // display name: Qt would add it to every window title that does not end
    // with it, and a form's caption is its title as it stands.
    QApplication::setApplicationName(windowClass.isEmpty() ? QString::fromStdString(forms::ApplicationTitle())
                                                           : windowClass);
    mainForm_ = &mainForm;
    FormWindow* frame = BuildForm(mainForm);
    QWidget* window = frame->Window();
    // Closing the main window ends the program, with every other window.
    frame->Closed = [this, &mainForm] {
        if (mainForm.Showing()) mainForm.DoClose();
        EndProgram();
    };
    frame->CloseQuery = [&mainForm] { return mainForm.CanClose(); };
    if (mainForm.WindowState() == forms::WindowPlacement::Maximized)
        window->showMaximized();
    else
        window->show();
    QTimer::singleShot(0, window, [this, &mainForm] {
        mainForm.DoShow();
        if (forms::Control* active = mainForm.ActiveControl()) Focus(*active);
    });
    running_ = true;
    QApplication::exec();
    running_ = false;
    endRequested_ = false;
    if (WindowOf(mainForm)) {
        frame->Closed = nullptr;
        frame->CloseQuery = nullptr;
        window->hide();
    }
    mainForm_ = nullptr;
}

void QtBackend::Impl::ShowModal(forms::Form& form) {
    if (form.Showing()) return;
    FormWindow* frame = BuildForm(form);
    QDialog* dialog = frame->Dialog();
    if (!dialog) return;  // the main form is never modal
    OrderTabs(form);      // controls may have moved since the form was built
    QPointer<QDialog> guard(dialog);
    // The form's show step runs once the window is up and its loop turns,
    // so that the step may close it again.
    QTimer::singleShot(0, dialog, [this, &form] {
        form.DoShow();
        if (forms::Control* active = form.ActiveControl()) Focus(*active);
    });
    dialog->exec();
    if (guard) guard->hide();
    if (form.Showing()) form.DoClose();
}

void QtBackend::Impl::CloseForm(forms::Form& form) {
    FormWindow* frame = WindowOf(form);
    if (frame && frame->Window()->isVisible()) {
        if (QDialog* dialog = frame->Dialog())
            dialog->done(QDialog::Rejected);
        else
            frame->Window()->close();
        return;
    }
    if (form.Showing()) form.DoClose();
}

void QtBackend::Impl::Terminate() {
    endRequested_ = true;
    QTimer::singleShot(0, qApp, [this] {
        // Unless the program ended otherwise meanwhile.
        if (endRequested_) EndProgram();
    });
}

void QtBackend::Impl::EndProgram() {
    endRequested_ = false;
    if (running_) {
        // Leaves every loop at once, the modal ones included.
        QCoreApplication::exit(0);
        return;
    }
    // No main loop (a form shown on its own): close whatever is modal.
    for (auto& [control, entry] : windows_)
        if (entry.Widget && entry.Frame->Dialog() && entry.Widget->isVisible())
            entry.Frame->Dialog()->done(QDialog::Rejected);
}

void QtBackend::Impl::Forget(const forms::Control& control) {
    if (auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(control)))
        if (auto* reader = dynamic_cast<ControlModel*>(view->model())) {
            SyncScope scope(*this);
            reader->Release();
        }
    widgets_.erase(&control);
    if (&control == lastGrid_.Grid) lastGrid_ = {};
    actions_.erase(&control);
    if (auto timer = timers_.find(&control); timer != timers_.end()) {
        // Its own timeout may be what destroys the timer.
        timer->second->stop();
        timer->second.release()->deleteLater();
        timers_.erase(timer);
    }
    firing_.erase(&control);
    for (auto it = doubleClickOf_.begin(); it != doubleClickOf_.end();)
        it = it->second == &control ? doubleClickOf_.erase(it) : std::next(it);
    auto window = windows_.find(&control);
    if (window == windows_.end()) return;
    if (QWidget* widget = window->second.Widget) {
        for (QObject* child : widget->findChildren<QObject*>()) doubleClickOf_.erase(child);
        // The window may be the one whose event is running: it goes later,
        // deaf from now on.
        widget->hide();
        for (QObject* child : widget->findChildren<QObject*>()) child->blockSignals(true);
        widget->blockSignals(true);
        widget->deleteLater();
        std::erase_if(doomed_, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
        doomed_.push_back(widget);
    }
    if (&control == mainForm_) mainForm_ = nullptr;
    windows_.erase(window);
}

}  // namespace qtui
