// The database file tools of the settings menu: whole databases opened from,
// saved to and deleted as files.
#include <filesystem>
#include <vector>

#include "Options.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "ledger/DatabaseCopy.h"
#include "ledger/WorkingFileGuard.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/LastingFolders.h"
#include "platform/RollbackJournal.h"

namespace settings {

using namespace forms;

namespace {

void SetUpDialog(FileDialog& dialog, const char* title, const char* filter, const char* fileName) {
    dialog.Title = title;
    dialog.Filter = filter;
    dialog.FileName = fileName;
}

// Shows the dialog in the export folder, offering the last chosen name
// without its folder, which would start the dialog elsewhere. A chosen file
// that is one of the working files is refused: the copy would empty or
// overwrite it in place.
bool ChooseDatabaseFile(FileDialog& dialog, const std::string& exportFolder,
                        const std::vector<std::string>& workingFiles) {
    dialog.InitialDir = exportFolder;
    dialog.FileName = std::filesystem::path(dialog.FileName).filename().string();
    if (!dialog.Execute()) return false;
    return !ledger::RefuseWorkingFile(workingFiles, dialog.FileName);
}

// A file the system would not remove is still the database: a delete that
// goes on would report it gone. A removal reported lasts through a power cut.
// A change of it that failed and could not be undone is rolled back first,
// so that its journal never outlives it.
void RemoveDatabaseFile(const std::string& path) {
    platform::SettleBeforeReplacing(path);
    if (!platform::RemoveLasting(path) && platform::Files().Exists(path))
        throw platform::InOutError(platform::kAccessDenied);
}

}  // namespace

void TOptionsForm::WireDatabaseTools() {
    auto command = [this](const char* name) -> MenuItem& { return dynamic_cast<MenuItem&>(*Find(name)); };
    command("OpenInvoiceDatabase").OnClick = [this] { OpenInvoiceDatabaseClick(); };
    command("OpenInventoryDatabase").OnClick = [this] { OpenInventoryDatabaseClick(); };
    command("SaveInvoice").OnClick = [this] { SaveInvoiceClick(); };
    command("SaveInventory").OnClick = [this] { SaveInventoryClick(); };
    command("DeleteInvoiceDataFile1").OnClick = [this] { DeleteInvoiceDataFile1Click(); };
    command("DeleteInventoryFile1").OnClick = [this] { DeleteInventoryFile1Click(); };

    SetUpDialog(*OpenDialog1, "Open Invoice Database File", "Invoice Database Files|*.dat", "Invoice.dat");
    SetUpDialog(*OpenDialog2, "Open Inventory Database File", "Inventory Database Files|*.dat", "Inventory.dat");
    SetUpDialog(*SaveDialog1, "Save Invoice Database As", "Invoice Database Files|*.dat", "Invoice.dat");
    SetUpDialog(*SaveDialog2, "Save Inventory Database As", "Inventory Database Files|*.dat", "Inventory.dat");
}

// --- handlers ---

// The timer recounts the invoices of the new file and reports it ready.
void TOptionsForm::OpenInvoiceDatabaseClick() {
    desk::TMainForm& main = *W.MainForm;
    if (!main.LeaveDesk()) return;
    const store::DataFiles& files = main.Files;
    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy(desk::TMainForm::kUpDating));
    if (!ChooseDatabaseFile(*OpenDialog1, files.ExportFolder,
                            {files.InvoiceDat, files.InvoiceTmp, files.InvoiceJournal})) {
        main.DataBaseStatus->SetCaption(desk::TMainForm::kReady);
        return;
    }
    ledger::ReplaceDatabaseFile(OpenDialog1->FileName, files.InvoiceDat, files.InvoiceTmp, *Gauge1);
    main.InvoiceDatabaseReplaced();
    CountFollows = "The invoice database is loaded";
    Timer1->SetEnabled(true);
    Gauge1->SetProgress(0);
    ExitOptions->SetFocus();
}

