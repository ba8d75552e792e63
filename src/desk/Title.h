#pragma once
// TTitleForm, the splash window shown once at start-up.
#include "Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace desk {

class TTitleForm : public forms::Form {
public:
    explicit TTitleForm(Windows& windows);

    forms::Bevel* Bevel1;
    forms::Image* Image1;
    forms::Timer* Timer1;

    // Shows the splash window, then starts the settings window's timer,
    // which counts the saved invoices.
    void Timer1Timer();

private:
    Windows& W;
};

}  // namespace desk
