#pragma once
// TMainForm, the invoice desk: the customer, the invoice and its totals, the
// product inventory, and the desk state shared by every invoice action.
#include <string>

#include "Amount.h"
#include "Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"
#include "forms/StringGrid.h"
#include "store/DataFiles.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace desk {

class TMainForm : public forms::Form {
public:
    explicit TMainForm(Windows& windows);

    // --- controls ---
    forms::ToolBar* ToolBar1;
    forms::Button *NewInvoice, *ReBill, *FindCustomer, *DeleteCustomer, *UpDateCustomer;
    forms::Button *ReturnToStock, *UndoPurchase, *SaveSale, *PrintInvoice, *OptionsSettings;

    forms::GroupBox* GroupBox1;  // "Customer Information"
    forms::Edit *FirstName, *LastName, *Street, *Phone, *TodaysDate, *City, *State, *Zip;

    forms::GroupBox* GroupBox2;  // "Invoice Information"
    forms::StringGrid* Invoice;
    forms::GroupBox* GroupBox3;  // "Amount Totals"
    forms::StringGrid* Totals;

    forms::GroupBox* GroupBox4;  // "Product Inventory"
    forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11;
    forms::Edit *SupplierName, *SupplierStreet, *SupplierCity, *SupplierState, *SupplierZip, *SupplierPhone;
    forms::Edit *Product, *ProductPrice, *Stock, *WeightOz;
    forms::CheckListBox* ProductListing;
    forms::Panel* Panel1;
    forms::Button *AddProduct, *Purchase, *UpDate, *DeleteProduct;

    forms::GroupBox* GroupBox5;  // "Invoice Option Settings"
    forms::Label *ShipPerOzLabel, *LaborAmountLabel;
    forms::Edit* ShipPerOz;
    forms::CheckBox* ShippingEnable;
    forms::Edit* LaborAmount;
    forms::CheckBox* LaborEnable;

    forms::GroupBox* GroupBox6;  // "Quantity/Tax"
    forms::Label *QuanityLabel, *TaxPercentLabel;
    forms::ComboBox* Quanity;
    forms::Edit* TaxPercent;
    forms::Label* Label13;  // "%"
    forms::CheckBox* TaxEnable;

    forms::Panel* StatusPanel;
    forms::Gauge* Gauge1;
    forms::Label* Label12;
    forms::Label* DataBaseStatus;

    // --- desk state ---
    store::DataFiles Files;
    store::ProductRecord ProductBuffer;
    store::InvoiceRecord InvoiceBuffer;
    std::string SelectedProduct;
    int LineIndex = 1;
    int SelectedRow = 1;
    int MovedQuantity = 0;
    Amount MovedPrice = 0;
    Amount RunningAmount = 0;
    Amount TaxTotal = 0;
    Amount LaborTotal = 0;
    Amount ShippingTotal = 0;
    Amount AmountToFormat = 0;
    std::string FormattedAmount;
    int FoundPosition = 0;
    int InvoiceCount = 0;
    int InvoiceNumber = 0;
    bool InvoiceEmpty = true;
    bool SalePending = true;

    // --- start-up ---
    void FormShow();
    void CountInvoices();
    void ClearInvoiceDesk();
    void ClearInvoiceLines();

    // --- the columns of the invoice and totals grids ---
    enum LineColumn { kProduct = 0, kQuantity = 1, kPrice = 2, kAmount = 3 };
    enum TotalsColumn { kShipping = 0, kTax = 1, kSubTotal = 2, kTotal = 3 };

    // --- status texts ---
    static constexpr const char* kReady = "Ready!!!";
    static std::string Busy(const std::string& text) { return "\"" + text + "\""; }

    // --- product inventory (MainProducts.cpp) ---
    void AddProductClick();
    void ProductListingClick();
    void UpDateClick();
    void DeleteProductClick();
    void LoadProductListing();
    void ProductFieldsToBuffer();
    void ReplaceProductRecord();
    // Selects the first listed product and shows it, when there is one.
    void SelectFirstProduct();
    // Selects the first listing entry whose text is the name, exactly, and
    // shows its product; false when no entry has the name.
    bool SelectListedProduct(const std::string& name);

    // --- invoice lines and totals (MainInvoiceLines.cpp) ---
    void PurchaseClick();
    bool AddInvoiceLine();
    void InvoiceClick();
    void FitInvoiceGrid();
    void FormatAmount();

    // --- undo and return to stock (MainUndo.cpp) ---
    void UndoPurchaseClick();
    void ReturnToStockClick();
    // Shows the raised stock in the Stock box and stores it in the record of
    // SelectedProduct; a failed store puts the box and ProductBuffer back.
    void StoreRaisedStock(const std::string& stock);

    // --- finding, rebilling and new invoices (MainFind.cpp) ---
    void FindCustomerClick();
    void ReBillClick();
    void NewInvoiceClick();
    void BufferToCustomerFields();
    void BufferToInvoiceDesk();

    // --- updating and deleting saved invoices (MainInvoiceUpdate.cpp) ---
    void UpDateCustomerClick();
    void DeleteCustomerClick();
    // The customer "FirstName LastName" of the saved invoice at FoundPosition;
    // false when the file holds no record there.
    bool ReadFoundCustomer(std::string& customer);

    // --- the information index's topics of this window (MainHelpTopics.cpp) ---
    void DeclareHelpTopics();

    // --- saving, exporting and printing (MainSale.cpp) ---
    void SaveSaleClick();
    void InvoiceDeskToBuffer();
    void PrintInvoiceClick();
    void OptionsSettingsClick();
    // Saves the laid-out invoice as the customer's rich-text file and creates
    // the customer's folder in the export folder, as the switches say.
    void ExportInvoice();

private:
    void DeclareToolBar();
    void DeclareCustomer();
    void DeclareInvoice();
    void DeclareProducts();
    void DeclareOptions();
    void DeclareStatus();

    Windows& W;
    bool firstShown_ = false;
};

}  // namespace desk
