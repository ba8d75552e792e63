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

namespace {

std::string Products(int count) { return std::to_string(count) + (count == 1 ? " product" : " products"); }

// A second run of a file updates the products it names that the inventory
// holds: asked first, since their price and stock are replaced.
bool UpdateAsked(const ledger::ProductImport& import, const std::string& fileName) {
    if (!import.OnlyStoredNamed()) return true;
    const bool one = import.Updated() == 1;
    std::string question = fileName + " names " + Products(import.Updated()) + (one ? " that is" : " that are") +
                           " in the inventory already. Update " + (one ? "its" : "their") +
                           " price and stock from the file";
    if (import.Added() > 0)
        question +=
            ", and add the " + std::to_string(import.Added()) + (import.Added() == 1 ? " new one" : " new ones");
    return MessageDlg(question + "?", MsgType::Confirmation, MsgButtons::OkCancel) == ModalResult::Ok;
}

std::string StoredText(const ledger::ProductImport& import, const std::string& fileName) {
    if (import.Updated() == 0) return Products(import.Added()) + " added from " + fileName;
    std::string text = Products(import.Updated()) + " updated";
    if (import.Added() > 0) text += " and " + std::to_string(import.Added()) + " added";
    return text + " from " + fileName;
}

}  // namespace

// The listing is loaded again from the file, so that it shows the products
// added in file order after the others.
void TOptionsForm::ImportProductsCsv1Click() {
    desk::TMainForm& main = *W.MainForm;
    ImportDialog1->InitialDir = main.Files.ExportFolder;
    ImportDialog1->FileName = std::filesystem::path(ImportDialog1->FileName).filename().string();
    if (!ImportDialog1->Execute()) return;
    const std::string fileName = std::filesystem::path(ImportDialog1->FileName).filename().string();
    ledger::ProductImport import(ImportDialog1->FileName, main.Files.InventoryDat);
    if (!import.Errors().Empty() && !import.OnlyStoredNamed()) {
        MessageDlg(ledger::ImportRefusalText(import.Errors(), fileName), MsgType::Error, MsgButtons::Ok);
        return;
    }
    if (import.Added() == 0 && import.Updated() == 0) {
        MessageDlg("No product is added: " + fileName + " holds no products.", MsgType::Information, MsgButtons::Ok);
        return;
    }
    if (!UpdateAsked(import, fileName)) return;
    import.Store(main.Files.InventoryTmp);
    const std::string stored = StoredText(import, fileName);
    if (main.ShowStored(stored, "the product listing could not be loaded", [&main] { main.ReloadProductListing(); }))
        MessageDlg(stored + ".", MsgType::Information, MsgButtons::Ok);
}

}  // namespace settings
