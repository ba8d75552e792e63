// Backing up the whole data folder and restoring it: the same bytes come
// back, the desk's unsaved changes are settled first, the archive is one
// that tar reads, and what a backup never follows is left out.
#include <sys/stat.h>

#include <cstdlib>

#include "BackupFixture.h"
#include "forms/Components.h"
#include "forms/Controls.h"
#include "ledger/DataBackup.h"
#include "settings/Options.h"

namespace {

using backupfixture::Backup;
using forms::ModalResult;
using forms::MsgType;
namespace fs = std::filesystem;

// The full text of the question that RestoreFrom is expected to raise for an untouched fixture. It
// is compared whole, so the date, the 2 products and the 3 invoices must match the fixture's clock
// and data; a change to either has to be made here too.
constexpr const char* kRestoreQuestion =
    "Restore the backup taken 2026-12-21 10:30, holding 2 products and 3 invoices? Every file it holds takes the "
    "place of the one in the data folder.";

// Gives the entry names in the order they stand in the archive, without sorting them, so a test
// that compares the list also checks the order.
std::vector<std::string> ArchiveNames(const std::string& archive) {
    platform::File in(archive, platform::OpenMode::Read);
    platform::TarReader reader(in);
    std::vector<std::string> names;
    while (auto entry = reader.Next()) names.push_back(entry->Name);
    return names;
}

// One snapshot is compared twice: right after the backup, to show that taking one changes nothing
// in the data folder, and at the end, to show that the restore undid every change made in between.
TEST_F(Backup, ARestoreGivesBackTheSameBytes) {
    const auto taken = harness::Snapshot(s.Folder());
    BackUpTo(ArchiveFolder());
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.LastMessage(), "\"All Data\" backed up to \"" + Archive() + "\".");
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Information);
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
    EXPECT_EQ(harness::Snapshot(s.Folder()), taken);
    const forms::FileDialog& dialog = *s.Backend.FileDialogs.back();
    EXPECT_EQ(dialog.Kind(), forms::DialogKind::Folder);
    EXPECT_EQ(dialog.InitialDir, s.Main().Files.ExportFolder);

    // Every file changes after it, through the program's own commands.
    s.Menu("DeleteInventoryFile1");
    s.Menu("DeleteInvoiceDataFile1");
    // The invoice delete is finished by a timer, which writes the new empty file and shows its own
    // message. It has to run here, or it would still be pending when the restore starts.
    s.Backend.FireTimers();
    s.Type("OptionsForm", "OwnerFirstName", "Changed");
    s.Press("OptionsForm", "SaveOptions");
    // The export folder is changed in four ways: a file rewritten, a whole tree removed, an empty
    // folder removed and a new file added. The first three must be undone by the restore, and the
    // last must survive it.
    harness::WriteFile(s.PathOf("Xport/AnnLee1.rtf"), "{\\rtf1 changed}");
    fs::remove_all(s.PathOf("Xport/Reports"));
    fs::remove(s.PathOf("Xport/AnnLee1"));
    harness::WriteFile(s.PathOf("Xport/Later.rtf"), "made after the backup");
    // The listing has to be empty before the restore, otherwise Widget and Gadget could be left
    // over from before and the check further down would prove nothing.
    ASSERT_TRUE(Listing().empty());
    s.Backend.Messages.clear();

    RestoreFrom(Archive());
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Text, kRestoreQuestion);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
    EXPECT_EQ(s.Messages()[0].Buttons, forms::MsgButtons::OkCancel);
    EXPECT_EQ(s.Messages()[0].DefaultButton, ModalResult::Cancel);
    EXPECT_EQ(s.Messages()[1].Text, "\"All Data\" restored.");
    // The invoices are counted again in a timer, so the ready message and the count of 3 appear
    // only once it has fired.
    s.Backend.FireTimers();
    EXPECT_EQ(s.LastMessage(), "Database Ready!!!");
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Widget", "Gadget"}));
    EXPECT_EQ(s.Text("OptionsForm", "OwnerFirstName"), "Owner");

    // An export the backup does not hold stays; everything else is as it was.
    EXPECT_EQ(harness::ReadFile(s.PathOf("Xport/Later.rtf")), "made after the backup");
    // The snapshot was taken before this file existed, so it has to go before the two can be
    // equal.
    fs::remove(s.PathOf("Xport/Later.rtf"));
    EXPECT_EQ(harness::Snapshot(s.Folder()), taken);
}

