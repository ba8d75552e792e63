#pragma once
// Notes what a label showed each time a message box came up: the match
// questions of a find are only seen together with the position beside them.
// It passes everything to the scripted backend, which answers and records.
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/ScriptedBackend.h"

namespace scale {

class LabelAtMessages : public forms::Backend {
public:
    LabelAtMessages(forms::ScriptedBackend& scripted, const forms::Label& label);
    ~LabelAtMessages() override;

    // One caption per message box shown, in order.
    std::vector<std::string> Captions;

    void Run(forms::Form& mainForm) override { scripted_.Run(mainForm); }
    void ShowModal(forms::Form& form) override { scripted_.ShowModal(form); }
    void CloseForm(forms::Form& form) override { scripted_.CloseForm(form); }
    void Terminate() override { scripted_.Terminate(); }
    void Changed(forms::Control& control, forms::Change what, int index) override {
        scripted_.Changed(control, what, index);
    }
    bool CellChanged(forms::StringGrid& grid, int col, int row) override {
        return scripted_.CellChanged(grid, col, row);
    }
    void Focus(forms::Control& control) override { scripted_.Focus(control); }
    void TimerChanged(forms::Timer& timer) override { scripted_.TimerChanged(timer); }
    void Destroyed(forms::Control& control) override { scripted_.Destroyed(control); }
    forms::ModalResult Message(forms::MsgType type, const std::string& text, forms::MsgButtons buttons,
                               forms::ModalResult defaultButton) override;
    bool RunFileDialog(forms::FileDialog& dialog) override { return scripted_.RunFileDialog(dialog); }
    bool RunPrintDialog(forms::PrintDialog& dialog) override { return scripted_.RunPrintDialog(dialog); }
    void Print(const std::string& title, const forms::RichEdit& text) override { scripted_.Print(title, text); }
    std::string PdfDocument(const std::string& title, const forms::RichEdit& text) override {
        return scripted_.PdfDocument(title, text);
    }
    bool ComposeMail(const std::string& subject, const std::string& attachment) override {
        return scripted_.ComposeMail(subject, attachment);
    }

private:
    forms::ScriptedBackend& scripted_;
    const forms::Label& label_;
};

}  // namespace scale
