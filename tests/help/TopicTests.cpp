// Every help trigger opens the information index at its heading of the
// shipped document; topics that are not there, and a missing document.
#include <filesystem>

#include "HelpFixture.h"
#include "settings/Options.h"

namespace {

using forms::MsgType;
using helpfixture::Help;
namespace fs = std::filesystem;

// Decides which Session call the loop below makes for a row: DoubleClick with window and control,
// or Menu with the control alone.
enum class Trigger { DoubleClick, Menu };

// One way to reach help and the heading it must select. Form matters only to double clicks, since
// Session::Menu searches the menu of the options window by itself.
struct HelpTrigger {
    Trigger How;
    const char* Form;
    const char* Control;
    const char* Topic;
};

// Control holds the name as the program has it, so "QuanityTax1" has to stay spelled that way or
// Session::Menu throws. Topic is compared exactly, letter case included, which is why "UpDate
// Product:" and "Update Customer In Database:" differ in their capitals. Several topics, such as
// "Product Inventory:", appear twice because a double click and a menu command both lead there. A
// new help trigger needs a row here to be covered.
const HelpTrigger kTriggers[] = {
    {Trigger::DoubleClick, "MainForm", "ToolBar1", "Main Tool Bar:"},
    {Trigger::DoubleClick, "MainForm", "GroupBox1", "Customer Information:"},
    {Trigger::DoubleClick, "MainForm", "GroupBox2", "Invoice Information:"},
    {Trigger::DoubleClick, "MainForm", "GroupBox3", "Amount Totals:"},
    {Trigger::DoubleClick, "MainForm", "Label12", "Invoice Count#:"},
    {Trigger::DoubleClick, "MainForm", "GroupBox6", "Quantity/Tax:"},
    {Trigger::DoubleClick, "MainForm", "GroupBox5", "Invoice Option Settings:"},
    {Trigger::DoubleClick, "MainForm", "GroupBox4", "Product Inventory:"},
    {Trigger::DoubleClick, "MainForm", "Label1", "Supplier Name:"},
    {Trigger::DoubleClick, "MainForm", "Label2", "Street Address:"},
    {Trigger::DoubleClick, "MainForm", "Label3", "City:"},
    {Trigger::DoubleClick, "MainForm", "Label4", "State:"},
    {Trigger::DoubleClick, "MainForm", "Label5", "Zip Code:"},
    {Trigger::DoubleClick, "MainForm", "Label8", "Products Listing:"},
    {Trigger::DoubleClick, "MainForm", "Label6", "Phone Number:"},
    {Trigger::DoubleClick, "MainForm", "Label7", "Product:"},
    {Trigger::DoubleClick, "MainForm", "Label9", "Price:"},
    {Trigger::DoubleClick, "MainForm", "Label10", "Available Stock:"},
    {Trigger::DoubleClick, "MainForm", "Label11", "Weight Oz:"},
    {Trigger::DoubleClick, "MainForm", "Panel1", "Tool Bar Products:"},
    {Trigger::DoubleClick, "MainForm", "DataBaseStatus", "Database Status:"},
    {Trigger::DoubleClick, "MainForm", "Label13", "Percent:"},
    {Trigger::DoubleClick, "OptionsForm", "GroupBox2", "Owner Information:"},
    {Trigger::DoubleClick, "OptionsForm", "GroupBox1", "Search Modes:"},
    {Trigger::DoubleClick, "OptionsForm", "FullName", "Full Name:"},
    {Trigger::DoubleClick, "OptionsForm", "FirstName", "First Name:"},
    {Trigger::DoubleClick, "OptionsForm", "LastName", "Last Name:"},
    {Trigger::DoubleClick, "OptionsForm", "SearchDate", "Invoice Date:"},
    {Trigger::DoubleClick, "OptionsForm", "PhoneNumber", "Customer Phone Number:"},
    {Trigger::DoubleClick, "OptionsForm", "Invoice", "By Invoice:"},
    {Trigger::Menu, "", "InformationIndex1", "Welcome to the Information Index:"},
    {Trigger::Menu, "", "NewCustomer1", "New Customer:"},
    {Trigger::Menu, "", "RebillFromCustomerInDatabase1", "Rebill From Customer In Database:"},
    {Trigger::Menu, "", "FindInvoiceInDatabase1", "Find Invoice In Database:"},
    {Trigger::Menu, "", "DeleteCustomerInDatabase1", "Delete Customer In Database:"},
    {Trigger::Menu, "", "UpDateCustomerInDatabase1", "Update Customer In Database:"},
    {Trigger::Menu, "", "ReturnInvoiceToStock1", "Return Invoice To Stock:"},
    {Trigger::Menu, "", "UndoLastPurchase1", "Undo Last Purchase:"},
    {Trigger::Menu, "", "SaveSaleToDatabase1", "Save Sale To Database:"},
    {Trigger::Menu, "", "PrintInvoice1", "Print Invoice:"},
    {Trigger::Menu, "", "InvoiceOptions1", "Invoice Options:"},
    {Trigger::Menu, "", "CustomerInformation1", "Customer Information:"},
    {Trigger::Menu, "", "InvoiceInformation1", "Invoice Information:"},
    {Trigger::Menu, "", "AmountTotals1", "Amount Totals:"},
    {Trigger::Menu, "", "QuanityTax1", "Quantity/Tax:"},
    {Trigger::Menu, "", "ProductInventory2", "Product Inventory:"},
    {Trigger::Menu, "", "AddProductToStock1", "Add Product To Stock:"},
    {Trigger::Menu, "", "MoveProductToInvoice1", "Move Product To Invoice:"},
    {Trigger::Menu, "", "UpDateProduct1", "UpDate Product:"},
    {Trigger::Menu, "", "DeleteProduct1", "Delete Product:"},
    {Trigger::Menu, "", "AddShipping1", "Add Shipping:"},
    {Trigger::Menu, "", "AddLabor1", "Add Labor:"},
    {Trigger::Menu, "", "DatabaseFileTools1", "Database File Tools:"},
    {Trigger::Menu, "", "ImportProductsCsv2", "Import Products From CSV:"},
    {Trigger::Menu, "", "EmailInvoice1", "Email Invoice:"},
    {Trigger::Menu, "", "CustomerFolder1", "Customer Folder:"},
    {Trigger::Menu, "", "InvoiceReportEditor1", "Invoice Report/Editor:"},
    {Trigger::Menu, "", "InventoryReportEditor2", "Inventory Report/Editor:"},
    {Trigger::Menu, "", "InvoiceEditor2", "Invoice Editor:"},
    {Trigger::Menu, "", "SaveInvoicePdf2", "Save Invoice As PDF:"},
    {Trigger::Menu, "", "SendInvoiceEmail2", "Send Invoice By Email:"},
    {Trigger::Menu, "", "PrintInvoiceReport1", "Print Invoice Report:"},
    {Trigger::Menu, "", "PrintInventoryReport1", "Print Inventory Report:"},
    {Trigger::Menu, "", "ExportSalesCsv2", "Export Sales Report As CSV:"},
    {Trigger::Menu, "", "ExportInventoryCsv2", "Export Inventory Report As CSV:"},
    {Trigger::Menu, "", "BackUpData2", "Back Up All Data:"},
    {Trigger::Menu, "", "RestoreData2", "Restore All Data:"},
    {Trigger::Menu, "", "OwnerInformation1", "Owner Information:"},
    {Trigger::Menu, "", "SearchModes1", "Search Modes:"},
    {Trigger::Menu, "", "Save1", "Save Options:"},
    {Trigger::Menu, "", "Close1", "Close Options:"},
    {Trigger::Menu, "", "InvoiceCount1", "Invoice Count#:"},
    {Trigger::Menu, "", "DatabaseStatus1", "Database Status:"},
};

// All rows run in one session, so each opening also has to cope with the selection and topic left
// by the row before. The trace names the row that failed.
TEST_F(Help, EveryTriggerOpensTheIndexAtItsHeading) {
    for (const HelpTrigger& t : kTriggers) {
        SCOPED_TRACE(std::string(t.Form) + " " + t.Control);
        // Without this reset the list of modal windows would grow from row to row, and a focus
        // left by the previous row would satisfy the check on Focused.
        s.Backend.ModalForms.clear();
        s.Backend.Focused = nullptr;
        if (t.How == Trigger::Menu)
            s.Menu(t.Control);
        else
            s.DoubleClick(t.Form, t.Control);

        // Compares the whole list, so a second window opened by the same trigger fails as well.
        EXPECT_EQ(s.Backend.ModalForms, std::vector<std::string>{"HelpForm"});
        EXPECT_EQ(HelpForm().HelpTopic, t.Topic);
        EXPECT_EQ(Selected(), t.Topic);
        // The right words are not enough: the same phrase inside a paragraph would pass the check
        // on Selected but not this one.
        EXPECT_TRUE(SelectionStartsALine());
        EXPECT_EQ(s.Backend.Focused, &Viewer());
        EXPECT_EQ(Panel(0), "Searching For:");
        EXPECT_EQ(Panel(1), t.Topic);
        EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
    }
}

// The report windows name these topics; their headings are in the document too.
TEST_F(Help, ReportTopicsAreHeadingsOfTheDocument) {
    // These topics are opened directly, without driving the report windows, so this covers the
    // document's headings and not the controls that ask for them.
    for (const char* topic :
         {"Product Sales Report:", "Total Sales:", "Products Inventory:", "Inventory Totals/Options:"}) {
        SCOPED_TRACE(topic);
        Open(topic);
        EXPECT_EQ(Selected(), topic);
        EXPECT_TRUE(SelectionStartsALine());
    }
    EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
}

// The menu's Save and Close only explain: the settings stay unsaved and nothing closes.
TEST_F(Help, SaveAndCloseTopicsNeitherSaveNorClose) {
    // An edit that exists only in the box: a save would write it to disk, and a reload of the
    // settings would wipe it.
    s.Type("OptionsForm", "OwnerFirstName", "Unsaved");
    s.Menu("Save1");
    s.Menu("Close1");
    // The data folder is new for this test, so the mere existence of the file would show that
    // something was saved.
    EXPECT_FALSE(fs::exists(s.PathOf("Options.dat")));
    EXPECT_EQ(s.Backend.ModalForms.back(), "HelpForm");
    EXPECT_EQ(s.Text("OptionsForm", "OwnerFirstName"), "Unsaved");
}

TEST_F(Help, ATopicNotInTheDocumentIsReportedAndNothingIsSelected) {
    // A topic that must not be found, with the document to search for it.
    struct Missing {
        const char* Document;  // empty: the shipped one
        const char* Topic;
    };
    // The row with its own document has to stay last. It overwrites the file in the data folder,
    // and rows after it that count on the shipped document would search the replacement instead.
    const Missing cases[] = {
        {"", "customer information:"},  // letter case differs
        {"", "Backup Tools:"},
        {"{\\rtf1 City:\\par {\\b Price}\\par Price is what it costs\\par}", "Price:"},  // heading without its colon
    };
    for (const auto& [document, topic] : cases) {
        SCOPED_TRACE(topic);
        if (*document) harness::WriteFile(s.PathOf("Quorhelp.rtf"), document);
        Open("City:");  // a selection to lose
        // Makes sure that five characters are selected first; otherwise the later check for a
        // length of 0 would prove nothing. The replacement document contains "City:" for this
        // reason.
        ASSERT_EQ(Viewer().SelLength(), 5);
        // Cleared between the two openings, so the single message counted below belongs to the
        // missing topic.
        s.Backend.Messages.clear();
        Open(topic);
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(s.Messages()[0].Buttons, forms::MsgButtons::Ok);
        EXPECT_EQ(s.Messages()[0].Text, std::string("Could not find: ") + topic);
        EXPECT_EQ(Viewer().SelLength(), 0);
        // The document itself stays on view; only the selection is gone, and the status bar still
        // names the topic that was looked for.
        EXPECT_FALSE(Viewer().Lines().empty());
        EXPECT_EQ(Panel(0), "Searching For:");
        EXPECT_EQ(Panel(1), topic);
        EXPECT_EQ(s.Backend.ModalForms.back(), "HelpForm");
    }
}

// Covers two states: a window that has never loaded a document stays blank, and one that has keeps
// its text and its status bar.
TEST_F(Help, AMissingDocumentIsReportedAndTheWindowKeepsWhatItShowed) {
    fs::remove(s.PathOf("Quorhelp.rtf"));
    Open("City:");
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
    // The message holds the full path, joined with one slash, so it must not depend on which
    // folder is current.
    const std::string cannotOpen = "Cannot open file " + s.Main().Files.DataFolder + "/Quorhelp.rtf";
    EXPECT_EQ(s.LastMessage(), cannotOpen);
    EXPECT_TRUE(Viewer().Lines().empty());
    EXPECT_EQ(Panel(0), "");
    EXPECT_EQ(Panel(1), "");
    EXPECT_EQ(s.Backend.ModalForms.back(), "HelpForm");

    // copy_file without options refuses to replace an existing file; this works because the
    // document was removed at the start of the test.
    fs::copy_file(helpfixture::ShippedDocument(), s.PathOf("Quorhelp.rtf"));
    Open("City:");
    // auto makes a copy here. A reference into the viewer would let the last comparison check the
    // lines against themselves.
    const auto shown = Viewer().Lines();
    fs::remove(s.PathOf("Quorhelp.rtf"));
    s.Backend.Messages.clear();
    Open("Price:");
    EXPECT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.LastMessage(), cannotOpen);
    EXPECT_EQ(Viewer().Lines(), shown);
    // The two differ on purpose: the failed opening has already stored its topic in the form,
    // while the status bar changes only once a document has been loaded.
    EXPECT_EQ(Panel(1), "City:");
    EXPECT_EQ(HelpForm().HelpTopic, "Price:");
}

