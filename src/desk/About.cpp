/*
 * Builds a fixed-size dialog of an icon, text lines and one button, all laid out in pixels by the
 * constructor. The button's click goes to CloseAboutClick, which closes the form.
 */
#include "About.h"

#include "forms/Declare.h"

namespace desk {

using namespace forms;

TAboutForm::TAboutForm(Windows&) : Form("AboutForm", "About Quorvane", 298, 240) {
    RemoveMinMaxBoxes();
    Bevel1 = Add<forms::Bevel>(this, "Bevel1");
    Bevel1->SetBounds({10, 10, 104, 104});
    ProgramIcon = Add<Image>(this, "ProgramIcon");
    // Sits 4 pixels inside the bevel on each side: 10 + 4 = 14, and 104 - 8 = 96.
    ProgramIcon->SetBounds({14, 14, 96, 96});
    ProgramIcon->SetPictureName("about");
    Label1 = AddLabel(*this, this, "Label1", "Programming design:", {126, 14, 160, 16});
    Version = AddLabel(*this, this, "Version", "Version 3.0.1", {126, 34, 160, 16});
    Maker = AddLabel(*this, this, "Maker", "Zyq Software", {126, 64, 160, 16});
    Street = AddLabel(*this, this, "Street", "12 Ledger Lane", {126, 82, 160, 16});
    CityLine = AddLabel(*this, this, "CityLine", "Springfield, IL 62701", {126, 100, 160, 16});
    Email = AddLabel(*this, this, "Email", "support@quorvane.example", {126, 118, 168, 16});
    Year = AddLabel(*this, this, "Year", "Copyright 2026", {126, 136, 160, 16});
    // Centred across the form: (298 - 80) / 2 = 109.
    CloseAbout = AddButton(*this, this, "CloseAbout", "Close", "Close About Quorvane", "close", {109, 190, 80, 32});
    CloseAbout->OnClick = [this] { CloseAboutClick(); };
}

void TAboutForm::CloseAboutClick() { Close(); }

}  // namespace desk
