#include "Options.h"

#include "desk/Main.h"
#include "forms/Backend.h"

namespace settings {

using namespace forms;

TOptionsForm::TOptionsForm(desk::Windows& windows)
    : Form("OptionsForm", "Invoice Option Settings", 371, 295), W(windows) {
    // Every control and the menu are declared here by the settings work; the
    // timer already completes start-up.
    GroupBox2 = nullptr;
    OwnerFirstName = OwnerLastName = Street = Phone = TodaysDate = City = State = Zip = nullptr;
    GroupBox1 = nullptr;
    FullName = FirstName = LastName = SearchDate = PhoneNumber = Invoice = nullptr;
    SaveOptions = ExitOptions = nullptr;
    Gauge1 = nullptr;
    PrintDialog1 = nullptr;
    OpenDialog1 = OpenDialog2 = SaveDialog1 = SaveDialog2 = nullptr;
    MainMenu1 = nullptr;
    GenerateEmailInvoice1 = GenerateCustomerFolder1 = nullptr;
    RemoveMinMaxBoxes();
    Timer1 = Add<Timer>(this, "Timer1", 100);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TOptionsForm::LoadOptionSettings() {}
void TOptionsForm::SaveOptionSettings() {}
void TOptionsForm::FormCreate() {}
void TOptionsForm::FormShow() {}
void TOptionsForm::SaveOptionsClick() {}
void TOptionsForm::ExitOptionsClick() {}
void TOptionsForm::GenerateEmailInvoice1Click() {}
void TOptionsForm::GenerateCustomerFolder1Click() {}

void TOptionsForm::Timer1Timer() {
    Timer1->SetEnabled(false);
    W.MainForm->CountInvoices();
    MessageDlg("Database Ready!!!", MsgType::Information, MsgButtons::Ok);
}

}  // namespace settings
