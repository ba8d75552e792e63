#pragma once
// TMainForm, the invoice desk: the customer, the invoice and its totals, the
// product inventory, and the desk state shared by every invoice action.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"
#include "forms/StringGrid.h"
#include "ledger/Amount.h"
#include "ledger/InvoiceTerms.h"
#include "ledger/ProductPlaces.h"
#include "platform/FolderLock.h"
#include "store/DataFiles.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordChanges.h"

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
    forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
    forms::Edit *SupplierName, *SupplierStreet, *SupplierCity, *SupplierState, *SupplierZip, *SupplierPhone;
    forms::Edit *Product, *ProductPrice, *Stock, *WeightOz;
    forms::Edit* ProductSearch;  // finds a listed product by what it is typed
    forms::CheckListBox* ProductListing;
    forms::Action *FindProduct, *FindNextProduct;  // Ctrl+F, F3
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
    forms::Label* ExportStatus;  // the export file the last Sale wrote

    // --- desk state ---
    store::DataFiles Files;
    store::ProductRecord ProductBuffer;
    store::InvoiceRecord InvoiceBuffer;
    std::string SelectedProduct;
    int LineIndex = 1;
    int SelectedRow = 1;
    int MovedQuantity = 0;
    ledger::Amount MovedPrice = 0;
    ledger::Amount RunningAmount = 0;
    ledger::Amount TaxTotal = 0;
    ledger::Amount LaborTotal = 0;
    ledger::Amount ShippingTotal = 0;
    ledger::Amount AmountToFormat = 0;
    std::string FormattedAmount;
    int FoundPosition = 0;
    int InvoiceCount = 0;
    int InvoiceNumber = 0;
    bool InvoiceEmpty = true;
    bool SalePending = true;
    // The units each product's stored stock has given to the desk's lines
    // (moves) or taken back from them (undos and returns, negative) since the
    // desk was last in step with Invoice.dat, by the product's stored name.
    // FoundPosition names the saved invoice the desk shows; 0: a new sale.
    std::map<std::string, std::int64_t> UnsavedStock;
    // True when the desk worked out its totals itself (a move, an undo, a
    // return, a switch or rate changed); false while it shows them as stored.
    bool TotalsWorkedOut = false;
    // The export files written for each invoice number in this run, so that
    // an invoice's exports replace its own files and no others.
    std::map<int, std::set<std::string>> ExportedFiles;
    // The switches of new sales while the desk shows the terms of a saved
    // invoice in them; none while they are the new sales' own.
    std::optional<ledger::InvoiceTerms> NewSaleTerms;

    // --- start-up ---
    void FormShow();
    void CountInvoices();
    void ClearInvoiceDesk();
    void ClearInvoiceLines();
    bool FormCloseQuery();
    // The count of a file found to hold another number of invoices than
    // InvoiceCount, shown.
    void InvoicesRecounted(int count);
    // Runs a step that only shows a change already stored. When it fails, the
    // box says that the change is stored and what failed, so that no one
    // makes the change again; false then.
    bool ShowStored(const std::string& stored, const std::string& failed, const std::function<void()>& show);

    // --- one Quorvane per data folder (MainDataFolder.cpp) ---
    // Takes the data folder's lock and keeps it while the window lives. When
    // another Quorvane holds it, or it cannot be taken, a box says so and
    // the program ends before it touches a file; false then.
    bool LockDataFolder(const std::string& folder);
    // True when the start was refused so.
    bool DataFolderRefused() const { return folderRefused_; }

    // --- the columns of the invoice and totals grids ---
    enum LineColumn { kProduct = 0, kQuantity = 1, kPrice = 2, kAmount = 3 };
    enum TotalsColumn { kShipping = 0, kTax = 1, kSubTotal = 2, kTotal = 3 };

    // --- status texts ---
    static constexpr const char* kReady = "Ready!!!";
    // Shown (quoted, by Busy) while Invoice.dat is written or replaced.
    static constexpr const char* kUpDating = "Up Dating Invoice Database......Busy";
    static std::string Busy(const std::string& text) { return "\"" + text + "\""; }

    // --- product inventory (MainProducts.cpp) ---
    void AddProductClick();
    void ProductListingClick();
    // The ten product fields from ProductBuffer.
    void ShowProductBuffer();
    void UpDateClick();
    void DeleteProductClick();
    // Refuses, with a box naming the field, a price, stock or weight that a
    // move could not read; true when it refused.
    bool RefuseProductFields();
    void LoadProductListing();
    void ProductFieldsToBuffer();
    // Returns how many records took the fields.
    int ReplaceProductRecord();
    // Empties the listing and fills it from the file again, then shows the
    // first product.
    void ReloadProductListing();
    // The bytes the product field of a record stores for the name: the key
    // by which the desk knows a product.
    static std::string StoredProductName(const std::string& name);
    // Selects the first listed product and shows it, when there is one.
    void SelectFirstProduct();
    // Selects the first listing entry that names the product as the file
    // stores the name, and shows its product; false when no entry has it.
    bool SelectListedProduct(const std::string& name);
    // The listing's first entry from index on (round to the start) that holds
    // the search box's text, in any case, selected and shown; the listing
    // keeps its entries and their order.
    void FindListedProduct(int from);
    void ProductSearchChange();
    bool ProductSearchKeyDown(forms::Key key);
    void FindNextProductExecute();
    // Return moves the selected product with the chosen quantity, as Move does.
    bool ProductListingKeyDown(forms::Key key);
    // A listing whose fill stopped before the last whole record is filled
    // again before a product action relies on it; the product the desk shows
    // and the selected entry stay.
    void CatchUpProductListing();
    // The positions of the records of these stored names, in file order.
    std::vector<int> ProductPositions(store::RecordFile<store::ProductRecord>& file,
                                      const std::vector<std::string>& storedNames);

    // --- invoice lines and totals (MainInvoiceLines.cpp) ---
    void PurchaseClick();
    void InvoiceClick();
    void FitInvoiceGrid();
    void FormatAmount();

    // --- the totals worked out from the lines (MainTotals.cpp) ---
    struct Figures {
        ledger::Amount Shipping = 0, SubTotal = 0, Tax = 0, Labor = 0, Total = 0;
    };
    // The labor that goes into the total: the LaborAmount box when "Add
    // Labor" is checked.
    ledger::Amount LaborInForce() const;
    // The shipping grown by one line's share, when "Add Shipping" is checked.
    ledger::Amount AddShippingShare(ledger::Amount shipping, const std::string& weightOz, std::int32_t quantity) const;
    // The shipping of the lines on the desk, line by line, with each
    // product's stored weight.
    ledger::Amount ShippingOfTheLines();
    // Sub total, tax and total of lines with these amounts.
    Figures WorkOutFigures(const std::vector<std::string>& amounts, ledger::Amount shipping,
                           ledger::Amount labor) const;
    // The Amount cells of rows 1 to lines.
    std::vector<std::string> LineAmounts(int lines) const;
    // Shows the figures in the totals grid, Shipping, Sub Total, Tax and
    // Total in that order, and keeps them as the desk's totals.
    void ShowFigures(const Figures& figures);
    // A switch, a rate or the labor amount changed: the totals of the lines
    // on the desk are worked out again, the shipping too when its switch or
    // rate changed.
    void WorkOutTotalsAgain(bool shippingToo);
    void TaxEnableClick();
    void ShippingEnableClick();
    void LaborEnableClick();
    void TaxPercentChange();
    void ShipPerOzChange();
    void LaborAmountChange();
    // The labor stored and printed: the labor that the total includes.
    std::string LaborText() const;
    // The three switches "Taxable", "Add Shipping" and "Add Labor".
    ledger::InvoiceTerms Switches() const;
    void SetSwitches(const ledger::InvoiceTerms& terms);
    // The switches shown with a saved invoice are its own terms, so lines
    // added to it and its update keep them; the new sales' switches come back
    // when the desk starts a new invoice.
    void ShowInvoiceTerms();
    void RestoreNewSaleSwitches();
    // The switches a new sale takes, whatever invoice the desk shows.
    ledger::InvoiceTerms NewSaleSwitches() const { return NewSaleTerms.value_or(Switches()); }

    // --- undo and return to stock (MainUndo.cpp) ---
    void UndoPurchaseClick();
    void ReturnToStockClick();
    // Shows the stock in the Stock box and stores it, with the other product
    // fields, in the record named; a failed store puts the box,
    // SelectedProduct and ProductBuffer back. The units the change gives to
    // the desk (positive) or takes from it are counted as not yet saved.
    // During a return the store only joins the return's stock batch.
    void StoreStock(const std::string& product, const std::string& stock, std::int64_t toDesk);

    // --- finding, rebilling and new invoices (MainFind.cpp) ---
    void FindCustomerClick();
    void ReBillClick();
    void NewInvoiceClick();
    void BufferToCustomerFields();
    void BufferToInvoiceDesk();
    // The desk as New leaves it: the box captions, no lines, nothing found.
    void StartNewInvoice();
    // Walks Invoice.dat by the search mode, each match on the desk while its
    // question is up; true when the operator chose one. A walk that ends
    // without a choice leaves the desk as it was.
    bool WalkInvoices();

    // --- updating and deleting saved invoices (MainInvoiceUpdate.cpp) ---
    void UpDateCustomerClick();
    void DeleteCustomerClick();
    // The customer "FirstName LastName" of the saved invoice at FoundPosition;
    // false when the file holds no record there.
    bool ReadFoundCustomer(std::string& customer);
    // Replaces the saved invoice at FoundPosition by the desk; false when the
    // file holds no record there.
    bool UpdateFoundInvoice();

    // --- leaving the desk (MainLeave.cpp) ---
    bool HasUnsavedChanges() const;
    // When the desk holds stock changes not in Invoice.dat, asks whether to
    // save them, give their stock back, or stay; true when the desk may be
    // left, false when the operator stays.
    bool LeaveDesk();
    // Records a new sale or updates the found invoice, as Sale and UpDate do.
    void SaveDeskChanges();
    // Gives the unsaved stock back and puts the saved invoice (or an empty
    // new sale) back on the desk.
    void GiveBackDeskChanges();
    // A database tool replaced or deleted Invoice.dat: the desk no longer
    // shows a saved invoice.
    void InvoiceDatabaseReplaced();
    // A database tool replaced or deleted Inventory.dat.
    void InventoryDatabaseReplaced();

    // --- the information index's topics of this window (MainHelpTopics.cpp) ---
    void DeclareHelpTopics();

    // --- saving, exporting and printing (MainSale.cpp) ---
    void SaveSaleClick();
    // Appends the desk as a new sale, without asking; the desk then shows it.
    void RecordSale();
    void InvoiceDeskToBuffer();
    void PrintInvoiceClick();
    void OptionsSettingsClick();
    // Saves the laid-out invoice as the customer's rich-text file and PDF
    // and creates the customer's folder in the export folder, as the
    // switches say.
    void ExportInvoice();
    // Names the export files written in the status bar (their whole paths
    // as the hint); none: nothing.
    void ShowExported(const std::vector<std::string>& files);
    // The PDF of the desk's invoice in the export folder, named as its
    // exports are; empty when the customer's name cannot name a file there.
    std::string InvoicePdfName() const;
    // Lays out the desk's invoice and saves it as a PDF file; without a
    // path, under InvoicePdfName (refused as its exports are refused).
    // Returns the file written.
    std::string SaveInvoicePdf(std::string path = "");

