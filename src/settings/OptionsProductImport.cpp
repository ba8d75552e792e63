// Import Products From CSV...: the products of a CSV file added to the
// inventory, all of them or, when a line is wrong, none.
#include <filesystem>

#include "Options.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "ledger/ProductImport.h"

namespace settings {

using namespace forms;

void TOptionsForm::WireProductImport() {
    dynamic_cast<MenuItem&>(*Find("ImportProductsCsv1")).OnClick = [this] { ImportProductsCsv1Click(); };
    ImportDialog1 = Add<FileDialog>(this, "ImportDialog1", DialogKind::Open);
    ImportDialog1->Title = "Import Products From CSV";
    ImportDialog1->Filter = "CSV Files|*.csv|All Files|*.*";
}

// --- handlers ---

// The listing is loaded again from the file, so that it shows the products
// added in file order after the others.
void TOptionsForm::ImportProductsCsv1Click() {
    desk::TMainForm& main = *W.MainForm;
    ImportDialog1->InitialDir = main.Files.ExportFolder;
    ImportDialog1->FileName = std::filesystem::path(ImportDialog1->FileName).filename().string();
    if (!ImportDialog1->Execute()) return;
    const std::string fileName = std::filesystem::path(ImportDialog1->FileName).filename().string();
    const ledger::ProductImport import = ledger::ImportProducts(ImportDialog1->FileName, main.Files.InventoryDat);
    if (!import.Errors.Empty()) {
        MessageDlg(ledger::ImportRefusalText(import.Errors, fileName), MsgType::Error, MsgButtons::Ok);
        return;
    }
    if (import.Added == 0) {
        MessageDlg("No product is added: " + fileName + " holds no products.", MsgType::Information, MsgButtons::Ok);
        return;
    }
    const std::string added =
        std::to_string(import.Added) + (import.Added == 1 ? " product" : " products") + " added from " + fileName;
    if (main.ShowStored(added, "the product listing could not be loaded", [&main] { main.ReloadProductListing(); }))
        MessageDlg(added + ".", MsgType::Information, MsgButtons::Ok);
}

}  // namespace settings
