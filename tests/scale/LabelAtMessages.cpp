/*
 * Stands in as the forms backend for its own lifetime: each message box has the label's caption
 * noted first, then the scripted backend, put back by the destructor, answers it.
 */
#include "LabelAtMessages.h"

namespace scale {

LabelAtMessages::LabelAtMessages(forms::ScriptedBackend& scripted, const forms::Label& label)
    : scripted_(scripted), label_(label) {
    forms::SetBackend(this);
}

LabelAtMessages::~LabelAtMessages() { forms::SetBackend(&scripted_); }

forms::ModalResult LabelAtMessages::Message(forms::MsgType type, const std::string& text, forms::MsgButtons buttons,
                                            forms::ModalResult defaultButton) {
    Captions.push_back(label_.Caption());
    return scripted_.Message(type, text, buttons, defaultButton);
}

}  // namespace scale
