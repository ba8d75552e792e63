/*
 * A backend that shows no windows: it drives forms from prepared callbacks and answers, and
 * records the boxes, dialogs, prints, PDFs and mails the program asks for. It is the current
 * backend from construction to destruction and then puts the previous one back, so nested ones
 * must end in reverse order. Prepared answers are queues used up from the front; an empty queue
 * falls back to a fixed answer.
 */
#include "ScriptedBackend.h"

#include <algorithm>

#include "Components.h"
#include "Controls.h"
#include "Form.h"
#include "platform/Programs.h"

namespace forms {

ScriptedBackend::ScriptedBackend() : previous_(CurrentBackend()) { SetBackend(this); }
ScriptedBackend::~ScriptedBackend() { SetBackend(previous_); }

void ScriptedBackend::WhenShown(const std::string& formName, std::function<void(Form&)> callback) {
    whenShown_[formName] = std::move(callback);
}

int ScriptedBackend::FireTimers(int maxRounds) {
    int fired = 0;
    // The front is read afresh each round, since firing may change the list through TimerChanged.
    // The limit ends the loop when a timer stays enabled.
    for (; fired < maxRounds && !timers_.empty(); ++fired) timers_.front()->Fire();
    return fired;
}

void ScriptedBackend::Run(Form& mainForm) { mainForm.DoShow(); }

void ScriptedBackend::ShowModal(Form& form) {
    ModalForms.push_back(form.Name());
    form.DoShow();
    auto it = whenShown_.find(form.Name());
    if (it != whenShown_.end() && it->second) it->second(form);
    // A form the callback left open is closed without asking CanClose, so ShowModal doesn't return
    // with it showing.
    if (form.Showing()) form.DoClose();
}

// A form closed by the program is asked first, as the user's close box asks.
void ScriptedBackend::CloseForm(Form& form) {
    if (form.Showing() && form.CanClose()) form.DoClose();
}

void ScriptedBackend::Changed(Control& control, Change, int) {
    auto* gauge = dynamic_cast<Gauge*>(&control);
    if (!gauge) return;
    std::vector<int>& log = GaugeLog[gauge->Name()];
    // The older half goes once the log is twice the history: a step stays cheap.
    if (log.size() >= 2 * kGaugeHistory) log.erase(log.begin(), log.end() - kGaugeHistory);
    log.push_back(gauge->Progress());
}

void ScriptedBackend::TimerChanged(Timer& timer) {
    // Removed first, so a timer is listed at most once; one enabled again goes to the back.
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
    if (timer.Enabled()) timers_.push_back(&timer);
}

ModalResult ScriptedBackend::Message(MsgType type, const std::string& text, MsgButtons buttons,
                                     ModalResult defaultButton) {
    // Recorded before any answer is sought, so WhenAsked finds the box already in Messages.
    Messages.push_back({type, text, buttons, defaultButton});
    if (WhenAsked) {
        // A copy: the callback may show further boxes.
        const ShownMessage shown = Messages.back();
        if (std::optional<ModalResult> answer = WhenAsked(shown); answer && buttons != MsgButtons::Ok) return *answer;
    }
    // A box with only an OK button takes no prepared answer, which leaves the queue for real
    // questions. WhenAsked still hears of it, but its answer is not used.
    if (buttons == MsgButtons::Ok) return ModalResult::Ok;
    if (answers_.empty()) return buttons == MsgButtons::SaveDiscardCancel ? ModalResult::Save : ModalResult::Ok;
    ModalResult result = answers_.front();
    answers_.pop_front();
    return result;
}

bool ScriptedBackend::RunFileDialog(FileDialog& dialog) {
    FileDialogs.push_back(&dialog);
    // With nothing prepared the dialog counts as cancelled, as with an empty choice; the print
    // dialog, by contrast, counts as confirmed.
    if (files_.empty()) return false;
    auto choice = files_.front();
    files_.pop_front();
    if (!choice) return false;
    dialog.FileName = *choice;
    return true;
}

bool ScriptedBackend::RunPrintDialog(PrintDialog&) {
    if (prints_.empty()) return true;
    bool confirm = prints_.front();
    prints_.pop_front();
    return confirm;
}

void ScriptedBackend::Print(const std::string& title, const RichEdit& text) {
    Printed.push_back({title, text.Lines(), text.Font()});
}

std::string ScriptedBackend::StandInPdf(const std::string& title, const std::vector<std::string>& lines) {
    std::string bytes = "PDF stand-in: " + title + "\n";
    for (const std::string& line : lines) bytes += line + "\n";
    return bytes;
}

std::string ScriptedBackend::PdfDocument(const std::string& title, const RichEdit& text) {
    // Recorded first, so the request is kept even if PdfWriter fails.
    Pdfs.push_back({title, text.Lines(), text.Font()});
    return PdfWriter ? PdfWriter(title, text) : StandInPdf(title, text.Lines());
}

bool ScriptedBackend::ComposeMail(const std::string& subject, const std::string& attachment) {
    Mails.push_back({subject, attachment});
    // Unlike printing, the mail is also handed on to the platform, and its result is returned.
    return platform::ComposeMail(subject, attachment, std::nullopt);
}

}  // namespace forms
