// The help commands of the settings menu and the settings window's help topics.
#include "Options.h"

#include <utility>

#include "forms/Components.h"
#include "help/Help.h"

namespace settings {

namespace {

// The Help menu's commands, in menu order, and the topic each opens. They only
// explain: "Save1" and "Close1" neither save nor close anything.
const std::pair<const char*, const char*> kHelpCommands[] = {
    {"InformationIndex1", "Welcome to the Information Index:"},
    {"NewCustomer1", "New Customer:"},
    {"RebillFromCustomerInDatabase1", "Rebill From Customer In Database:"},
    {"FindInvoiceInDatabase1", "Find Invoice In Database:"},
    {"DeleteCustomerInDatabase1", "Delete Customer In Database:"},
    {"UpDateCustomerInDatabase1", "Update Customer In Database:"},
    {"ReturnInvoiceToStock1", "Return Invoice To Stock:"},
    {"UndoLastPurchase1", "Undo Last Purchase:"},
    {"SaveSaleToDatabase1", "Save Sale To Database:"},
    {"PrintInvoice1", "Print Invoice:"},
    {"InvoiceOptions1", "Invoice Options:"},
    {"CustomerInformation1", "Customer Information:"},
    {"InvoiceInformation1", "Invoice Information:"},
    {"AmountTotals1", "Amount Totals:"},
    {"QuanityTax1", "Quantity/Tax:"},
    {"ProductInventory2", "Product Inventory:"},
    {"AddProductToStock1", "Add Product To Stock:"},
    {"MoveProductToInvoice1", "Move Product To Invoice:"},
    {"UpDateProduct1", "UpDate Product:"},
    {"DeleteProduct1", "Delete Product:"},
    {"AddShipping1", "Add Shipping:"},
    {"AddLabor1", "Add Labor:"},
    {"DatabaseFileTools1", "Database File Tools:"},
    {"ImportProductsCsv2", "Import Products From CSV:"},
    {"EmailInvoice1", "Email Invoice:"},
    {"CustomerFolder1", "Customer Folder:"},
    {"InvoiceReportEditor1", "Invoice Report/Editor:"},
    {"InventoryReportEditor2", "Inventory Report/Editor:"},
    {"InvoiceEditor2", "Invoice Editor:"},
    {"SaveInvoicePdf2", "Save Invoice As PDF:"},
    {"SendInvoiceEmail2", "Send Invoice By Email:"},
    {"PrintInvoiceReport1", "Print Invoice Report:"},
    {"PrintInventoryReport1", "Print Inventory Report:"},
    {"ExportSalesCsv2", "Export Sales Report As CSV:"},
    {"ExportInventoryCsv2", "Export Inventory Report As CSV:"},
    {"BackUpData2", "Back Up All Data:"},
    {"RestoreData2", "Restore All Data:"},
    {"OwnerInformation1", "Owner Information:"},
    {"SearchModes1", "Search Modes:"},
    {"Save1", "Save Options:"},
    {"Close1", "Close Options:"},
    {"InvoiceCount1", "Invoice Count#:"},
    {"DatabaseStatus1", "Database Status:"},
};

}  // namespace

// Gives the same kind of handler to two sets of controls: the Help menu's items, found by name
// from the table above, and the window's own group boxes and radio buttons, reached through their
// fields. Both sets must exist before this runs.
void TOptionsForm::WireHelpCommands() {
    // Takes the topic by value, so the text of either table becomes a string that the returned
    // handler owns. The handler can then run long after this method and its local table are gone.
    auto open = [this](std::string topic) {
        // Holds the form by pointer, so the form has to outlive the handlers. W is read through it
        // at each click.
        return [this, topic = std::move(topic)] { help::OpenInformationIndex(W, topic); };
    };
    // The cast is to a reference: a name that belongs to another kind of component throws
    // std::bad_cast here, while wiring, not at the first click.
    for (const auto& [name, topic] : kHelpCommands) dynamic_cast<forms::MenuItem&>(*Find(name)).OnClick = open(topic);

    // Topics are matched by their text, not by the control's name: double-clicking SearchDate asks
    // for "Invoice Date:". "Owner Information:" and "Search Modes:" also stand in the menu's
    // table, so a renamed topic has to change in both.
    const std::pair<forms::Control*, const char*> areas[] = {
        {GroupBox2, "Owner Information:"},
        {GroupBox1, "Search Modes:"},
        {FullName, "Full Name:"},
        {FirstName, "First Name:"},
        {LastName, "Last Name:"},
        {SearchDate, "Invoice Date:"},
        {PhoneNumber, "Customer Phone Number:"},
        {Invoice, "By Invoice:"},
    };
    // Only the double click is set, which leaves the OnClick handlers as they are.
    for (const auto& [control, topic] : areas) control->OnDblClick = open(topic);
}

}  // namespace settings
