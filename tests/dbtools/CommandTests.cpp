// The six commands: their dialogs, messages, status texts and files.
#include <algorithm>
#include <filesystem>

#include "DatabaseToolsFixture.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace {

using dbtools::kInventoryDat;
using dbtools::kInvoiceDat;
using dbtools::Pattern;
using forms::MsgButtons;
using forms::MsgType;
using Commands = dbtools::DatabaseTools;

// Test files are sized in multiples of these, so that they hold whole records and the expected
// counts can be read off the multiplier.
constexpr std::size_t kInvoiceSize = store::InvoiceRecord::Size;
constexpr std::size_t kProductSize = store::ProductRecord::Size;

TEST_F(Commands, EachDialogIsSetUpAndCancellingChangesNoDatabase) {
    Write(kInvoiceDat, Pattern(2 * kInvoiceSize, 1));
    Write(kInventoryDat, Pattern(3 * kProductSize, 2));
    // One row for each command. The flag is true for the two saves and false for the two opens,
    // and it stands for both OverwritePrompt and HideReadOnly. The invoice commands end by setting
    // the status to ready even when cancelled; the inventory commands leave it alone.
    const struct {
        const char* command;
        forms::FileDialog* dialog;
        const char* title;
        const char* filter;
        const char* fileName;
        bool overwritePrompt;
        const char* statusAfter;
    } cases[] = {
        {"OpenInvoiceDatabase", Options().OpenDialog1, "Open Invoice Database File", "Invoice Database Files|*.dat",
         "Invoice.dat", false, "Ready!!!"},
        {"OpenInventoryDatabase", Options().OpenDialog2, "Open Inventory Database File",
         "Inventory Database Files|*.dat", "Inventory.dat", false, "untouched"},
        {"SaveInvoice", Options().SaveDialog1, "Save Invoice Database As", "Invoice Database Files|*.dat",
         "Invoice.dat", true, "Ready!!!"},
        {"SaveInventory", Options().SaveDialog2, "Save Inventory Database As", "Inventory Database Files|*.dat",
         "Inventory.dat", true, "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A caption the program would not set itself, so that a status left alone can be told from
        // one set to "Ready!!!".
        s.Main().DataBaseStatus->SetCaption("untouched");
        Run(c.command, std::nullopt);
        ASSERT_FALSE(s.Backend.FileDialogs.empty());
        const forms::FileDialog& shown = *s.Backend.FileDialogs.back();
        // Compares addresses: the dialog shown must be the options form's own component, not
        // another one set up alike.
        EXPECT_EQ(&shown, c.dialog);
        EXPECT_EQ(shown.Title, c.title);
        EXPECT_EQ(shown.Filter, c.filter);
        EXPECT_EQ(shown.FileName, c.fileName);
        EXPECT_EQ(shown.OverwritePrompt, c.overwritePrompt);
        EXPECT_EQ(shown.HideReadOnly, c.overwritePrompt);
        // Asks whether both paths lead to the same folder, so a different spelling of the path
        // does not fail the test.
        EXPECT_TRUE(std::filesystem::equivalent(shown.InitialDir, s.PathOf("Xport")));
        EXPECT_EQ(Status(), c.statusAfter);
        EXPECT_TRUE(s.Messages().empty());
        EXPECT_TRUE(s.Backend.EnabledTimers().empty());
        EXPECT_EQ(Bytes(kInvoiceDat), Pattern(2 * kInvoiceSize, 1));
        EXPECT_EQ(Bytes(kInventoryDat), Pattern(3 * kProductSize, 2));
        EXPECT_TRUE(std::filesystem::is_empty(s.PathOf("Xport")));
    }
}

// Opening works in two phases. The command itself copies the file into place and sets the busy
// text; the timer then counts the records, sets the status to ready and shows the message. The
// checks before and after FireTimers keep the two apart.
TEST_F(Commands, OpeningAnInvoiceDatabaseCountsItsInvoicesAfterTheTimer) {
    const std::string opened = Pattern(7 * kInvoiceSize, 3);
    Write("Xport/Backup.dat", opened);
    Run("OpenInvoiceDatabase", PathOf("Xport/Backup.dat"));

    EXPECT_EQ(Status(), "\"Up Dating Invoice Database......Busy\"");
    EXPECT_EQ(Count(), "Invoice Count#: 0");
    EXPECT_EQ(Bytes(kInvoiceDat), opened);
    // The temporary file must be gone as soon as the command returns, without waiting for the
    // timer.
    EXPECT_FALSE(Exists("Invoices/Invoice.tmp"));
    EXPECT_EQ(Options().Gauge1->Progress(), 0);
    EXPECT_EQ(s.Backend.Focused, Options().ExitOptions);
    EXPECT_TRUE(s.Messages().empty());

    s.Backend.FireTimers();
    // The file is 7 * kInvoiceSize bytes long, which makes 7 invoices whatever the bytes in them
    // are.
    EXPECT_EQ(Count(), "Invoice Count#: 7");
    EXPECT_EQ(s.Main().InvoiceCount, 7);
    EXPECT_EQ(Status(), "Ready!!!");
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, "Database Ready!!!");
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Information);

    // The next showing starts in the export folder again, offering the name.
    Run("OpenInvoiceDatabase", std::nullopt);
    EXPECT_EQ(Options().OpenDialog1->FileName, "Backup.dat");
    EXPECT_TRUE(std::filesystem::equivalent(Options().OpenDialog1->InitialDir, s.PathOf("Xport")));
}

