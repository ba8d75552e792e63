/*
 * Holds the program's one backend pointer and its title, and forwards message boxes and mail to
 * that backend. The backend is not owned here and must be set before either call.
 */
#include "Backend.h"

namespace forms {

namespace {
Backend* current = nullptr;
std::string title;
}

const std::string& ApplicationTitle() { return title; }
void SetApplicationTitle(std::string newTitle) { title = std::move(newTitle); }

Backend* CurrentBackend() { return current; }
void SetBackend(Backend* backend) { current = backend; }

ModalResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons, ModalResult defaultButton) {
    // This box has no OK button, so Ok, the declared default, becomes Save.
    if (buttons == MsgButtons::SaveDiscardCancel && defaultButton == ModalResult::Ok) defaultButton = ModalResult::Save;
    return current->Message(type, text, buttons, defaultButton);
}

bool ComposeMail(const std::string& subject, const std::string& attachment) {
    return current->ComposeMail(subject, attachment);
}

}  // namespace forms