private:
    void DeclareToolBar();
    void DeclareCustomer();
    void DeclareInvoice();
    void DeclareProducts();
    void DeclareOptions();
    void DeclareStatus();

    // Everything the desk shows, so that a walk that ends without a choice
    // can put it back.
    struct DeskView {
        std::array<std::string, 9> Boxes;  // the customer boxes and LaborAmount
        std::vector<std::array<std::string, 4>> Lines;
        std::array<std::string, 4> Totals;
        int RowCount = 0, ColWidth = 0, LineIndex = 1, SelectedRow = 1, FoundPosition = 0, InvoiceNumber = 0;
        ledger::Amount ShippingTotal = 0, TaxTotal = 0, LaborTotal = 0;
        bool InvoiceEmpty = true, SalePending = true, TotalsWorkedOut = false;
        std::string CountLabel;
        ledger::InvoiceTerms Switches;
        std::optional<ledger::InvoiceTerms> NewSaleTerms;
    };
    DeskView TakeView() const;
    void RestoreView(const DeskView& view);
    // Puts the stored invoice on the desk while its question is up.
    void ShowMatch(const char* stored, int position);
    // The export files' path without its extension: the customer's name, or
    // with the invoice number joined when another invoice's export, or
    // anything else, has that name as a rich-text file or a PDF.
    std::string ExportStemFor(const std::string& base) const;
    // Saves the laid-out invoice of a stored sale as a PDF beside its export.
    void ExportInvoicePdf(const std::string& path);

    // The product fields, the selected entry, SelectedProduct and
    // ProductBuffer, so that a return whose stock cannot be stored can put
    // them back.
    struct ProductView {
        std::vector<std::string> Fields;
        int ListedIndex = -1;
        std::string Selected;
        store::ProductRecord Buffer;
    };
    std::vector<forms::Edit*> ProductEdits() const;
    ProductView TakeProductView() const;
    void RestoreProductView(const ProductView& view);
    // The stock changes of a return's rows, stored as one change once the
    // rows are handled; reads of the products see them before.
    struct StockBatch {
        // Inventory.dat, opened at the first row that reads it and kept open
        // while the rows are handled.
        std::optional<store::RecordFile<store::ProductRecord>> File;
        store::RecordChanges<store::ProductRecord> Changes;
        std::vector<std::pair<std::string, std::int64_t>> ToDesk;  // as StoreStock counts them
        std::optional<ProductView> Before;                         // before the first change
    };
    // Gives one row of a return back to stock.
    void ReturnRow(int row);
    // Inventory.dat for reading: the return's, or one opened into `opened`.
    store::RecordFile<store::ProductRecord>& ProductFileFor(
        std::optional<store::RecordFile<store::ProductRecord>>& opened);
    // Stores the batch; a store that fails puts the view before its first
    // change back.
    void StoreStockBatch(StockBatch& batch);
    // The list entry of the first product of the stored name, -1 for none.
    int ListedIndexOf(const std::string& storedName);
    const store::RecordChanges<store::ProductRecord>* PendingStock() const {
        return stockBatch_ ? &stockBatch_->Changes : nullptr;
    }

    Windows& W;
    bool firstShown_ = false;
    std::unique_ptr<platform::FolderLock> folderLock_;
    bool folderRefused_ = false;
    // The last fill of the listing stopped before the last whole record.
    bool listingBehind_ = false;
    // Where each product of the listing lies in Inventory.dat.
    ledger::ProductPlaces productPlaces_;
    StockBatch* stockBatch_ = nullptr;
};

}  // namespace desk
