#include "QtWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <stdexcept>

#include "desk/Main.h"
#include "desk/Program.h"
#include "qt/QtBackend.h"

namespace bench {

namespace {

// Answers each modal window on the first turn of its loop: OK in message
// boxes, the close box elsewhere (the splash window). Tells the texts of the
// boxes as they show.
class ModalAnswerer : public QObject {
public:
    std::function<void(const QString& text, QMessageBox::Icon icon)> OnBox;
    ModalAnswerer() { qApp->installEventFilter(this); }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(object);
        if (!window->isWindow() || !window->isModal()) return false;
        if (auto* box = qobject_cast<QMessageBox*>(window); box && OnBox) OnBox(box->text(), box->icon());
        // Posted after the form's own show step, which the backend posts before its loop.
        QTimer::singleShot(0, this, [guard = QPointer<QWidget>(window)] { Answer(guard); });
        return false;
    }

private:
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

Run QtWindow::StartUp(const std::filesystem::path& folder, const std::function<void(desk::TMainForm&)>& whenReady) {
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
        // Once the ready box is answered and nothing modal is left, the desk is the user's.
        QTimer settle;
        QObject::connect(&settle, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget()) return;
            settle.stop();
            // Nothing may be thrown through Qt's event loop.
            try {
                if (ready && whenReady) whenReady(main);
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
    std::filesystem::current_path(previous);
    if (stepsFailed) std::rethrow_exception(stepsFailed);
    if (!ready)
        throw std::runtime_error("the start-up in the Qt window in " + folder.string() +
                                 " did not show \"Database Ready!!!\"" +
                                 (failure.isEmpty() ? "" : ": " + failure.toStdString()));
    return run;
}

void QtWindow::CatchUp() { QApplication::processEvents(); }

int QtWindow::ListedInWindow(desk::TMainForm& main) {
    auto* list = qobject_cast<QListWidget*>(backend_->WidgetOf(*main.ProductListing));
    return list ? list->count() : -1;
}

}  // namespace bench
