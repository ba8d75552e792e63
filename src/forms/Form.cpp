/*
 * Keeps a form's controls and leaves showing and closing to the current backend, which calls back
 * into DoShow and DoClose. Those two set the showing flag before the event runs, so a handler
 * already sees the new state.
 */
#include "Form.h"

#include <exception>

#include "Backend.h"
#include "Dispatch.h"

namespace forms {

Form::Form(std::string name, std::string caption, int clientWidth, int clientHeight)
    : Control(nullptr, std::move(name)), caption_(std::move(caption)) {
    SetBounds(0, 0, clientWidth, clientHeight);
    SetVisible(false);
}

Form::~Form() {
    // Children go before the form; the newest first, as they were declared.
    while (!owned_.empty()) owned_.pop_back();
}

void Form::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Change::Text);
}

Control* Form::Find(const std::string& name) const {
    // Names are not checked for duplicates: the control declared first wins. The form itself is
    // not searched.
    for (const auto& control : owned_)
        if (control->Name() == name) return control.get();
    return nullptr;
}

std::vector<Control*> Form::AllControls() const {
    std::vector<Control*> all;
    for (const auto& control : owned_) all.push_back(control.get());
    return all;
}

void Form::ShowModal() { CurrentBackend()->ShowModal(*this); }

void Form::Close() { CurrentBackend()->CloseForm(*this); }

bool Form::CanClose() {
    if (!OnCloseQuery) return true;
    try {
        return OnCloseQuery();
    } catch (const std::exception& error) {
        MessageDlg(error.what(), MsgType::Error, MsgButtons::Ok);
        return false;
    }
}

void Form::Help(const Control* focused) {
    // Without a focused control the walk starts at the form; it ends with null above the topmost
    // parent.
    const Control* asked = focused ? focused : this;
    while (asked && asked->HelpKeyword().empty()) asked = asked->Parent();
    if (!asked || !OnHelp) return;
    const std::string keyword = asked->HelpKeyword();
    // Capturing the keyword by reference is enough, because Dispatch runs the handler before it
    // returns.
    Dispatch([this, &keyword] { OnHelp(keyword); });
}

void Form::DoShow() {
    showing_ = true;
    Dispatch(OnShow);
}

void Form::DoClose() {
    showing_ = false;
    Dispatch(OnClose);
}

}  // namespace forms
