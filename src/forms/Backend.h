#pragma once
// Everything that is modal, outside the process or on the screen goes through
// this one interface, so that the same forms run in a real window or in a test.
#include <string>

#include "Change.h"

namespace forms {

class Control;
class Form;
class StringGrid;
class Timer;
class FileDialog;
class PrintDialog;
class RichEdit;

enum class MsgType { Information, Confirmation, Warning, Error };
// OK alone, OK and Cancel, or Save, Discard and Cancel for a question about
// changes that are not saved yet.
enum class MsgButtons { Ok, OkCancel, SaveDiscardCancel };
enum class ModalResult { Ok, Cancel, Save, Discard };

class Backend {
public:
    virtual ~Backend() = default;

    // Shows the main form and handles events until it closes.
    virtual void Run(Form& mainForm) = 0;
    // Shows the form modally and returns when it has been closed.
    virtual void ShowModal(Form& form) = 0;
    virtual void CloseForm(Form& form) = 0;
    // Ends the program once the current handler returns.
    virtual void Terminate() = 0;

    // The control's shown state changed in what; index names the entry of a
    // one-entry change (ItemsAdded: the first new one).
    virtual void Changed(Control& control, Change what, int index) = 0;
    // A cell's text changed. True when the backend will take the cells set
    // after it with StringGrid::TakeChangedCells: until then the grid only
    // widens its span of changed cells, so a report's many cells cost a
    // compare each.
    virtual bool CellChanged(StringGrid& grid, int col, int row) = 0;
    virtual void Focus(Control& control) = 0;
    virtual void TimerChanged(Timer& timer) = 0;
    // A control is going away: a backend drops whatever it built for it.
    virtual void Destroyed(Control&) {}

    // A message box; its text is shown as plain text, never as markup. The
    // default button is the one Return presses.
    virtual ModalResult Message(MsgType type, const std::string& text, MsgButtons buttons,
                                ModalResult defaultButton) = 0;
    // Open and save dialogs: true when the user chose a file (left in FileName).
    virtual bool RunFileDialog(FileDialog& dialog) = 0;
    // True when the user confirmed; the chosen printer is kept for Print.
    virtual bool RunPrintDialog(PrintDialog& dialog) = 0;
    // Prints the rich edit's lines in its font as one job under the title.
    virtual void Print(const std::string& title, const RichEdit& text) = 0;
    // The rich edit's lines laid out on pages as Print lays them out, as
    // the bytes of a PDF document under the title, its fonts embedded.
    virtual std::string PdfDocument(const std::string& title, const RichEdit& text) = 0;
    // Opens the desktop's mail composer on a new message with the subject
    // and the file attached; false when no mail program is set up.
    virtual bool ComposeMail(const std::string& subject, const std::string& attachment) = 0;
};

// The backend in use. Set once before any form is created.
Backend* CurrentBackend();
void SetBackend(Backend* backend);

// The program's title, shown on the task bar and on message boxes.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);

// A modal message box; returns the button pressed. Closing the box without
// a button is Cancel where there is one.
ModalResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                       ModalResult defaultButton = ModalResult::Ok);

// A new message in the desktop's mail composer with the file attached;
// false when no mail program is set up.
bool ComposeMail(const std::string& subject, const std::string& attachment);

}  // namespace forms