// The gauge and the focus are set back also when the new file cannot be
// listed whole.
void TOptionsForm::OpenInventoryDatabaseClick() {
    desk::TMainForm& main = *W.MainForm;
    if (!main.LeaveDesk()) return;
    const store::DataFiles& files = main.Files;
    if (ChooseDatabaseFile(*OpenDialog2, files.ExportFolder,
                           {files.InventoryDat, files.InventoryTmp, files.InventoryJournal})) {
        ledger::ReplaceDatabaseFile(OpenDialog2->FileName, files.InventoryDat, files.InventoryTmp, *Gauge1);
        MessageDlg("\"Inventory Data\" loaded.", MsgType::Information, MsgButtons::Ok);
        main.ShowStored("The inventory database is loaded", "the product listing could not be loaded",
                        [&main] { main.InventoryDatabaseReplaced(); });
    }
    Gauge1->SetProgress(0);
    ExitOptions->SetFocus();
}

// A save never lands on a working file: it would overwrite that database in
// place, bypassing the count and the safe replacement of an open.
void TOptionsForm::SaveInvoiceClick() {
    desk::TMainForm& main = *W.MainForm;
    const store::DataFiles& files = main.Files;
    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy("Saving Invoice Database......Busy"));
    if (ChooseDatabaseFile(*SaveDialog1, files.ExportFolder, files.WorkingFiles())) {
        ledger::CopyDatabaseFile(files.InvoiceDat, SaveDialog1->FileName, *Gauge1);
        Gauge1->SetProgress(0);
        ExitOptions->SetFocus();
        MessageDlg("\"Invoice Data\" copied.", MsgType::Information, MsgButtons::Ok);
    }
    main.DataBaseStatus->SetCaption(desk::TMainForm::kReady);
}

void TOptionsForm::SaveInventoryClick() {
    const store::DataFiles& files = W.MainForm->Files;
    if (ChooseDatabaseFile(*SaveDialog2, files.ExportFolder, files.WorkingFiles())) {
        ledger::CopyDatabaseFile(files.InventoryDat, SaveDialog2->FileName, *Gauge1);
        MessageDlg("\"Inventory Data\" copied.", MsgType::Information, MsgButtons::Ok);
    }
    Gauge1->SetProgress(0);
    ExitOptions->SetFocus();
}

// The timer's count creates the new, empty Invoice.dat.
void TOptionsForm::DeleteInvoiceDataFile1Click() {
    desk::TMainForm& main = *W.MainForm;
    if (!main.LeaveDesk()) return;
    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy(desk::TMainForm::kUpDating));
    if (MessageDlg("Are you sure you want to \"Delete\" all \"Invoices\" from the database?", MsgType::Warning,
                   MsgButtons::OkCancel, ModalResult::Cancel) != ModalResult::Ok) {
        main.DataBaseStatus->SetCaption(desk::TMainForm::kReady);
        return;
    }
    RemoveDatabaseFile(main.Files.InvoiceDat);
    main.InvoiceDatabaseReplaced();
    CountFollows = "The invoice database is deleted";
    Timer1->SetEnabled(true);
}

// Inventory.dat stays absent until the next product is added.
void TOptionsForm::DeleteInventoryFile1Click() {
    if (!W.MainForm->LeaveDesk()) return;
    if (MessageDlg("Are you sure you want to \"Delete\" all \"Products\" from the database?", MsgType::Warning,
                   MsgButtons::OkCancel, ModalResult::Cancel) != ModalResult::Ok)
        return;
    desk::TMainForm& main = *W.MainForm;
    RemoveDatabaseFile(main.Files.InventoryDat);
    MessageDlg("\"Product Database\" Deleted.", MsgType::Information, MsgButtons::Ok);
    main.ShowStored("The inventory database is deleted", "the product listing could not be loaded",
                    [&main] { main.InventoryDatabaseReplaced(); });
}

}  // namespace settings
