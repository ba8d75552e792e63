#include "QtWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <stdexcept>

#include "desk/Main.h"
#include "desk/Program.h"
#include "forms/Form.h"
#include "qt/QtBackend.h"

namespace bench {

// Answers each modal window on the first turn of its loop: OK in message
// boxes, the close box elsewhere (the splash window), or, in the window held
// for them, runs the steps first. Tells the texts of the boxes as they show.
class ModalAnswerer : public QObject {
public:
    std::function<void(const QString& text, QMessageBox::Icon icon)> OnBox;
    QString LastBox;
    ModalAnswerer() { qApp->installEventFilter(this); }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    // The window of this name runs the steps when it next shows.
    void Hold(const std::string& windowName, std::function<void()> steps) {
        held_ = QString::fromStdString(windowName);
        heldSteps_ = std::move(steps);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(object);
        if (!window->isWindow() || !window->isModal()) return false;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            LastBox = box->text();
            if (OnBox) OnBox(box->text(), box->icon());
        }
        std::function<void()> steps;
        if (!held_.isEmpty() && window->objectName() == held_) {
            held_.clear();
            steps = std::move(heldSteps_);
        }
        // Posted after the form's own show step, which the backend posts before its loop.
        QTimer::singleShot(0, this, [guard = QPointer<QWidget>(window), steps = std::move(steps)] {
            if (steps && guard && guard->isVisible()) steps();
            Answer(guard);
        });
        return false;
    }

private:
    QString held_;
    std::function<void()> heldSteps_;

    static void Answer(QWidget* window) {
        if (!window || !window->isVisible()) return;
        auto* box = qobject_cast<QMessageBox*>(window);
        QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
        if (ok)
            ok->click();
        else
            window->close();
    }
};

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so for every window it shows.
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A handler that itself makes Qt report something is not entered again.
    static bool inside = false;
    if (inside || text.contains("propagateSizeHints")) return;
    inside = true;
    if (standardHandler) standardHandler(type, context, text);
    inside = false;
}

}  // namespace

QtWindow::QtWindow(int& argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(DropSizeHintNotes);
    backend_ = std::make_unique<qtui::QtBackend>(argc, argv);
}

QtWindow::~QtWindow() = default;

Run QtWindow::StartUp(const std::filesystem::path& folder, const std::function<void(desk::Windows&)>& whenReady) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Run run;
    bool ready = false;
    QString failure;
    std::exception_ptr stepsFailed;
    {
        const long before = ResidentKiB();
        ResetPeak();
        const auto start = Clock::now();
        desk::Program program;
        desk::TMainForm& main = *program.W().MainForm;
        ModalAnswerer answers;
        answers_ = &answers;
        // Once the ready box is answered and nothing modal is left, the desk is the user's.
        QTimer settle;
        QObject::connect(&settle, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget()) return;
            settle.stop();
            // Nothing may be thrown through Qt's event loop.
            try {
                if (ready && whenReady) whenReady(program.W());
            } catch (...) {
                stepsFailed = std::current_exception();
            }
            backend_->WidgetOf(main)->close();
        });
        answers.OnBox = [&](const QString& text, QMessageBox::Icon icon) {
            if (ready) return;
            if (text == "Database Ready!!!") {
                run.Ms = MillisecondsSince(start);
                run.PeakKiB = PeakResidentKiB();
                run.GrowthKiB = run.PeakKiB - before;
                ready = true;
                settle.start(1);
            } else if (icon == QMessageBox::Critical) {
                failure = text;
                settle.start(1);
            }
        };
        program.Run();
    }
    // The desk's windows go now rather than in the next start-up's loop:
    // what runs next in this process runs without them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::current_path(previous);
    if (stepsFailed) std::rethrow_exception(stepsFailed);
    if (!ready)
        throw std::runtime_error("the start-up in the Qt window in " + folder.string() +
                                 " did not show \"Database Ready!!!\"" +
                                 (failure.isEmpty() ? "" : ": " + failure.toStdString()));
    return run;
}

void QtWindow::CatchUp() { QApplication::processEvents(); }

void QtWindow::InModal(forms::Form& form, const std::function<void()>& steps) {
    if (!answers_) throw std::logic_error("a modal window is shown only in the steps of a start-up");
    std::exception_ptr failed;
    // Nothing may be thrown through Qt's event loop.
    answers_->Hold(form.Name(), [&] {
        try {
            steps();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    form.ShowModal();
    answers_->Hold({}, {});
    if (failed) std::rethrow_exception(failed);
}

std::string QtWindow::LastBox() const { return answers_ ? answers_->LastBox.toStdString() : std::string(); }

int QtWindow::RowsInWindow(const forms::Control& listOrGrid) {
    auto* view = qobject_cast<QAbstractItemView*>(backend_->WidgetOf(listOrGrid));
    return view && view->model() ? view->model()->rowCount() : -1;
}

}  // namespace bench