// A working file the backup does not hold is deleted: the data folder is
// as it was when the backup was taken.
TEST_F(Backup, AWorkingFileTheBackupDoesNotHoldIsDeleted) {
    // Both files are removed before the backup and made again after it, so the restore meets two
    // working files that the archive has no entry for.
    fs::remove(s.PathOf("Inventory/Inventory.dat"));
    fs::remove(s.PathOf("Options.dat"));
    BackUpTo(ArchiveFolder());
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), backupfixture::ProductBytes({{"Sprocket", "1"}}));
    // The file was written directly to disk, so the main form has to be told that its inventory
    // was replaced.
    s.Main().InventoryDatabaseReplaced();
    s.Press("OptionsForm", "SaveOptions");
    s.Backend.Messages.clear();

    RestoreFrom(Archive());
    // The first 61 characters end just after "0 products", so the invoice count is not compared. A
    // missing inventory is counted as 0 products and does not stop the backup.
    EXPECT_EQ(s.Messages()[0].Text.substr(0, 61), "Restore the backup taken 2026-12-21 10:30, holding 0 products");
    EXPECT_FALSE(fs::exists(s.PathOf("Inventory/Inventory.dat")));
    EXPECT_FALSE(fs::exists(s.PathOf("Options.dat")));
    EXPECT_TRUE(Listing().empty());
}

// A backup that could not be restored is never written.
TEST_F(Backup, ADatabaseThatIsNotWholeRecordsIsNotBackedUp) {
    // Four stray bytes after the invoice records leave a length that does not divide evenly into
    // records.
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), backupfixture::InvoiceBytes(2) + "torn");
    BackUpTo(ArchiveFolder());
    EXPECT_EQ(s.LastMessage(), "Cannot back up the data: \"Invoices/Invoice.dat\" is not whole records.");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_TRUE(fs::is_empty(archives_));
}

