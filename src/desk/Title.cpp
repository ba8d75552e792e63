/*
 * Builds the splash window and runs it from its timer: the window is shown modally, and only after
 * it closes is the settings window's timer started.
 */
#include "Title.h"

#include "settings/Options.h"

namespace desk {

TTitleForm::TTitleForm(Windows& windows) : Form("TitleForm", "Zyq Quorvane v3.0", 441, 266), W(windows) {
    RemoveMinMaxBoxes();
    Bevel1 = Add<forms::Bevel>(this, "Bevel1");
    Bevel1->SetBounds({4, 4, 433, 258});
    Bevel1->SetStyle(forms::BevelStyle::Raised);
    Image1 = Add<forms::Image>(this, "Image1");
    Image1->SetBounds({8, 8, 425, 250});
    Image1->SetPictureName("splash");
    Timer1 = Add<forms::Timer>(this, "Timer1", 100);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TTitleForm::Timer1Timer() {
    // Disabled first, so it cannot fire again while the modal window is open.
    Timer1->SetEnabled(false);
    ShowModal();
    W.OptionsForm->Timer1->SetEnabled(true);
}

}  // namespace desk