// A file dialog that moved the current folder neither hides the document
// nor puts another one of the same name in its place.
TEST_F(Help, TheDataFolderIsMadeCurrentAgain) {
    // A folder inside the data folder, made by WriteFile, which has to run before the folder can
    // become current. The file in it has no "City:", so selecting that heading proves which of the
    // two documents was read.
    const fs::path elsewhere = s.PathOf("Xport");
    harness::WriteFile(elsewhere / "Quorhelp.rtf", "{\\rtf1 Somewhere else:\\par}");
    fs::current_path(elsewhere);
    Open("City:");
    EXPECT_EQ(Selected(), "City:");
    EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
    // Opening help changes the current folder of the whole process and leaves it so; Session's
    // destructor later returns to the one from before the test.
    EXPECT_EQ(fs::current_path(), fs::path(s.Main().Files.DataFolder));
}

TEST_F(Help, EachOpeningReloadsTheDocumentAndSelectsTheFirstOccurrence) {
    harness::WriteFile(s.PathOf("Quorhelp.rtf"),
                       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Intro\\par {\\b City:}\\par First\\par "
                       "{\\b City:}\\par Second\\par}");
    Open("City:");
    // 5 letters and 2 for CR LF make 7. The second "City:" would start at 21, after three lines of
    // 7 each.
    EXPECT_EQ(Viewer().SelStart(), 7);  // "Intro" and its line break
    EXPECT_EQ(Viewer().SelLength(), 5);

    harness::WriteFile(s.PathOf("Quorhelp.rtf"), "{\\rtf1 Caf\\'e9 \\u8364? Line\\par City:\\par}");
    Open("City:");
    EXPECT_EQ(Viewer().Lines(), (std::vector<std::string>{"Caf\u00e9 \u20ac Line", "City:"}));
    // The first line has 11 characters and its break 2, which makes 13. In UTF-8 the accented
    // letter takes 2 bytes and the euro sign 3, so a count of bytes would give 16.
    EXPECT_EQ(Viewer().SelStart(), 13);  // counted in characters, not bytes
    // Asking for the same topic again starts from the top of the document and does not go on from
    // the current selection.
    Open("City:");
    EXPECT_EQ(Viewer().SelStart(), 13);
    EXPECT_EQ(Selected(), "City:");
}

}  // namespace
