#pragma once
// The backend for tests. Message boxes and dialogs are answered from a script
// and recorded; modal forms are handed to a callback; timers fire when the
// test says so; printed documents are recorded with their title and lines,
// and so are the PDF documents made and the mail composers opened.
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "Backend.h"
#include "RichEdit.h"

namespace forms {

struct ShownMessage {
    MsgType Type;
    std::string Text;
    MsgButtons Buttons;
    ModalResult DefaultButton = ModalResult::Ok;
};

struct PrintedDocument {
    std::string Title;
    std::vector<std::string> Lines;
    forms::Font Font;
};

struct ComposedMail {
    std::string Subject, Attachment;
};

class ScriptedBackend : public Backend {
public:
    ScriptedBackend();
    ~ScriptedBackend() override;

    // --- the script ---
    // The next questions (boxes with more than OK) are answered with these,
    // in order; then with OK, or Save where the box asks to save.
    void Answer(ModalResult result) { answers_.push_back(result); }
    // The next file dialogs choose these files; nullopt cancels.
    void ChooseFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    // Drops the answers and files scripted but not yet taken.
    void ForgetScript() {
        answers_.clear();
        files_.clear();
    }
    // The next print dialogs are confirmed or cancelled; unscripted ones are confirmed.
    void ConfirmPrint(bool confirm) { prints_.push_back(confirm); }
    // Called with every message box as it shows, the scripted answers not
    // yet taken: a test can look at the windows while the box is up, and
    // answer a question itself by returning a button.
    std::function<std::optional<ModalResult>(const ShownMessage&)> WhenAsked;
    // Called while the named form is shown modally; it closes afterwards
    // unless the callback closed it itself.
    void WhenShown(const std::string& formName, std::function<void(Form&)> callback);

    // Makes the bytes of each PDF document; unset, a stand-in is made (see
    // StandInPdf), so tests need no window system to save one.
    std::function<std::string(const std::string& title, const RichEdit& text)> PdfWriter;
    static std::string StandInPdf(const std::string& title, const std::vector<std::string>& lines);

    // Fires enabled timers, oldest enabling first, until none is enabled or
    // the rounds are used up; returns how many fired.
    int FireTimers(int maxRounds = 100);
    std::vector<Timer*> EnabledTimers() const { return timers_; }

    // --- the record ---
    std::vector<ShownMessage> Messages;
    std::vector<std::string> ModalForms;  // names, in the order shown
    std::vector<FileDialog*> FileDialogs;
    std::vector<PrintedDocument> Printed;
    std::vector<PrintedDocument> Pdfs;
    // Each is also handed to the system's xdg-email, found on PATH (a test
    // puts a stand-in there), and waited for until it ends.
    std::vector<ComposedMail> Mails;
    Control* Focused = nullptr;
    bool Terminated = false;
    // The values a gauge showed, in order: the last kGaugeHistory at least,
    // so a scan of many records keeps its memory flat.
    static constexpr std::size_t kGaugeHistory = 4096;
    std::map<std::string, std::vector<int>> GaugeLog;

    // --- Backend ---
    void Run(Form& mainForm) override;
    void ShowModal(Form& form) override;
    void CloseForm(Form& form) override;
    void Terminate() override { Terminated = true; }
    void Changed(Control& control, Change what, int index) override;
    bool CellChanged(StringGrid&, int, int) override { return false; }
    void Focus(Control& control) override { Focused = &control; }
    void TimerChanged(Timer& timer) override;
    ModalResult Message(MsgType type, const std::string& text, MsgButtons buttons, ModalResult defaultButton) override;
    bool RunFileDialog(FileDialog& dialog) override;
    bool RunPrintDialog(PrintDialog& dialog) override;
    void Print(const std::string& title, const RichEdit& text) override;
    std::string PdfDocument(const std::string& title, const RichEdit& text) override;
    bool ComposeMail(const std::string& subject, const std::string& attachment) override;

private:
    std::deque<ModalResult> answers_;
    std::deque<std::optional<std::string>> files_;
    std::deque<bool> prints_;
    std::map<std::string, std::function<void(Form&)>> whenShown_;
    std::vector<Timer*> timers_;
    Backend* previous_;
};

}  // namespace forms
