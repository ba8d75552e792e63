#pragma once
// TOptionsForm, the settings window: the owner information, the search mode,
// the saved switches, and the program's command menu.
#include "desk/Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace settings {

class TOptionsForm : public forms::Form {
public:
    explicit TOptionsForm(desk::Windows& windows);

    forms::Timer* Timer1;

    void LoadOptionSettings();
    // Completes start-up and every reload of the invoice database.
    void Timer1Timer();

private:
    desk::Windows& W;
};

}  // namespace settings
