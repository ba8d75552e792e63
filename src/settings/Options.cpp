#include "Options.h"

#include "desk/Main.h"
#include "forms/Backend.h"

namespace settings {

using namespace forms;

TOptionsForm::TOptionsForm(desk::Windows& windows)
    : Form("OptionsForm", "Invoice Option Settings", 371, 295), W(windows) {
    RemoveMinMaxBoxes();
    Timer1 = Add<Timer>(this, "Timer1", 100);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TOptionsForm::LoadOptionSettings() {}

void TOptionsForm::Timer1Timer() {
    Timer1->SetEnabled(false);
    W.MainForm->CountInvoices();
    MessageDlg("Database Ready!!!", MsgType::Information, MsgButtons::Ok);
}

}  // namespace settings