// Saved, deleted and opened again: the inventory comes back byte for byte.
TEST_F(Commands, InventorySavedDeletedAndOpenedAgain) {
    // Four whole records, because the opened inventory is listed again and a partial record at the
    // end would add a warning to the messages counted below.
    const std::string inventory = Pattern(4 * kProductSize, 4);
    Write(kInventoryDat, inventory);

    Run("SaveInventory", PathOf("Xport/Stock.dat"));
    EXPECT_EQ(Bytes("Xport/Stock.dat"), inventory);
    EXPECT_EQ(s.LastMessage(), "\"Inventory Data\" copied.");

    s.Menu("DeleteInventoryFile1");
    EXPECT_FALSE(Exists(kInventoryDat));
    EXPECT_EQ(s.LastMessage(), "\"Product Database\" Deleted.");

    Run("OpenInventoryDatabase", PathOf("Xport/Stock.dat"));
    EXPECT_EQ(Bytes(kInventoryDat), inventory);
    EXPECT_FALSE(Exists("Inventory/Inventory.tmp"));
    EXPECT_EQ(s.LastMessage(), "\"Inventory Data\" loaded.");
    EXPECT_EQ(s.Backend.Focused, Options().ExitOptions);

    // In order these are the copied message, the delete question, the deleted message and the
    // loaded message. That is why the question is looked up at index 1 and the loop below takes 0,
    // 2 and 3.
    ASSERT_EQ(s.Messages().size(), 4u);
    EXPECT_EQ(s.Messages()[1].Text, "Are you sure you want to \"Delete\" all \"Products\" from the database?");
    EXPECT_EQ(s.Messages()[1].Type, MsgType::Warning);
    EXPECT_EQ(s.Messages()[1].Buttons, MsgButtons::OkCancel);
    EXPECT_EQ(s.Messages()[1].DefaultButton, forms::ModalResult::Cancel);  // Return keeps the data
    for (int i : {0, 2, 3}) EXPECT_EQ(s.Messages()[i].Type, MsgType::Information);
    EXPECT_EQ(Status(), "Ready!!!");
    // Unlike the invoice commands, the inventory ones finish within the call and leave no counting
    // for a timer.
    EXPECT_TRUE(s.Backend.EnabledTimers().empty());
}

