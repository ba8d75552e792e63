#pragma once
// The real window system: every control of a form gets a Qt widget, placed at
// its bounds, and both sides are kept in step. Everything modal (forms,
// message boxes, dialogs, printing) runs in Qt's own modal loops.
#include <memory>
#include <string>

#include "forms/Backend.h"

class QWidget;

namespace qtui {

// The windows' font: the desktop's, their geometry scaled to it, or the one
// they were laid out for (pictures of the windows as designed, and tests that
// measure them).
enum class WindowFont { Desktop, Designed };

class QtBackend : public forms::Backend {
public:
    // Creates the application (unless one exists), becomes the current
    // backend and takes the short date format from the system's locale.
    QtBackend(int& argc, char** argv, WindowFont font = WindowFont::Desktop);
    // Puts back the backend that was in use before.
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // The widget built for a control (for a form: its window); null before
    // the form was first shown or built.
    QWidget* WidgetOf(const forms::Control& control);
    // The part of a form's window that holds its controls, below its menu bar.
    QWidget* ClientAreaOf(const forms::Form& form);
    // Builds the form's window and widgets without showing it.
    void Build(forms::Form& form);
    // From now on print dialogs confirm at once and print jobs go to this PDF file.
    void PrintToPdf(const std::string& pdfPath);
    // Names the program as its launcher does, so that the desktop matches its
    // windows to it: the window class (StartupWMClass) and the desktop file's
    // id (the Wayland app id). Without it the class is the program's title.
    void SetDesktopIdentity(const std::string& windowClass, const std::string& desktopId);

    void Run(forms::Form& mainForm) override;
    void ShowModal(forms::Form& form) override;
    void CloseForm(forms::Form& form) override;
    void Terminate() override;

    void Changed(forms::Control& control, forms::Change what, int index) override;
    bool CellChanged(forms::StringGrid& grid, int col, int row) override;
    void Focus(forms::Control& control) override;
    void TimerChanged(forms::Timer& timer) override;
    void Destroyed(forms::Control& control) override;

    forms::ModalResult Message(forms::MsgType type, const std::string& text, forms::MsgButtons buttons,
                               forms::ModalResult defaultButton) override;
    bool RunFileDialog(forms::FileDialog& dialog) override;
    bool RunPrintDialog(forms::PrintDialog& dialog) override;
    void Print(const std::string& title, const forms::RichEdit& text) override;
    std::string PdfDocument(const std::string& title, const forms::RichEdit& text) override;
    // Through xdg-email, waited for a few seconds: a mail program that opens
    // its window at once ends xdg-email; one still busy then counts as open.
    bool ComposeMail(const std::string& subject, const std::string& attachment) override;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
    forms::Backend* previous_;
};

}  // namespace qtui
