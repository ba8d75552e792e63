#pragma once
// TOptionsForm, the settings window: the owner information, the search mode,
// the saved switches, and the program's command menu.
#include <string>

#include "desk/Windows.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "store/OptionsRecord.h"

namespace settings {

class TOptionsForm : public forms::Form {
public:
    explicit TOptionsForm(desk::Windows& windows);

    // --- controls ---
    forms::GroupBox* GroupBox2;  // "Owner Information"
    forms::Edit *OwnerFirstName, *OwnerLastName, *Street, *Phone, *TodaysDate, *City, *State, *Zip;
    forms::GroupBox* GroupBox1;  // "Search Modes"
    forms::RadioButton *FullName, *FirstName, *LastName, *SearchDate, *PhoneNumber, *Invoice;
    forms::Button *SaveOptions, *ExitOptions;
    forms::Gauge* Gauge1;
    forms::Timer* Timer1;
    forms::PrintDialog* PrintDialog1;
    forms::FileDialog *OpenDialog1, *OpenDialog2, *SaveDialog1, *SaveDialog2;
    forms::FileDialog* SaveDialog3;  // the invoice as a PDF
    forms::FileDialog* CsvDialog1;                      // a report's grid exported as CSV
    forms::FileDialog *BackUpDialog1, *RestoreDialog1;  // the folder of a backup, the backup to restore
    forms::MainMenu* MainMenu1;
    // The commands other windows name; the rest of the menu lives in the form.
    forms::MenuItem *GenerateEmailInvoice1, *GenerateCustomerFolder1;

    // --- the one options record: loading and saving share it, and its two
    // switch bytes are the live switch states ---
    store::OptionsRecord OptionsBuffer;
    bool EmailInvoiceOn() const { return OptionsBuffer.EmailInvoiceOn != 0; }
    bool CustomerFolderOn() const { return OptionsBuffer.CustomerFolderOn != 0; }

    // What a database tool did to Invoice.dat before the count that Timer1
    // runs next; empty at start-up.
    std::string CountFollows;

    // --- operations ---
    void LoadOptionSettings();
    void SaveOptionSettings();
    void FormCreate();
    void FormShow();
    void SaveOptionsClick();
    void ExitOptionsClick();
    void GenerateEmailInvoice1Click();
    void GenerateCustomerFolder1Click();
    // Lays out the invoice and shows the editor (with the editor's work).
    void InvoiceEditor1Click();
    // Completes start-up and every reload of the invoice database.
    void Timer1Timer();
    void AboutQuorvane1Click();

    // The menu's commands are wired by their areas, each in its own file:
    // OptionsDatabaseTools.cpp, OptionsProductImport.cpp, OptionsReports.cpp,
    // OptionsInvoicePdf.cpp, OptionsBackUp.cpp, OptionsHelp.cpp.
    void WireDatabaseTools();
    void WireProductImport();
    void WireReportCommands();
    void WireInvoicePdfCommands();
    void WireBackUpCommands();
    void WireHelpCommands();

    // --- the database file tools (OptionsDatabaseTools.cpp) ---
    void OpenInvoiceDatabaseClick();
    void OpenInventoryDatabaseClick();
    void SaveInvoiceClick();
    void SaveInventoryClick();
    void DeleteInvoiceDataFile1Click();
    void DeleteInventoryFile1Click();

    // --- products from a CSV file (OptionsProductImport.cpp) ---
    forms::FileDialog* ImportDialog1;
    void ImportProductsCsv1Click();

    // --- the report commands (OptionsReports.cpp) ---
    void InvoiceReport1Click();
    void ReportEditor1Click();
    void InventoryReport1Click();
    void InventoryReportEditor1Click();
    void InvoiceReport2Click();
    void InventoryReport2Click();
    void ExportSalesCsv1Click();
    void ExportInventoryCsv1Click();

    // --- backup and restore of the whole data folder (OptionsBackUp.cpp) ---
    void BackUpData1Click();
    void RestoreData1Click();

    // --- the invoice as a PDF (OptionsInvoicePdf.cpp) ---
    void SaveInvoicePdf1Click();
    void SendInvoiceEmail1Click();

private:
    void DeclareOwner();
    void DeclareSearchModes();
    void DeclareButtons();
    void DeclareComponents();
    void DeclareMenu();
    void DeclareHelpMenu(forms::MenuItem* help);

    // Reads Options.dat whole and only then sets the controls, so a file that
    // cannot be read leaves them as they were.
    void ReadOptionSettings();
    void ShowSwitchCaptions();
    const std::string& OptionsDat() const;

    desk::Windows& W;
};

}  // namespace settings