TEST_F(Backup, TheArchiveIsOneThatTarReads) {
    if (std::system("tar --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no tar on this machine";
    BackUpTo(ArchiveFolder());
    // The summary text comes first and the .crc entry last. Between them a folder stands before
    // its contents and names sort without the closing slash: AnnLee1 comes before AnnLee1.rtf,
    // although "/" sorts after "." as a character.
    EXPECT_EQ(ArchiveNames(Archive()),
              (std::vector<std::string>{"Quorvane-backup.txt", "Inventory/", "Inventory/Inventory.dat", "Invoices/",
                                        "Invoices/Invoice.dat", "Options.dat", "Xport/", "Xport/AnnLee1/",
                                        "Xport/AnnLee1.rtf", "Xport/Reports/", "Xport/Reports/Invoice.rpt",
                                        "Xport/Reports/deep/", "Xport/Reports/deep/data.bin", "Quorvane-backup.crc"}));
    // Unpacking beside the archive keeps the data folder untouched, so the extracted files can be
    // compared with the live ones.
    const fs::path out = archives_ / "out";
    fs::create_directories(out);
    ASSERT_EQ(std::system(("tar -xf '" + Archive() + "' -C '" + out.string() + "'").c_str()), 0);
    for (const char* name : {"Inventory/Inventory.dat", "Invoices/Invoice.dat", "Options.dat", "Xport/AnnLee1.rtf",
                             "Xport/Reports/Invoice.rpt", "Xport/Reports/deep/data.bin"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(harness::ReadFile(out / name), harness::ReadFile(s.PathOf(name)));
    }
    // This folder holds no files, so only its own entry in the archive can bring it back.
    EXPECT_TRUE(fs::is_directory(out / "Xport/AnnLee1"));
    EXPECT_EQ(harness::ReadFile(out / "Quorvane-backup.txt"),
              "Quorvane backup 1\nTaken 2026-12-21 10:30\nProducts 2\nInvoices 3\n");
}

// Links and special files are never followed, and earlier backups in the
// export folder are not taken again; a backup of the same minute asks first.
TEST_F(Backup, LinksSpecialFilesAndEarlierBackupsAreLeftOut) {
    fs::create_directory_symlink("/etc", s.PathOf("Xport/etc"));
    // Opening a pipe for reading waits until something writes to it, so a backup that tried to
    // read this one would hang.
    ASSERT_EQ(::mkfifo(s.PathOf("Xport/pipe").c_str(), 0600), 0);
    harness::WriteFile(s.PathOf("Xport/Quorvane-2026-01-02-0300.tar"), "an earlier backup");
    const std::string archive = s.PathOf("Xport/Quorvane-2026-12-21-1030.tar").string();
    // The archive is written into the very folder being backed up, so it must not pack itself
    // either. The message counts the link and the pipe, 2 in all, but not the earlier backup.
    BackUpTo(s.PathOf("Xport").string());
    EXPECT_EQ(s.LastMessage(), "\"All Data\" backed up to \"" + archive +
                                   "\".\n2 links or special files in Xport left out: a backup never follows one.");
    std::vector<std::string> xport;
    for (const std::string& name : ArchiveNames(archive))
        if (name.rfind("Xport/", 0) == 0) xport.push_back(name);
    EXPECT_EQ(xport, (std::vector<std::string>{"Xport/", "Xport/AnnLee1/", "Xport/AnnLee1.rtf", "Xport/Reports/",
                                               "Xport/Reports/Invoice.rpt", "Xport/Reports/deep/",
                                               "Xport/Reports/deep/data.bin"}));

    const std::string first = harness::ReadFile(archive);
    s.Backend.Messages.clear();
    s.Backend.Answer(ModalResult::Cancel);
    BackUpTo(s.PathOf("Xport").string());
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.LastMessage(), "\"" + archive + "\" already exists. Do you want to replace it?");
    EXPECT_EQ(harness::ReadFile(archive), first);
    // The second backup falls in the same minute, so without this change its bytes could equal the
    // first one's and the inequality below would say nothing about the file having been replaced.
    harness::WriteFile(s.PathOf("Xport/AnnLee1.rtf"), "{\\rtf1 later}");
    BackUpTo(s.PathOf("Xport").string());  // the question answered OK
    EXPECT_NE(harness::ReadFile(archive), first);
    for (const std::string& name : ArchiveNames(archive)) EXPECT_EQ(name.find("Quorvane-2026"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(s.PathOf("Xport")))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

// The desk's unsaved stock changes are settled first, as leaving the desk
// settles them: a backup never holds stock that is neither stocked nor sold.
TEST_F(Backup, UnsavedDeskChangesAreSettledFirst) {
    s.PickItem("MainForm", "ProductListing", 0);
    s.Press("MainForm", "Purchase");
    ASSERT_TRUE(s.Main().HasUnsavedChanges());
    s.Backend.Messages.clear();
    for (const char* command : {"BackUpData1", "RestoreData1"}) {
        SCOPED_TRACE(command);
        s.Backend.Answer(ModalResult::Cancel);
        // The folder is offered although the cancelled question should end the command before any
        // dialog. If the command went on by mistake it would have somewhere to write, and the
        // empty folder check would catch it.
        s.Backend.ChooseFile(ArchiveFolder());
        s.Menu(command);
        // Drops the folder choice that was not used, so that it cannot answer a dialog of the next
        // round.
        s.Backend.ForgetScript();
        EXPECT_EQ(s.Messages().back().Buttons, forms::MsgButtons::SaveDiscardCancel);
        EXPECT_TRUE(fs::is_empty(archives_));
        EXPECT_TRUE(s.Main().HasUnsavedChanges());
    }

    s.Backend.Answer(ModalResult::Save);
    BackUpTo(ArchiveFolder());
    EXPECT_FALSE(s.Main().HasUnsavedChanges());
    const ledger::BackupArchive archive(Archive(), s.Main().Files);
    // Saving turns the pending purchase into one more invoice, 3 + 1 = 4, while the number of
    // products stays at 2. The counts are read from the archive, not from the forms.
    EXPECT_EQ(archive.Summary().Invoices, 4);
    EXPECT_EQ(archive.Summary().Products, 2);
}

TEST_F(Backup, ACancelledQuestionOrDialogChangesNothing) {
    BackUpTo(ArchiveFolder());
    s.Backend.ChooseFile(std::nullopt);
    s.Menu("BackUpData1");
    // The data folder now differs from the archive, so a restore that ran in spite of the Cancel
    // would show in the snapshot.
    harness::WriteFile(s.PathOf("Xport/AnnLee1.rtf"), "{\\rtf1 changed}");
    const auto before = harness::Snapshot(s.Folder());
    s.Backend.Messages.clear();
    s.Backend.Answer(ModalResult::Cancel);
    RestoreFrom(Archive());
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.LastMessage(), kRestoreQuestion);
    s.Backend.ChooseFile(std::nullopt);
    s.Menu("RestoreData1");
    // Still only the earlier question: when the dialog is cancelled, no archive is chosen and
    // nothing is asked.
    EXPECT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(harness::Snapshot(s.Folder()), before);
    EXPECT_EQ(fs::directory_iterator(archives_)->path().string(), Archive());
}

}  // namespace
