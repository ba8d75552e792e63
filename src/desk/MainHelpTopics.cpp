// The information index's topics, opened by double-clicks on this window.
#include "Main.h"
#include "help/Help.h"

namespace desk {

void TMainForm::DeclareHelpTopics() {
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
        control->OnDblClick = [this, text] { help::OpenInformationIndex(W, text); };
    }
}

}  // namespace desk
