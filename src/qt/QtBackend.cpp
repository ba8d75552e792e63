/*
 * Passes the forms library's calls on to one Impl, which holds the printer, the timers and the
 * windows; mail goes to the platform code instead. Construction sets up the application and its
 * look before the backend becomes the current one. Destruction goes the other way: the former
 * backend is put back first, then the Impl takes down its timers and windows.
 */
#include "QtBackend.h"

#include <QIcon>
#include <QLocale>
#include <QStyleFactory>

#include "BackendImpl.h"
#include "FormWindow.h"
#include "InputFilter.h"
#include "KeyboardOrder.h"
#include "LocaleDate.h"
#include "WindowScale.h"
#include "platform/Programs.h"
#include "platform/ShortDate.h"

// The pictures are compiled into this static library; they are registered
// from outside any namespace, as Qt needs.
static void InitPictures() { Q_INIT_RESOURCE(resources); }

namespace qtui {

namespace {

// The program's own icon on every window, at each size it is drawn in.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icon/quorvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

QtBackend::Impl::Impl(int& argc, char** argv, WindowFont font) {
    // Must come first, since fonts, styles and widgets need an application. One that already
    // exists is used but not owned, so it outlives this object.
    if (!QApplication::instance()) ownApp_ = std::make_unique<QApplication>(argc, argv);
    InitPictures();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The same look on every desktop, in the desktop's font.
    QApplication::setStyle(new MenuKeysStyle(QStyleFactory::create("Fusion")));
    UseWindowFont(font == WindowFont::Designed ? DesignedFont() : QApplication::font());
    QApplication::setWindowIcon(ProgramIcon());
    input_ = std::make_unique<InputFilter>(*this);
    ShowAccessKeysWithAlt();
}

QtBackend::Impl::~Impl() {
    // Timers go first, so none can fire into a half-dismantled Impl.
    timers_.clear();
    // doomed_ holds the windows Forget hid and left to the event loop, which may not turn again. A
    // QPointer is null once its window is gone, and deleting null does nothing. The maps are
    // emptied before the deletes, so a lookup made meanwhile finds no dying widget.
    std::vector<QPointer<QWidget>> windows = std::move(doomed_);
    for (auto& [control, entry] : windows_) windows.push_back(entry.Widget);
    windows_.clear();
    widgets_.clear();
    for (QPointer<QWidget>& window : windows) delete window.data();
}

QtBackend::QtBackend(int& argc, char** argv, WindowFont font)
    : impl_(std::make_unique<Impl>(argc, argv, font)), previous_(forms::CurrentBackend()) {
    forms::SetBackend(this);
    const QString localeFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A locale format that cannot be carried over leaves the platform's short date format as it
    // was.
    if (auto format = ShortDateFormatOf(localeFormat)) platform::SetShortDateFormat(*format);
}

QtBackend::~QtBackend() {
    // Put back before the Impl goes, so that forms calls made during the teardown no longer come
    // here.
    forms::SetBackend(previous_);
    impl_.reset();
}

QWidget* QtBackend::WidgetOf(const forms::Control& control) { return impl_->WidgetOf(control); }
QWidget* QtBackend::ClientAreaOf(const forms::Form& form) {
    FormWindow* window = impl_->WindowOf(form);
    return window ? window->Client() : nullptr;
}
void QtBackend::Build(forms::Form& form) { impl_->BuildForm(form); }
// Only stored here: RunPrintDialog reads it and switches the printer to the file, so the path
// takes effect with the next print dialog, not with Print alone.
void QtBackend::PrintToPdf(const std::string& pdfPath) { impl_->pdfPath = pdfPath; }
// Call it before Run, which reads windowClass once as it sets the application's name.
void QtBackend::SetDesktopIdentity(const std::string& windowClass, const std::string& desktopId) {
    impl_->windowClass = QString::fromStdString(windowClass);
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
}

void QtBackend::Run(forms::Form& mainForm) { impl_->Run(mainForm); }
void QtBackend::ShowModal(forms::Form& form) { impl_->ShowModal(form); }
void QtBackend::CloseForm(forms::Form& form) { impl_->CloseForm(form); }
void QtBackend::Terminate() { impl_->Terminate(); }

void QtBackend::Changed(forms::Control& control, forms::Change what, int index) {
    impl_->Changed(control, what, index);
}
bool QtBackend::CellChanged(forms::StringGrid& grid, int col, int row) { return impl_->CellChanged(grid, col, row); }
void QtBackend::Focus(forms::Control& control) { impl_->Focus(control); }
void QtBackend::TimerChanged(forms::Timer& timer) { impl_->TimerChanged(timer); }
void QtBackend::Destroyed(forms::Control& control) {
    // impl_ is already null while reset() destroys the Impl.
    if (impl_) impl_->Forget(control);
}

forms::ModalResult QtBackend::Message(forms::MsgType type, const std::string& text, forms::MsgButtons buttons,
                                      forms::ModalResult defaultButton) {
    return impl_->Message(type, text, buttons, defaultButton);
}
bool QtBackend::RunFileDialog(forms::FileDialog& dialog) { return impl_->RunFileDialog(dialog); }
bool QtBackend::RunPrintDialog(forms::PrintDialog& dialog) { return impl_->RunPrintDialog(dialog); }
void QtBackend::Print(const std::string& title, const forms::RichEdit& text) { impl_->Print(title, text); }
std::string QtBackend::PdfDocument(const std::string& title, const forms::RichEdit& text) {
    return impl_->PdfDocument(title, text);
}
bool QtBackend::ComposeMail(const std::string& subject, const std::string& attachment) {
    return platform::ComposeMail(subject, attachment, std::chrono::seconds(10));
}

}  // namespace qtui
