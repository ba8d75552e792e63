// The main window: its controls, its first showing, and the routines that
// count and clear invoices.
#include "Main.h"

#include <exception>

#include "Title.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "ledger/HeadedGrid.h"
#include "platform/FileSystem.h"
#include "platform/RollbackJournal.h"
#include "platform/ShortDate.h"
#include "reports/Report.h"
#include "reports/Stock.h"
#include "settings/Options.h"
#include "store/RecordFile.h"

namespace desk {

using namespace forms;

namespace {
// Four columns take 416 of a grid's 438 pixels, which leaves 22 for the grid lines and the
// invoice's vertical scroll bar.
constexpr int kColumnWidth = 104;

// Today as the invoice stores it, so that what the desk shows is what Find
// by date compares.
std::string TodayAsStored() { return platform::FittedShortDateToday(store::invoice_layout::Date.Capacity); }
}  // namespace

// The Declare methods create the controls and must run before the tab chain, which uses pointers
// they fill: the search, listing and Move button come from DeclareProducts, the quantity from
// DeclareOptions. No file is read here; that waits for FormShow.
TMainForm::TMainForm(Windows& windows) : Form("MainForm", "Quorvane v3.0", 1004, 548), W(windows) {
    SetBorder(BorderStyle::Sizeable);
    SetWindowState(WindowPlacement::Maximized);
    DeclareToolBar();
    DeclareCustomer();
    DeclareInvoice();
    DeclareProducts();
    DeclareOptions();
    DeclareStatus();
    DeclareHelpTopics();
    // From the listing straight to the quantity and Move, so a sale by
    // keys takes a few presses.
    SetTabChain({ProductSearch, ProductListing, Quanity, Purchase});
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
}

void TMainForm::DeclareToolBar() {
    ToolBar1 = Add<forms::ToolBar>(this, "ToolBar1");
    ToolBar1->SetBounds({0, 0, 1004, 44});
    ToolBar1->SetAlign(Align::Top);
    int x = 4;
    // Each call places a button and moves x on by 78, the width of 74 plus a gap of 4, so the
    // order of the calls is the order on screen. The tenth button starts at 4 + 9 * 78 = 706 and
    // ends at 780, within the 1004 of the bar.
    auto tool = [&](const char* name, const char* caption, const char* hint, const char* glyph, char key) {
        auto* b = AddButton(*this, ToolBar1, name, caption, hint, glyph, {x, 3, 74, 38});
        // The ten letters given here and the four on the product panel (A, M, E, L) are all
        // different. A new button needs a letter outside both sets, or one key would stand for two
        // buttons.
        b->SetAccessKey(key);
        x += 78;
        return b;
    };
    NewInvoice = tool("NewInvoice", "New", "New Customer", "new", 'N');
    ReBill = tool("ReBill", "ReBill", "Rebill From Customer In Database", "rebill", 'B');
    FindCustomer = tool("FindCustomer", "Find", "Find Invoice In Database", "find", 'F');
    DeleteCustomer = tool("DeleteCustomer", "Delete", "Delete Customer In Database", "delete", 'D');
    // The product panel has a Delete and an Update button too. The spoken name tells a screen
    // reader's user which of the two is meant, as the caption alone does not.
    DeleteCustomer->SetAccessibleName("Delete customer");
    UpDateCustomer = tool("UpDateCustomer", "UpDate", "UpDate Customer In Database", "update", 'U');
    UpDateCustomer->SetAccessibleName("UpDate customer");
    ReturnToStock = tool("ReturnToStock", "Return", "Return Invoice To Stock", "return", 'R');
    UndoPurchase = tool("UndoPurchase", "Undo", "Undo Last Purchase", "undo", 'O');
    SaveSale = tool("SaveSale", "Sale", "Save Sale To Database", "save", 'S');
    PrintInvoice = tool("PrintInvoice", "Print", "Print Invoice", "print", 'P');
    OptionsSettings = tool("OptionsSettings", "Options", "Invoice Options", "options", 'T');
    NewInvoice->OnClick = [this] { NewInvoiceClick(); };
    ReBill->OnClick = [this] { ReBillClick(); };
    FindCustomer->OnClick = [this] { FindCustomerClick(); };
    DeleteCustomer->OnClick = [this] { DeleteCustomerClick(); };
    UpDateCustomer->OnClick = [this] { UpDateCustomerClick(); };
    ReturnToStock->OnClick = [this] { ReturnToStockClick(); };
    UndoPurchase->OnClick = [this] { UndoPurchaseClick(); };
    SaveSale->OnClick = [this] { SaveSaleClick(); };
    PrintInvoice->OnClick = [this] { PrintInvoiceClick(); };
    OptionsSettings->OnClick = [this] { OptionsSettingsClick(); };
}

void TMainForm::DeclareCustomer() {
    GroupBox1 = AddCaptioned<GroupBox>(*this, this, "GroupBox1", "Customer Information", {8, 50, 450, 112});
    GroupBox1->SetGrowth({0, 0.5, 0, 0});
    FirstName = AddEdit(*this, GroupBox1, "FirstName", "FirstName", 20, {10, 22, 150, 22});
    FirstName->SetAccessibleName("Customer first name");
    LastName = AddEdit(*this, GroupBox1, "LastName", "LastName", 20, {166, 22, 150, 22});
    LastName->SetAccessibleName("Customer last name");
    // Eight characters are enough for a date such as 12/21/26.
    TodaysDate = AddEdit(*this, GroupBox1, "TodaysDate", "Date", 8, {322, 22, 118, 22});
    TodaysDate->SetAccessibleName("Invoice date");
    Street = AddEdit(*this, GroupBox1, "Street", "Street", 40, {10, 50, 306, 22});
    Street->SetAccessibleName("Customer street");
    Phone = AddEdit(*this, GroupBox1, "Phone", "Phone", 12, {322, 50, 118, 22});
    Phone->SetAccessibleName("Customer phone");
    City = AddEdit(*this, GroupBox1, "City", "City", 24, {10, 78, 190, 22});
    City->SetAccessibleName("Customer city");
    State = AddEdit(*this, GroupBox1, "State", "State", 2, {206, 78, 36, 22});
    State->SetAccessibleName("Customer state");
    Zip = AddEdit(*this, GroupBox1, "Zip", "Zip", 10, {248, 78, 92, 22});
    Zip->SetAccessibleName("Customer zip code");
}

void TMainForm::DeclareInvoice() {
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Invoice Information", {8, 168, 450, 262});
    GroupBox2->SetGrowth({0, 0.5, 0, 1});
    Invoice = ledger::AddHeadedGrid(*this, GroupBox2, "Invoice", 4, kColumnWidth, 12, ScrollBars::Vertical,
                                    {6, 20, 438, 234});
    Invoice->SetAccessibleName("Invoice Information");
    Invoice->SetGrowth({0, 0.5, 0, 1});
    // Only the number columns are aligned right, so their digits line up; the product name column
    // is left as it is.
    ledger::RightAlign(*Invoice, {kQuantity, kPrice, kAmount});
    Invoice->OnClick = [this] { InvoiceClick(); };

    GroupBox3 = AddCaptioned<GroupBox>(*this, this, "GroupBox3", "Amount Totals", {8, 436, 450, 70});
    GroupBox3->SetGrowth({0, 0.5, 1, 0});
    Totals = ledger::AddHeadedGrid(*this, GroupBox3, "Totals", 4, kColumnWidth, 2, ScrollBars::None, {6, 20, 438, 42});
    Totals->SetAccessibleName("Amount Totals");
    Totals->SetGrowth({0, 0.5, 0, 0});
    ledger::RightAlign(*Totals, {kShipping, kTax, kSubTotal, kTotal});
}

void TMainForm::DeclareProducts() {
    GroupBox4 = AddCaptioned<GroupBox>(*this, this, "GroupBox4", "Product Inventory", {466, 50, 530, 340});
    GroupBox4->SetGrowth({0.5, 0.5, 0, 1});
    // Takes the label and edit members by reference and fills both. The edit sits 16 pixels under
    // its label and is 22 high, so a pair takes 38. Rows placed 42 apart leave a gap of 4: the
    // pair at y = 20 ends at 58 and the next starts at 62.
    auto field = [&](Label*& label, const char* labelName, const char* caption, Edit*& edit, const char* name,
                     int limit, int x, int y, int w, const char* spoken) {
        label = AddLabel(*this, GroupBox4, labelName, caption, {x, y, w, 16});
        edit = AddEdit(*this, GroupBox4, name, "", limit, {x, y + 16, w, 22});
        edit->SetAccessibleName(spoken);
    };
    field(Label1, "Label1", "Supplier Name", SupplierName, "SupplierName", 40, 10, 20, 290, "Supplier name");
    field(Label2, "Label2", "Street Address", SupplierStreet, "SupplierStreet", 40, 10, 62, 290,
          "Supplier street address");
    field(Label3, "Label3", "City", SupplierCity, "SupplierCity", 24, 10, 104, 170, "Supplier city");
    field(Label4, "Label4", "State", SupplierState, "SupplierState", 2, 186, 104, 36, "Supplier state");
    field(Label5, "Label5", "Zip Code", SupplierZip, "SupplierZip", 10, 228, 104, 72, "Supplier zip code");
    field(Label6, "Label6", "Phone Number", SupplierPhone, "SupplierPhone", 20, 10, 146, 170, "Supplier phone number");
    field(Label7, "Label7", "Product", Product, "Product", 20, 10, 188, 170, "Product name");
    field(Label9, "Label9", "Price", ProductPrice, "ProductPrice", 10, 10, 230, 92, "Product price");
    field(Label10, "Label10", "Available Stock", Stock, "Stock", 10, 108, 230, 92, "Available stock");
    field(Label11, "Label11", "Weight Oz", WeightOz, "WeightOz", 10, 206, 230, 94, "Product weight in ounces");

    Label8 = AddLabel(*this, GroupBox4, "Label8", "Products Listing", {312, 20, 92, 16});
    ProductSearch = AddEdit(*this, GroupBox4, "ProductSearch", "", 40, {404, 14, 116, 22});
    ProductSearch->SetTextHint("Find (Ctrl+F)");
    ProductSearch->SetAccessibleName("Find product");
    ProductSearch->SetGrowth({0, 0.5, 0, 0});
    // Search and listing are tied together through handlers on this form: typing runs
    // ProductSearchChange, while each of the two controls passes its keys to a handler of its own.
    ProductSearch->OnChange = [this] { ProductSearchChange(); };
    ProductSearch->OnKeyDown = [this](Key key) { return ProductSearchKeyDown(key); };
    ProductListing = Add<CheckListBox>(GroupBox4, "ProductListing");
    ProductListing->SetBounds({312, 36, 208, 238});
    ProductListing->SetAccessibleName("Products Listing");
    ProductListing->SetGrowth({0, 0.5, 0, 1});
    ProductListing->OnClick = [this] { ProductListingClick(); };
    ProductListing->OnKeyDown = [this](Key key) { return ProductListingKeyDown(key); };
    // The two shortcuts work differently. Ctrl+F names a control to focus and has no handler,
    // while F3 runs FindNextProductExecute and names no control.
    FindProduct = Add<Action>(this, "FindProduct", "Ctrl+F");
    FindProduct->FocusControl = ProductSearch;
    FindNextProduct = Add<Action>(this, "FindNextProduct", "F3");
    FindNextProduct->OnExecute = [this] { FindNextProductExecute(); };

    Panel1 = AddCaptioned<Panel>(*this, GroupBox4, "Panel1", "", {10, 282, 510, 48});
    Panel1->SetGrowth({0, 0, 1, 0});
    AddProduct = AddButton(*this, Panel1, "AddProduct", "Add", "Add Product To Stock", "add", {6, 5, 120, 38});
    AddProduct->SetAccessKey('A');
    Purchase = AddButton(*this, Panel1, "Purchase", "Move", "Move Product To Invoice", "move", {132, 5, 120, 38});
    Purchase->SetAccessKey('M');
    UpDate = AddButton(*this, Panel1, "UpDate", "Update", "Up Date Product", "update", {258, 5, 120, 38});
    // E rather than U, because the toolbar's customer UpDate button already has U; likewise Delete
    // below uses L, since D is taken.
    UpDate->SetAccessKey('E');
    UpDate->SetAccessibleName("Update product");
    DeleteProduct = AddButton(*this, Panel1, "DeleteProduct", "Delete", "Delete Product", "delete", {384, 5, 120, 38});
    DeleteProduct->SetAccessKey('L');
    DeleteProduct->SetAccessibleName("Delete product");
    AddProduct->OnClick = [this] { AddProductClick(); };
    Purchase->OnClick = [this] { PurchaseClick(); };
    UpDate->OnClick = [this] { UpDateClick(); };
    DeleteProduct->OnClick = [this] { DeleteProductClick(); };
}

void TMainForm::DeclareOptions() {
    GroupBox5 = AddCaptioned<GroupBox>(*this, this, "GroupBox5", "Invoice Option Settings", {466, 396, 262, 110});
    GroupBox5->SetGrowth({0.5, 0, 1, 0});
    ShipPerOzLabel = AddLabel(*this, GroupBox5, "ShipPerOzLabel", "Ship Per Oz", {10, 30, 80, 16});
    ShipPerOz = AddEdit(*this, GroupBox5, "ShipPerOz", "0.32", 5, {92, 26, 60, 22});
    ShipPerOz->SetAccessibleName("Shipping per ounce");
    ShippingEnable = AddCaptioned<CheckBox>(*this, GroupBox5, "ShippingEnable", "Add Shipping", {160, 26, 96, 22});
    LaborAmountLabel = AddLabel(*this, GroupBox5, "LaborAmountLabel", "Labor", {10, 68, 80, 16});
    LaborAmount = AddEdit(*this, GroupBox5, "LaborAmount", "0.00", 8, {92, 64, 60, 22});
    LaborAmount->SetAccessibleName("Labor amount");
    LaborEnable = AddCaptioned<CheckBox>(*this, GroupBox5, "LaborEnable", "Add Labor", {160, 64, 96, 22});

    GroupBox6 = AddCaptioned<GroupBox>(*this, this, "GroupBox6", "Quantity/Tax", {734, 396, 262, 110});
    GroupBox6->SetGrowth({1, 0, 1, 0});
    QuanityLabel = AddLabel(*this, GroupBox6, "QuanityLabel", "Quantity", {10, 30, 70, 16});
    Quanity = Add<ComboBox>(GroupBox6, "Quanity");
    Quanity->SetBounds({82, 26, 70, 22});
    Quanity->SetAccessibleName("Quantity");
    std::vector<std::string> quantities;
    // Builds 31 choices: 1 to 20 singly, 25 to 50 by fives, 60 to 100 by tens. An index is one
    // less than its quantity only for the first twenty; index 20 is already 25. Read the item's
    // text, not its index, to get the quantity.
    for (int q = 1; q <= 20; ++q) quantities.push_back(std::to_string(q));
    for (int q = 25; q <= 50; q += 5) quantities.push_back(std::to_string(q));
    for (int q = 60; q <= 100; q += 10) quantities.push_back(std::to_string(q));
    Quanity->SetItems(quantities);
    TaxPercentLabel = AddLabel(*this, GroupBox6, "TaxPercentLabel", "Tax", {10, 68, 70, 16});
    TaxPercent = AddEdit(*this, GroupBox6, "TaxPercent", "7.75", 5, {82, 64, 52, 22});
    TaxPercent->SetAccessibleName("Tax percent");
    Label13 = AddLabel(*this, GroupBox6, "Label13", "%", {138, 68, 14, 16});
    TaxEnable = AddCaptioned<CheckBox>(*this, GroupBox6, "TaxEnable", "Taxable", {160, 64, 96, 22});

    // Attached after the boxes have their starting texts, such as 0.32 and 7.75, so filling them
    // in cannot run a handler while the window is still being built.
    TaxEnable->OnClick = [this] { TaxEnableClick(); };
    ShippingEnable->OnClick = [this] { ShippingEnableClick(); };
    LaborEnable->OnClick = [this] { LaborEnableClick(); };
    TaxPercent->OnChange = [this] { TaxPercentChange(); };
    ShipPerOz->OnChange = [this] { ShipPerOzChange(); };
    LaborAmount->OnChange = [this] { LaborAmountChange(); };
}

void TMainForm::DeclareStatus() {
    StatusPanel = AddCaptioned<Panel>(*this, this, "StatusPanel", "", {0, 514, 1004, 34});
    StatusPanel->SetAlign(Align::Bottom);
    Gauge1 = Add<Gauge>(StatusPanel, "Gauge1");
    Gauge1->SetBounds({8, 7, 300, 20});
    // Progress is given to the gauge on a scale that ends at 100, whatever the number of records
    // behind it.
    Gauge1->SetMaxValue(100);
    Label12 = AddLabel(*this, StatusPanel, "Label12", "Invoice Count#:", {324, 9, 200, 16});
    DataBaseStatus = AddLabel(*this, StatusPanel, "DataBaseStatus", "Database Status:", {540, 9, 216, 16});
    // Starts where the database status ends, 540 + 216 = 756, so the two messages can show side by
    // side. It is empty until there is something to say.
    ExportStatus = AddLabel(*this, StatusPanel, "ExportStatus", "", {756, 9, 240, 16});
    ExportStatus->SetGrowth({0, 1, 0, 0});
}

// Runs once, when the window first becomes visible. A damaged inventory is
// listed up to the damage and reported once; the settings, the splash
// window and the count still follow, so that later sales are numbered right.
void TMainForm::FormShow() {
    if (firstShown_) return;
    // Set before the work, not after it, so that a further show, even one that comes while a
    // message box below is open, does not load everything a second time. It also stays set when
    // the method returns early.
    firstShown_ = true;

    const std::string dataFolder = platform::Files().CurrentFolder();
    // Has to come before the files are bound, created or rolled back. Without the lock the method
    // stops here, so nothing in the folder is changed or read by the steps below, and the desk
    // stays unfilled.
    if (!LockDataFolder(dataFolder)) return;
    Files = store::DataFiles::Bind(dataFolder);
    Files.CreateFolders();
    Files.RollBackUnfinishedAppends();
    // A change in place that a crash or power cut broke off is undone before
    // anything reads the files.
    for (const auto& [dat, journal] : Files.JournaledFiles()) {
        // The try is inside the loop, so a journal that cannot be rolled back is reported and the
        // remaining files still get their turn.
        try {
            platform::RollBackJournal(dat, journal);
        } catch (const std::exception& error) {
            MessageDlg(error.what(), MsgType::Error, MsgButtons::Ok);
        }
    }

    const char* invoiceHeads[] = {"Product", "Quantity", "Price", "Amount"};
    const char* totalsHeads[] = {"Shipping", "Tax", "Sub Total", "Total"};
    const char* stockHeads[] = {"Product", "Stock", "Price", "Amount"};
    const char* salesHeads[] = {"Product", "Sales", "Price", "Total"};
    // Also writes into the grids of the report and stock windows, so those forms must exist before
    // this window is first shown. Each heading list has four entries, one for each pass of the
    // loop.
    for (int c = 0; c < 4; ++c) {
        Invoice->SetCell(c, 0, invoiceHeads[c]);
        Totals->SetCell(c, 0, totalsHeads[c]);
        W.ReportForm->Invoice->SetCell(c, 0, salesHeads[c]);
        W.ReportForm->Totals->SetCell(c, 0, totalsHeads[c]);
        W.StockForm->Inventory->SetCell(c, 0, stockHeads[c]);
    }
    W.ReportForm->TotalLabor->SetCell(0, 0, "Labor");
    W.StockForm->Totals->SetCell(0, 0, "Inventory Totals");

    ShippingTotal = 0;
    // Row 0 holds the headings, so the first free invoice line and the selected row both start at
    // 1.
    LineIndex = 1;
    SelectedRow = 1;
    // Index 0 is the quantity 1, the first item added in DeclareOptions.
    Quanity->SetItemIndex(0);

    // The products before the damage are listed, and the first is shown.
    for (auto step : {&TMainForm::LoadProductListing, &TMainForm::SelectFirstProduct}) {
        // Each step gets its own try. If LoadProductListing throws at the damage,
        // SelectFirstProduct still runs on the products listed so far; a single try around both
        // would skip it.
        try {
            (this->*step)();
        } catch (const std::exception& error) {
            MessageDlg(error.what(), MsgType::Error, MsgButtons::Ok);
        }
    }

    TodaysDate->SetText(TodayAsStored());

    // The options file doubles as the sign of a first run: while it does not exist, the user is
    // asked to enter the business name and no settings are loaded.
    if (platform::Files().Exists(Files.OptionsDat)) {
        W.OptionsForm->LoadOptionSettings();
    } else {
        MessageDlg(
            "Please enter and save your business name by clicking the \"Options Button\" before you begin "
            "entering invoices and products into Quorvane.",
            MsgType::Information, MsgButtons::Ok);
    }

    InvoiceEmpty = true;
    SalePending = true;
    // The invoices are not counted in this method. The timer is started only after the lists and
    // settings are in place, and the caption set below reads busy until CountInvoices replaces it
    // with kReady.
    W.TitleForm->Timer1->SetEnabled(true);
    DataBaseStatus->SetCaption(Busy("Loading Invoice Database......Busy"));
    OptionsSettings->SetFocus();
}

// The file's length gives the count, and the buffer is left holding the last
// record, as reading every record would leave it. The count and its label
// are set as soon as the length is known: a part record at the end, met as
// that reading meets it, still leaves the count of the whole records, so the
// next sale gets the number of its place in the file. A count that fails
// leaves 0, never a figure of another file.
void TMainForm::CountInvoices() {
    InvoiceCount = 0;
    auto file = store::RecordFile<store::InvoiceRecord>::OpenForScanAndAppend(Files.InvoiceDat);
    InvoiceCount = file.Count();
    InvoiceNumber = InvoiceCount;
    Label12->SetCaption("Invoice Count#: " + std::to_string(InvoiceCount));
    file.SkipToEnd(InvoiceBuffer);
    file.Close();
    // Reached only when the last record was read and the file closed. If SkipToEnd throws, the
    // count and its label are already right, but the status is not set to ready here.
    DataBaseStatus->SetCaption(kReady);
}

// A desk that shows a saved invoice keeps its number.
void TMainForm::InvoicesRecounted(int count) {
    InvoiceCount = count;
    // A FoundPosition of 0 means that no saved invoice is on the desk. With saved invoice 5 shown
    // and the count going from 12 to 13, InvoiceNumber stays 5 while InvoiceCount and the label go
    // to 13.
    if (FoundPosition == 0) InvoiceNumber = count;
    Label12->SetCaption("Invoice Count#: " + std::to_string(count));
}

// For refreshing the screen after data has been written. An exception from show does not undo the
// write, so it becomes a warning that joins both texts, "<stored>, but <failed>: <reason>", and
// not an error. The false result tells the caller that the screen may not match the files.
bool TMainForm::ShowStored(const std::string& stored, const std::string& failed, const std::function<void()>& show) {
    try {
        show();
        return true;
    } catch (const std::exception& error) {
        MessageDlg(stored + ", but " + failed + ": " + error.what(), MsgType::Warning, MsgButtons::Ok);
        return false;
    }
}

// Resets what the desk shows of an invoice's lines and totals, with the counters that go with
// them. The customer's name and address, InvoiceBuffer and FoundPosition are left alone, so a
// caller that wants a wholly new invoice must deal with those itself.
void TMainForm::ClearInvoiceDesk() {
    // Starts at row 1 to keep the headings, which FormShow writes just once.
    for (int row = 1; row <= store::MaxInvoiceLines; ++row)
        for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, "");
    for (int col = 0; col < 4; ++col) Totals->SetCell(col, 1, "");
    LaborAmount->SetText("0.00");
    TodaysDate->SetText(TodayAsStored());
    ShippingTotal = 0;
    LineIndex = 1;
    SelectedRow = 1;
    // Comes last, so that a change handler run by the texts set above cannot leave the totals
    // marked as worked out.
    TotalsWorkedOut = false;
}

// Empties the lines and totals in the record buffer, not on the screen. This matters because the
// buffer can hold an earlier invoice: CountInvoices leaves the last saved one in it, and a shorter
// sale would otherwise keep that one's extra lines. The customer fields, date and LineIndex in the
// buffer are not touched.
void TMainForm::ClearInvoiceLines() {
    // Counts from 0 because these are the record's arrays; the grid loop in ClearInvoiceDesk
    // counts from 1 to pass over its heading row.
    for (int k = 0; k < store::MaxInvoiceLines; ++k) {
        InvoiceBuffer.LineProduct[k].clear();
        InvoiceBuffer.LineQuantity[k].clear();
        InvoiceBuffer.LinePrice[k].clear();
        InvoiceBuffer.LineAmount[k].clear();
    }
    InvoiceBuffer.Shipping.clear();
    InvoiceBuffer.Tax.clear();
    InvoiceBuffer.SubTotal.clear();
    InvoiceBuffer.Total.clear();
    InvoiceBuffer.Labor.clear();
}

}  // namespace desk