// An opened inventory that is not whole records: its products are listed up
// to the cut, the box says the database is loaded and what failed, and the
// gauge and the focus are set back as after any open.
TEST_F(Commands, AnOpenedInventoryCutShortStillSetsTheGaugeAndFocusBack) {
    store::ProductRecord p;
    std::vector<store::ProductRecord> products(3, p);
    for (int i = 0; i < 3; ++i) products[static_cast<std::size_t>(i)].Product = "P" + std::to_string(i + 1);
    // Three whole records and then 3 bytes: the listing reads P1 to P3 and fails on the fourth
    // read, which finds too little left.
    const std::string opened = storetest::Bytes(products) + "cut";
    Write("Xport/Cut.dat", opened);
    // Focus and gauge log are emptied first, so that what is checked at the end can only come from
    // this open.
    s.Backend.Focused = nullptr;
    s.Backend.GaugeLog.clear();

    Run("OpenInventoryDatabase", PathOf("Xport/Cut.dat"));

    // The file is taken over as it is, with the odd bytes at its end; the fault is met only when
    // the listing is loaded.
    EXPECT_EQ(Bytes(kInventoryDat), opened);
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Text, "\"Inventory Data\" loaded.");
    EXPECT_EQ(s.Messages()[1].Text,
              "The inventory database is loaded, but the product listing could not be loaded: Read beyond end of file");
    EXPECT_EQ(s.Messages()[1].Type, MsgType::Warning);
    EXPECT_EQ(s.Main().ProductListing->Items(), (std::vector<std::string>{"P1", "P2", "P3"}));
    // The copy of its one whole block filled the gauge; it is back at 0.
    EXPECT_EQ(Options().Gauge1->MaxValue(), 1);
    const std::vector<int>& shown = s.Backend.GaugeLog["Gauge1"];
    // Looking up a gauge that has no log yields an empty list, and both max_element and back()
    // below need at least one value.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 1);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(Options().Gauge1->Progress(), 0);
    EXPECT_EQ(s.Backend.Focused, Options().ExitOptions);
}

// The command is run twice. The first run is cancelled and must leave file, status and timers as
// they were; the second has no scripted answer, which counts as OK, and goes through with the
// delete.
TEST_F(Commands, DeletingTheInvoiceDatabaseLeavesAnEmptyOne) {
    Write(kInvoiceDat, Pattern(3 * kInvoiceSize));

    s.Backend.Answer(forms::ModalResult::Cancel);
    s.Menu("DeleteInvoiceDataFile1");
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, "Are you sure you want to \"Delete\" all \"Invoices\" from the database?");
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
    EXPECT_EQ(s.Messages()[0].Buttons, MsgButtons::OkCancel);
    EXPECT_EQ(s.Messages()[0].DefaultButton, forms::ModalResult::Cancel);
    EXPECT_EQ(Status(), "Ready!!!");
    EXPECT_EQ(Bytes(kInvoiceDat), Pattern(3 * kInvoiceSize));
    EXPECT_TRUE(s.Backend.EnabledTimers().empty());

    s.Menu("DeleteInvoiceDataFile1");
    EXPECT_EQ(Status(), "\"Up Dating Invoice Database......Busy\"");
    // Between the command and the timer there is no invoice file at all. The timer creates the
    // empty one and then reports a count of 0.
    EXPECT_FALSE(Exists(kInvoiceDat));
    s.Backend.FireTimers();
    ASSERT_TRUE(Exists(kInvoiceDat));
    EXPECT_EQ(std::filesystem::file_size(s.PathOf(kInvoiceDat)), 0u);
    EXPECT_EQ(Count(), "Invoice Count#: 0");
    EXPECT_EQ(Status(), "Ready!!!");
    EXPECT_EQ(s.LastMessage(), "Database Ready!!!");
}

TEST_F(Commands, CancellingTheInventoryDeleteDoesNothing) {
    Write(kInventoryDat, Pattern(kProductSize));
    s.Backend.Answer(forms::ModalResult::Cancel);
    s.Menu("DeleteInventoryFile1");
    // The question is the only message, so no "Deleted" box followed the Cancel.
    EXPECT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(Bytes(kInventoryDat), Pattern(kProductSize));
}

// Deleting a database that is not there is not reported.
TEST_F(Commands, DeletingAMissingInventoryStillReportsIt) {
    ASSERT_FALSE(Exists(kInventoryDat));
    s.Menu("DeleteInventoryFile1");
    EXPECT_EQ(s.LastMessage(), "\"Product Database\" Deleted.");
    // The question and the deleted message, just as when the file exists; its absence adds no
    // error box.
    EXPECT_EQ(s.Messages().size(), 2u);
}

}  // namespace
