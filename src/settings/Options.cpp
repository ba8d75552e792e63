// The settings window: its controls and menu, loading and saving Options.dat,
// the two export switches, and the timer that completes start-up.
#include "Options.h"

#include <cstddef>
#include <utility>

#include "desk/About.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/FileSystem.h"
#include "platform/ShortDate.h"

namespace settings {

using namespace forms;

namespace {

// The caption is where the menu shows a switch's state: a bullet for on, and two spaces in its
// place for off. ShowSwitchCaptions swaps between the two texts of a pair.
constexpr const char* kEmailInvoiceOff = "  Email Invoice";
constexpr const char* kEmailInvoiceOn = "\u2022 Email Invoice";
constexpr const char* kCustomerFolderOff = "  Customer Folder";
constexpr const char* kCustomerFolderOn = "\u2022 Customer Folder";

// One line of a menu as a form designer lists it: the depth below the menu,
// the control name and the caption ("-" for a separator).
struct MenuLine {
    // A line belongs to the nearest earlier line that is one level shallower, so the order of the
    // lines in a table matters as much as their depth.
    int Depth;
    const char* Name;
    const char* Caption;
};

// The names are also the keys by which MenuCommand finds an item to attach its handler, so a name
// changed here has to change there too. Captions can be changed freely, except the two switch
// captions, which ShowSwitchCaptions sets again.
const MenuLine kInvoiceMenu[] = {
    {0, "OpenInvoiceDatabase", "Open Invoice Database"},
    {0, "OpenInventoryDatabase", "Open Inventory Database"},
    {0, "ImportProductsCsv1", "Import Products From CSV..."},
    {0, "N1", "-"},
    {0, "SaveInvoice", "Save Invoice Database As..."},
    {0, "SaveInventory", "Save Inventory Database As..."},
    {0, "N2", "-"},
    {0, "DeleteInvoiceDataFile1", "Delete Invoice Database"},
    {0, "DeleteInventoryFile1", "Delete Inventory Database"},
    {0, "N8", "-"},
    {0, "BackUpData1", "Back Up All Data..."},
    {0, "RestoreData1", "Restore All Data..."},
    {0, "N3", "-"},
    {0, "InvoiceSettings1", "Invoice Settings"},
    {1, "GenerateEmailInvoice1", kEmailInvoiceOff},
    {1, "GenerateCustomerFolder1", kCustomerFolderOff},
    {0, "InvoiceEditor1", "Invoice Editor"},
    {0, "SaveInvoicePdf1", "Save Invoice As PDF..."},
    {0, "SendInvoiceEmail1", "Send Invoice By Email..."},
    {0, "Reports1", "Reports"},
    {1, "InvoiceReport1", "Invoice Report"},
    {1, "ReportEditor1", "Invoice Report Editor"},
    {1, "ExportSalesCsv1", "Export Sales Report As CSV..."},
    {1, "N4", "-"},
    {1, "InventoryReport1", "Inventory Report"},
    {1, "InventoryReportEditor1", "Inventory Report Editor"},
    {1, "ExportInventoryCsv1", "Export Inventory Report As CSV..."},
    {1, "N5", "-"},
    {1, "ProductsAnalysis1", "Products Sales Analysis"},
    {0, "Print1", "Print"},
    {1, "InvoiceReport2", "Print Invoice Report"},
    {1, "InventoryReport2", "Print Inventory Report"},
};

// Every command but the last opens the information index at its topic.
const MenuLine kHelpMenu[] = {
    {0, "InformationIndex1", "Information Index"},
    {0, "N6", "-"},
    {0, "ToolBar1", "Tool Bar"},
    {1, "NewCustomer1", "New Customer"},
    {1, "RebillFromCustomerInDatabase1", "Rebill From Customer In Database"},
    {1, "FindInvoiceInDatabase1", "Find Invoice In Database"},
    {1, "DeleteCustomerInDatabase1", "Delete Customer In Database"},
    {1, "UpDateCustomerInDatabase1", "UpDate Customer In Database"},
    {1, "ReturnInvoiceToStock1", "Return Invoice To Stock"},
    {1, "UndoLastPurchase1", "Undo Last Purchase"},
    {1, "SaveSaleToDatabase1", "Save Sale To Database"},
    {1, "PrintInvoice1", "Print Invoice"},
    {1, "InvoiceOptions1", "Invoice Options"},
    {0, "CustomerInformation1", "Customer Information"},
    {0, "InvoiceInformation1", "Invoice Information"},
    {0, "AmountTotals1", "Amount Totals"},
    {0, "QuanityTax1", "Quantity/Tax"},
    {0, "ProductInventory1", "Product Inventory"},
    {1, "ProductInventory2", "Product Inventory"},
    {1, "ToolBar2", "Tool Bar"},
    {2, "AddProductToStock1", "Add Product To Stock"},
    {2, "MoveProductToInvoice1", "Move Product To Invoice"},
    {2, "UpDateProduct1", "UpDate Product"},
    {2, "DeleteProduct1", "Delete Product"},
    {0, "InvoiceOptionSettings1", "Invoice Option Settings"},
    {1, "AddShipping1", "Add Shipping"},
    {1, "AddLabor1", "Add Labor"},
    {1, "Invoice2", "Invoice"},
    {2, "DatabaseFileTools1", "Database File Tools"},
    {2, "ImportProductsCsv2", "Import Products From CSV"},
    {2, "EmailInvoice1", "Email Invoice"},
    {2, "CustomerFolder1", "Customer Folder"},
    {2, "InvoiceReportEditor1", "Invoice Report/Editor"},
    {2, "InventoryReportEditor2", "Inventory Report/Editor"},
    {2, "InvoiceEditor2", "Invoice Editor"},
    {2, "SaveInvoicePdf2", "Save Invoice As PDF"},
    {2, "SendInvoiceEmail2", "Send Invoice By Email"},
    {2, "PrintInvoiceReport1", "Print Invoice Report"},
    {2, "PrintInventoryReport1", "Print Inventory Report"},
    {2, "ExportSalesCsv2", "Export Sales Report As CSV"},
    {2, "ExportInventoryCsv2", "Export Inventory Report As CSV"},
    {2, "BackUpData2", "Back Up All Data"},
    {2, "RestoreData2", "Restore All Data"},
    {1, "OwnerInformation1", "Owner Information"},
    {1, "SearchModes1", "Search Modes"},
    {1, "Save1", "Save"},
    {1, "Close1", "Close"},
    {0, "InvoiceCount1", "Invoice Count"},
    {0, "DatabaseStatus1", "Database Status"},
    {0, "N7", "-"},
    {0, "AboutQuorvane1", "About Quorvane"},
};

// Builds a menu tree in one pass over the table. parents[d] holds the item under which lines of
// depth d are added, and each line becomes the parent for the depth below it. In the help table
// "ToolBar2" at depth 1 is put in parents[2], so "AddProductToStock1" at depth 2 lands under it.
template <std::size_t N>
void AddMenuLines(Form& form, MenuItem* menu, const MenuLine (&lines)[N]) {
    // Four slots serve depths 0 to 2, since a line of depth 2 still writes parents[3]; a deeper
    // line needs a larger array. The slots after the first start as null, so a table has to begin
    // at depth 0 and go down one level at a time.
    MenuItem* parents[4] = {menu};
    for (const MenuLine& line : lines) {
        MenuItem* item = form.Add<MenuItem>(parents[line.Depth], line.Name, line.Caption);
        parents[line.Depth + 1] = item;
    }
}

// The name must be that of a menu item already added to the form: the result of Find is
// dereferenced unchecked, and the cast to a reference throws std::bad_cast for a control of
// another type.
MenuItem& MenuCommand(const Form& form, const char* name) { return dynamic_cast<MenuItem&>(*form.Find(name)); }

}  // namespace

// The order of the calls counts. FormCreate runs last because it sets properties of the save
// dialogs that DeclareComponents makes. The settings file is not read here; the controls start
// with their declared state until LoadOptionSettings or the user changes them.
TOptionsForm::TOptionsForm(desk::Windows& windows)
    : Form("OptionsForm", "Invoice Option Settings", 371, 295), W(windows) {
    SetBorder(BorderStyle::Single);
    DeclareOwner();
    DeclareSearchModes();
    DeclareButtons();
    DeclareComponents();
    DeclareMenu();
    OnShow = [this] { FormShow(); };
    FormCreate();
}

void TOptionsForm::DeclareOwner() {
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Owner Information", {8, 4, 355, 136});
    OwnerFirstName = AddEdit(*this, GroupBox2, "OwnerFirstName", "FirstName", 20, {12, 22, 160, 21});
    OwnerLastName = AddEdit(*this, GroupBox2, "OwnerLastName", "LastName", 20, {182, 22, 160, 21});
    Street = AddEdit(*this, GroupBox2, "Street", "Street", 40, {12, 50, 330, 21});
    Phone = AddEdit(*this, GroupBox2, "Phone", "Phone", 12, {12, 106, 160, 21});
    TodaysDate = AddEdit(*this, GroupBox2, "TodaysDate", "Date", 8, {182, 106, 90, 21});
    City = AddEdit(*this, GroupBox2, "City", "City", 24, {12, 78, 160, 21});
    State = AddEdit(*this, GroupBox2, "State", "State", 2, {182, 78, 36, 21});
    Zip = AddEdit(*this, GroupBox2, "Zip", "Zip", 10, {226, 78, 116, 21});
}

void TOptionsForm::DeclareSearchModes() {
    GroupBox1 = AddCaptioned<GroupBox>(*this, this, "GroupBox1", "Search Modes", {8, 146, 355, 90});
    FullName = AddCaptioned<RadioButton>(*this, GroupBox1, "FullName", "Search By: Full Name", {12, 20, 160, 18});
    FirstName = AddCaptioned<RadioButton>(*this, GroupBox1, "FirstName", "Search By: First Name", {12, 42, 160, 18});
    LastName = AddCaptioned<RadioButton>(*this, GroupBox1, "LastName", "Search By: Last Name", {12, 64, 160, 18});
    SearchDate = AddCaptioned<RadioButton>(*this, GroupBox1, "SearchDate", "Search By: Date", {182, 20, 160, 18});
    PhoneNumber =
        AddCaptioned<RadioButton>(*this, GroupBox1, "PhoneNumber", "Search By: Phone Number", {182, 42, 160, 18});
    Invoice = AddCaptioned<RadioButton>(*this, GroupBox1, "Invoice", "Search By: Invoice", {182, 64, 160, 18});
    // Gives the group a selected mode from the start, which is also what the first save records if
    // nothing else is chosen.
    FullName->SetChecked(true);
}

void TOptionsForm::DeclareButtons() {
    SaveOptions = AddButton(*this, this, "SaveOptions", "Save", "Save Option Settings", "save", {8, 244, 90, 30});
    ExitOptions = AddButton(*this, this, "ExitOptions", "Close", "Close Options Settings", "close", {104, 244, 90, 30});
    SaveOptions->OnClick = [this] { SaveOptionsClick(); };
    ExitOptions->OnClick = [this] { ExitOptionsClick(); };
    Gauge1 = Add<Gauge>(this, "Gauge1");
    Gauge1->SetBounds({202, 250, 161, 18});
}

void TOptionsForm::DeclareComponents() {
    Timer1 = Add<forms::Timer>(this, "Timer1", 100);
    // The timer serves as a one-shot: its handler switches it off first, and it has to be enabled
    // again for another count.
    Timer1->OnTimer = [this] { Timer1Timer(); };
    PrintDialog1 = Add<PrintDialog>(this, "PrintDialog1");
    OpenDialog1 = Add<FileDialog>(this, "OpenDialog1", DialogKind::Open);
    OpenDialog2 = Add<FileDialog>(this, "OpenDialog2", DialogKind::Open);
    SaveDialog1 = Add<FileDialog>(this, "SaveDialog1", DialogKind::Save);
    SaveDialog2 = Add<FileDialog>(this, "SaveDialog2", DialogKind::Save);
}

// The database tools, the reports and the help topics hang their work on
// these commands by name; until then they do nothing.
void TOptionsForm::DeclareMenu() {
    // Both menus are filled before any command is looked up, because MenuCommand can only find
    // items that exist.
    MainMenu1 = Add<MainMenu>(this, "MainMenu1");
    SetMenu(MainMenu1);
    auto* invoice = Add<MenuItem>(MainMenu1, "Invoice1", "Invoice");
    AddMenuLines(*this, invoice, kInvoiceMenu);
    auto* help = Add<MenuItem>(MainMenu1, "Help1", "Help");
    DeclareHelpMenu(help);

    // These two items are kept as members because their captions change at run time;
    // ShowSwitchCaptions uses the pointers after each load and each toggle.
    GenerateEmailInvoice1 = &MenuCommand(*this, "GenerateEmailInvoice1");
    GenerateCustomerFolder1 = &MenuCommand(*this, "GenerateCustomerFolder1");
    GenerateEmailInvoice1->OnClick = [this] { GenerateEmailInvoice1Click(); };
    GenerateCustomerFolder1->OnClick = [this] { GenerateCustomerFolder1Click(); };
    MenuCommand(*this, "InvoiceEditor1").OnClick = [this] { InvoiceEditor1Click(); };
    // The command stays visible in the menu but cannot be chosen.
    MenuCommand(*this, "ProductsAnalysis1").SetEnabled(false);
    WireDatabaseTools();
    WireProductImport();
    WireReportCommands();
    WireInvoicePdfCommands();
    WireBackUpCommands();
}

void TOptionsForm::DeclareHelpMenu(MenuItem* help) {
    AddMenuLines(*this, help, kHelpMenu);
    // The index at the end of the table has its own handler, which shows the about window; the
    // help topics are wired separately.
    MenuCommand(*this, "AboutQuorvane1").OnClick = [this] { AboutQuorvane1Click(); };
    WireHelpCommands();
}

// --- handlers ---

void TOptionsForm::FormCreate() {
    RemoveMinMaxBoxes();
    // Applies to both save dialogs of this window, so choosing an existing file asks before it is
    // replaced.
    for (FileDialog* dialog : {SaveDialog1, SaveDialog2}) {
        dialog->OverwritePrompt = true;
        dialog->HideReadOnly = true;
    }
}

// The first opening writes the settings file, so that from then on there is
// one to load at start-up.
void TOptionsForm::FormShow() {
    // With a settings file present nothing is written, and the date box keeps its current text.
    if (platform::Files().Exists(OptionsDat())) return;
    // The date is set before saving because SaveOptionSettings takes it from the box. It is fitted
    // to the capacity of the stored date field.
    TodaysDate->SetText(platform::FittedShortDateToday(store::options_layout::OptionsDate.Capacity));
    SaveOptionSettings();
}

void TOptionsForm::SaveOptionsClick() {
    // An error thrown by the save leaves this handler before the message, so "Settings Saved" is
    // shown only after the save has returned.
    SaveOptionSettings();
    MessageDlg("Option \"Settings Saved.\"", MsgType::Information, MsgButtons::Ok);
}

void TOptionsForm::ExitOptionsClick() { Close(); }

// Flips the switch in OptionsBuffer alone; Options.dat gets it at the next SaveOptionSettings. Any
// stored value other than 0 counts as on, so 0 becomes 1 and everything else becomes 0.
void TOptionsForm::GenerateEmailInvoice1Click() {
    OptionsBuffer.EmailInvoiceOn = OptionsBuffer.EmailInvoiceOn != 0 ? 0 : 1;
    ShowSwitchCaptions();
}

// Works like the email switch: the new state lives in the buffer until the settings are saved, and
// a reload before that replaces it with the stored one.
void TOptionsForm::GenerateCustomerFolder1Click() {
    OptionsBuffer.CustomerFolderOn = OptionsBuffer.CustomerFolderOn != 0 ? 0 : 1;
    ShowSwitchCaptions();
}

// After a database tool changed Invoice.dat, a count that fails says that
// the change is made.
void TOptionsForm::Timer1Timer() {
    // Switched off before the count and the message box, so that the timer cannot fire again while
    // either is still running.
    Timer1->SetEnabled(false);
    desk::TMainForm& main = *W.MainForm;
    // Takes the pending text and leaves CountFollows empty in one step, so the text is used for
    // one count only. An empty text means that no database change is waiting to be reported, and
    // the count runs plainly.
    const std::string changed = std::exchange(CountFollows, std::string());
    if (changed.empty())
        main.CountInvoices();
    else if (!main.ShowStored(changed, "counting its invoices failed", [&main] { main.CountInvoices(); }))
        return;
    // Reached after a plain count, or after a count following a change for which ShowStored
    // returned true; otherwise the handler has already returned without this message.
    MessageDlg("Database Ready!!!", MsgType::Information, MsgButtons::Ok);
}

void TOptionsForm::AboutQuorvane1Click() { W.AboutForm->ShowModal(); }

// --- loading and saving ---

// Runs within the main window's first showing. A settings file that cannot be
// read is reported here and start-up goes on, so that the invoice count and
// the rest of start-up still follow; the controls keep what they had.
void TOptionsForm::LoadOptionSettings() {
    // Only platform::Error is turned into a message; an exception of another kind still reaches
    // the caller.
    try {
        ReadOptionSettings();
    } catch (const platform::Error& error) {
        MessageDlg(error.what(), MsgType::Error, MsgButtons::Ok);
    }
}

void TOptionsForm::ReadOptionSettings() {
    // The record is read into a local array and decoded before any control is set, so an error
    // thrown while opening or reading leaves both OptionsBuffer and the controls as they were.
    char bytes[store::OptionsRecord::Size];
    platform::File file(OptionsDat(), platform::OpenMode::Read);
    file.ReadExact(bytes, sizeof bytes);
    file.Close();
    OptionsBuffer = store::OptionsRecord::Decode(bytes);

    const store::OptionsRecord& r = OptionsBuffer;
    OwnerFirstName->SetText(r.OwnerFirstName);
    OwnerLastName->SetText(r.OwnerLastName);
    Street->SetText(r.OwnerStreet);
    City->SetText(r.OwnerCity);
    State->SetText(r.OwnerState);
    Zip->SetText(r.OwnerZip);
    TodaysDate->SetText(r.OptionsDate);
    Phone->SetText(r.OwnerPhone);

    // Clearing a button selects no other; the settings of "Search By: Invoice"
    // are the record with no mode flag set, so that is what they bring back.
    FullName->SetChecked(r.ModeFullName != 0);
    FirstName->SetChecked(r.ModeFirstName != 0);
    LastName->SetChecked(r.ModeLastName != 0);
    SearchDate->SetChecked(r.ModeDate != 0);
    PhoneNumber->SetChecked(r.ModePhoneNumber != 0);
    // "Search By: Invoice" has no flag of its own, so it is recognised by all five being 0. The
    // calls above have then only cleared buttons, and without this line none of them would select
    // Invoice.
    if (!r.ModeFullName && !r.ModeFirstName && !r.ModeLastName && !r.ModeDate && !r.ModePhoneNumber)
        Invoice->SetChecked(true);

    // The tax, shipping and labor switches are stored with the settings but belong to the main
    // window, so loading sets its check boxes.
    desk::TMainForm& main = *W.MainForm;
    main.TaxEnable->SetChecked(r.TaxableOn != 0);
    main.ShippingEnable->SetChecked(r.ShippingOn != 0);
    main.LaborEnable->SetChecked(r.LaborOn != 0);

    // The email and folder switches have no check box; their captions are brought in line with the
    // buffer just decoded.
    ShowSwitchCaptions();
}

// The record goes to a temporary file beside Options.dat, which then takes
// its place in one step once it is on the disk: a save that fails leaves the
// old settings whole.
void TOptionsForm::SaveOptionSettings() {
    // A reference, so the buffer itself takes the new values before the file is written. If the
    // write fails, the buffer holds the new settings while Options.dat still holds the old ones.
    store::OptionsRecord& r = OptionsBuffer;
    r.OwnerFirstName = OwnerFirstName->Text();
    r.OwnerLastName = OwnerLastName->Text();
    r.OwnerStreet = Street->Text();
    r.OwnerCity = City->Text();
    r.OwnerState = State->Text();
    r.OwnerZip = Zip->Text();
    r.OptionsDate = TodaysDate->Text();
    r.OwnerPhone = Phone->Text();
    // The buttons become one flag each. With "Search By: Last Name" selected only ModeLastName is
    // 1; with "Search By: Invoice" all five are 0, which is the pattern ReadOptionSettings looks
    // for.
    r.ModeFullName = FullName->Checked() ? 1 : 0;
    r.ModeFirstName = FirstName->Checked() ? 1 : 0;
    r.ModeLastName = LastName->Checked() ? 1 : 0;
    r.ModeDate = SearchDate->Checked() ? 1 : 0;
    r.ModePhoneNumber = PhoneNumber->Checked() ? 1 : 0;
    // The switches of new sales, also while a saved invoice shows its own.
    const ledger::InvoiceTerms switches = W.MainForm->NewSaleSwitches();
    r.TaxableOn = switches.Taxed ? 1 : 0;
    r.ShippingOn = switches.Shipped ? 1 : 0;
    r.LaborOn = switches.LaborCharged ? 1 : 0;
    // EmailInvoiceOn and CustomerFolderOn already hold the switch states.

    char bytes[store::OptionsRecord::Size];
    r.Encode(bytes);
    const std::string& dat = OptionsDat();
    // Cuts the last four characters and adds the new extension: "Options.dat" has 11 characters,
    // the first 7 give "Options", and the result is "Options.tmp" in the same folder. This relies
    // on the path ending in a dot and three letters.
    platform::FileReplacement file(dat, dat.substr(0, dat.size() - 4) + ".tmp");
    file.Write(bytes, sizeof bytes);
    // The replacement takes effect here, so an error thrown by Write leaves the function before
    // the old file is replaced.
    file.Commit();
}

// --- helpers ---

void TOptionsForm::ShowSwitchCaptions() {
    // Sets both captions from the buffer each time, whichever switch changed, so it can be called
    // after any change to OptionsBuffer. It needs the two item pointers that DeclareMenu fills in.
    GenerateEmailInvoice1->SetCaption(OptionsBuffer.EmailInvoiceOn != 0 ? kEmailInvoiceOn : kEmailInvoiceOff);
    GenerateCustomerFolder1->SetCaption(OptionsBuffer.CustomerFolderOn != 0 ? kCustomerFolderOn
                                                                            : kCustomerFolderOff);
}

// The path is owned by the main window and handed out by reference, so W.MainForm has to exist
// whenever settings are loaded, saved or looked for.
const std::string& TOptionsForm::OptionsDat() const { return W.MainForm->Files.OptionsDat; }

}  // namespace settings
