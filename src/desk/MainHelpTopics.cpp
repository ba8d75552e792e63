// The information index's topics, opened by double-clicks on this window
// and by F1 where the keyboard is.
#include "Main.h"
#include "help/Help.h"

namespace desk {

// Works from two tables: the controls in the first get a double-click handler and a help keyword,
// those in the second a keyword alone. The form then gets its own keyword and the one handler that
// turns a topic into an opened index. No control stands in both tables, so neither loop overwrites
// what the other set.
void TMainForm::DeclareHelpTopics() {
    // The pointers are copied here and followed in the loop without a null check, so the controls
    // must exist before this runs.
    const std::pair<forms::Control*, const char*> topics[] = {
        {ToolBar1, "Main Tool Bar:"},
        {GroupBox1, "Customer Information:"},
        {GroupBox2, "Invoice Information:"},
        {GroupBox3, "Amount Totals:"},
        {Label12, "Invoice Count#:"},
        {GroupBox6, "Quantity/Tax:"},
        {GroupBox5, "Invoice Option Settings:"},
        {GroupBox4, "Product Inventory:"},
        {Label1, "Supplier Name:"},
        {Label2, "Street Address:"},
        {Label3, "City:"},
        {Label4, "State:"},
        {Label5, "Zip Code:"},
        {Label8, "Products Listing:"},
        {Label6, "Phone Number:"},
        {Label7, "Product:"},
        {Label9, "Price:"},
        {Label10, "Available Stock:"},
        {Label11, "Weight Oz:"},
        {Panel1, "Tool Bar Products:"},
        {DataBaseStatus, "Database Status:"},
        {Label13, "Percent:"},
    };
    for (const auto& [control, topic] : topics) {
        std::string text = topic;
        // The text is captured by value because the handler runs long after this pass of the loop
        // has ended; a reference would dangle. W is reached through the form when the click comes,
        // so the form must outlive the handler.
        control->OnDblClick = [this, text] { help::OpenInformationIndex(W, text); };
        control->SetHelpKeyword(text);
    }

    // What F1 opens where the keyboard is: a button its command's topic, a
    // product box its label's; any other control its area's, above.
    const std::pair<forms::Control*, const char*> focusTopics[] = {
        {NewInvoice, "New Customer:"},
        {ReBill, "Rebill From Customer In Database:"},
        {FindCustomer, "Find Invoice In Database:"},
        {DeleteCustomer, "Delete Customer In Database:"},
        {UpDateCustomer, "Update Customer In Database:"},
        {ReturnToStock, "Return Invoice To Stock:"},
        {UndoPurchase, "Undo Last Purchase:"},
        {SaveSale, "Save Sale To Database:"},
        {PrintInvoice, "Print Invoice:"},
        {OptionsSettings, "Invoice Options:"},
        {SupplierName, "Supplier Name:"},
        {SupplierStreet, "Street Address:"},
        {SupplierCity, "City:"},
        {SupplierState, "State:"},
        {SupplierZip, "Zip Code:"},
        {SupplierPhone, "Phone Number:"},
        {Product, "Product:"},
        {ProductPrice, "Price:"},
        {Stock, "Available Stock:"},
        {WeightOz, "Weight Oz:"},
        {ProductSearch, "Products Listing:"},
        {ProductListing, "Products Listing:"},
        {AddProduct, "Add Product To Stock:"},
        {Purchase, "Move Product To Invoice:"},
        {UpDate, "UpDate Product:"},
        {DeleteProduct, "Delete Product:"},
        {ShippingEnable, "Add Shipping:"},
        {LaborEnable, "Add Labor:"},
    };
    // These controls get no double-click handler. SupplierName, for example, shares the topic
    // "Supplier Name:" with Label1, but only the label opens it on a double-click.
    for (const auto& [control, topic] : focusTopics) control->SetHelpKeyword(topic);
    SetHelpKeyword("Welcome to the Information Index:");
    // The topic arrives as an argument, so this one handler serves every keyword, where each
    // double-click handler carries its own text.
    OnHelp = [this](const std::string& topic) { help::OpenInformationIndex(W, topic); };
}

}  // namespace desk
