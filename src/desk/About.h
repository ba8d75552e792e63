/*
 * Declares a form whose constructor fills the public control pointers and whose single click
 * handler closes it.
 */
#pragma once
// TAboutForm, the About box.
#include "Windows.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace desk {

class TAboutForm : public forms::Form {
public:
    explicit TAboutForm(Windows& windows);

    forms::Bevel* Bevel1;
    forms::Image* ProgramIcon;
    forms::Label *Label1, *Version, *Maker, *Street, *CityLine, *Email, *Year;
    forms::Button* CloseAbout;

    void CloseAboutClick();
};

}  // namespace desk
