// The whole data folder backed up into one archive and restored from one,
// from the settings menu.
#include "Options.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "ledger/DataBackup.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace settings {

using namespace forms;

namespace {

constexpr const char* kBackingUp = "Backing Up All Data......Busy";
constexpr const char* kRestoring = "Restoring All Data......Busy";

std::string Counted(std::int64_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void TOptionsForm::WireBackUpCommands() {
    dynamic_cast<MenuItem&>(*Find("BackUpData1")).OnClick = [this] { BackUpData1Click(); };
    dynamic_cast<MenuItem&>(*Find("RestoreData1")).OnClick = [this] { RestoreData1Click(); };
    BackUpDialog1 = Add<FileDialog>(this, "BackUpDialog1", DialogKind::Folder);
    BackUpDialog1->Title = "Back Up All Data To Folder";
    RestoreDialog1 = Add<FileDialog>(this, "RestoreDialog1", DialogKind::Open);
    RestoreDialog1->Title = "Restore All Data";
    RestoreDialog1->Filter = "Quorvane Backups|Quorvane-*.tar|All files|*";
}

// --- handlers ---

// Unsaved stock changes on the desk are settled first, as leaving the desk
// settles them, so the archive holds every unit where the files have it.
// The files are then read one after another with nothing in between.
void TOptionsForm::BackUpData1Click() {
    desk::TMainForm& main = *W.MainForm;
    if (!main.LeaveDesk()) return;
    BackUpDialog1->InitialDir = BackUpDialog1->FileName.empty() ? main.Files.ExportFolder : BackUpDialog1->FileName;
    if (!BackUpDialog1->Execute()) return;
    const platform::Moment now = platform::Now();
    std::string folder = BackUpDialog1->FileName;
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string archive = folder + "/" + ledger::BackupName(now);
    if (platform::Files().Exists(archive) &&
        MessageDlg("\"" + archive + "\" already exists. Do you want to replace it?", MsgType::Confirmation,
                   MsgButtons::OkCancel, ModalResult::Cancel) != ModalResult::Ok)
        return;

    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy(kBackingUp));
    const ledger::BackupSummary summary = ledger::BackUpDataFolder(main.Files, archive, now, *Gauge1);
    Gauge1->SetProgress(0);
    main.DataBaseStatus->SetCaption(desk::TMainForm::kReady);
    std::string done = "\"All Data\" backed up to \"" + archive + "\".";
    if (summary.LeftOut > 0)
        done += "\n" + Counted(summary.LeftOut, "link or special file", "links or special files") +
                " in Xport left out: a backup never follows one.";
    MessageDlg(done, MsgType::Information, MsgButtons::Ok);
}

// The archive is read and checked whole before the question, and nothing is
// replaced unless all of it is sound. Afterwards the listing, the settings
// and the count come from the restored files, also when the restore stopped
// part way.
void TOptionsForm::RestoreData1Click() {
    desk::TMainForm& main = *W.MainForm;
    if (!main.LeaveDesk()) return;
    // Where the last backup went, if one was made in this run.
    RestoreDialog1->InitialDir = BackUpDialog1->FileName.empty() ? main.Files.ExportFolder : BackUpDialog1->FileName;
    if (!RestoreDialog1->Execute()) return;
    ledger::BackupArchive archive(RestoreDialog1->FileName, main.Files);
    const ledger::BackupSummary& summary = archive.Summary();
    if (MessageDlg("Restore the backup taken " + summary.Taken + ", holding " +
                       Counted(summary.Products, "product", "products") + " and " +
                       Counted(summary.Invoices, "invoice", "invoices") +
                       "? Every file it holds takes the place of the one in the data folder.",
                   MsgType::Warning, MsgButtons::OkCancel, ModalResult::Cancel) != ModalResult::Ok)
        return;

    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy(kRestoring));
    auto reload = [&] {
        Gauge1->SetProgress(0);
        main.InvoiceDatabaseReplaced();
        main.InventoryDatabaseReplaced();
        if (platform::Files().Exists(OptionsDat())) LoadOptionSettings();
        Timer1->SetEnabled(true);  // counts the invoices and reports the database ready
    };
    try {
        archive.Restore(*Gauge1);
    } catch (...) {
        reload();
        throw;
    }
    reload();
    MessageDlg("\"All Data\" restored.", MsgType::Information, MsgButtons::Ok);
}

}  // namespace settings
