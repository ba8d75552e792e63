// The settings window: its shape, typing limits, menu bar, the two export
// switches, closing, and the About box.
#include <gtest/gtest.h>

#include "OptionsBytes.h"
#include "platform/Ansi.h"
#include "settings/Options.h"

namespace {

using harness::Session;
using namespace settingstest;

// Drives the settings window through its controls and compares what it shows with what is in
// Options.dat. Tests of shape, typing and menu work on a session that has not been started; those
// that involve saving or other windows call StartAndSettle first. The central rule is that edits
// and switches live in the window until Save is pressed, so several tests keep a copy of the
// file's bytes and compare it after each action. This helper gives them the session's own form, by
// reference.
settings::TOptionsForm& Options(Session& s) { return *s.W().OptionsForm; }

// No start-up runs here, so the values are those the form has as built, before any settings file
// could alter them.
TEST(OptionsWindow, FixedWindowWithItsButtonsAndDialogs) {
    Session s;
    settings::TOptionsForm& o = Options(s);
    EXPECT_EQ(o.Caption(), "Invoice Option Settings");
    EXPECT_EQ(o.ClientWidth(), 371);
    EXPECT_EQ(o.ClientHeight(), 295);
    EXPECT_EQ(o.Border(), forms::BorderStyle::Single);
    EXPECT_FALSE(o.HasMinMaxBoxes());
    // Both save dialogs must ask before replacing a file, since the commands that save a database
    // under another name let the user pick an existing one.
    for (forms::FileDialog* dialog : {o.SaveDialog1, o.SaveDialog2}) {
        EXPECT_TRUE(dialog->OverwritePrompt) << dialog->Name();
        EXPECT_TRUE(dialog->HideReadOnly) << dialog->Name();
    }
    const struct {
        forms::Button* button;
        const char *caption, *hint, *glyph;
    } buttons[] = {{o.SaveOptions, "Save", "Save Option Settings", "save"},
                   {o.ExitOptions, "Close", "Close Options Settings", "close"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->Caption(), b.caption);
        EXPECT_EQ(b.button->Hint(), b.hint);
        EXPECT_EQ(b.button->Glyph(), b.glyph);
    }
    // The default search mode. Opening the window for the first time stores this as the first mode
    // flag.
    EXPECT_TRUE(o.FullName->Checked());
    EXPECT_EQ(o.Timer1->Interval(), 100);
    // The interval is set but the timer must not run yet, and the gauge stands at 0 to match.
    EXPECT_FALSE(o.Timer1->Enabled());
    EXPECT_EQ(o.Gauge1->Progress(), 0);
}

TEST(OptionsWindow, TypingIsHeldToEachLimit) {
    // The limits shown are 20, 20, 40, 12, 8, 24, 2 and 10 characters. Phone and date stop sooner
    // than their fields in the record, which hold 20 and 10; a longer text can still get there
    // when it is set by the program or loaded.
    const struct {
        const char *edit, *typed, *shown;
    } cases[] = {
        {"OwnerFirstName", "Margaret-Anne Louise Beatrice", "Margaret-Anne Louise"},
        {"OwnerLastName", "Fitzgerald-Whitfield Jr", "Fitzgerald-Whitfield"},
        {"Street", "0123456789012345678901234567890123456789ABCDE", "0123456789012345678901234567890123456789"},
        {"Phone", "555-0100-12345", "555-0100-123"},
        {"TodaysDate", "12/21/2026", "12/21/20"},
        {"City", "North Little Rock Heights West", "North Little Rock Height"},
        {"State", "Texas", "Te"},
        {"Zip", "72114-00012", "72114-0001"},
    };
    Session s;
    for (const auto& c : cases) {
        // Type goes through the limit as a user's keys would; the saving test uses SetText, where
        // the same phone field takes more.
        s.Type("OptionsForm", c.edit, c.typed);
        EXPECT_EQ(s.Text("OptionsForm", c.edit), c.shown) << c.edit;
    }
}

// Each command as "caption > caption = control", separators left out.
void ListMenu(const std::vector<forms::MenuItem*>& items, const std::string& path, std::vector<std::string>& lines) {
    // Depth first: an item's line comes before those of its subitems, and these come before its
    // next sibling. The resulting list therefore fixes the order of the menu as well as its
    // nesting.
    for (forms::MenuItem* item : items) {
        // Skipped before the path is built, so a separator adds no line and the expected lists do
        // not have to show where separators are.
        if (item->IsSeparator()) continue;
        // A top item has an empty path and gets no leading arrow: "Invoice", then "Invoice >
        // Print", then "Invoice > Print > Print Invoice Report".
        std::string here = path.empty() ? item->Caption() : path + " > " + item->Caption();
        lines.push_back(here + " = " + item->Name());
        ListMenu(item->Items(), here, lines);
    }
}

TEST(OptionsWindow, MenuBarInOrder) {
    Session s;
    settings::TOptionsForm& o = Options(s);
    // Ties the listing to the menu the window really shows; stops here if another one were
    // attached.
    ASSERT_EQ(o.Menu(), o.MainMenu1);
    std::vector<std::string> lines;
    ListMenu(o.MainMenu1->Items(), "", lines);
    // The two switches are listed in their off state. Their captions then begin with two spaces
    // where the bullet would be, which is why three spaces follow the last arrow in those lines.
    const std::vector<std::string> invoice = {
        "Invoice = Invoice1",
        "Invoice > Open Invoice Database = OpenInvoiceDatabase",
        "Invoice > Open Inventory Database = OpenInventoryDatabase",
        "Invoice > Import Products From CSV... = ImportProductsCsv1",
        "Invoice > Save Invoice Database As... = SaveInvoice",
        "Invoice > Save Inventory Database As... = SaveInventory",
        "Invoice > Delete Invoice Database = DeleteInvoiceDataFile1",
        "Invoice > Delete Inventory Database = DeleteInventoryFile1",
        "Invoice > Back Up All Data... = BackUpData1",
        "Invoice > Restore All Data... = RestoreData1",
        "Invoice > Invoice Settings = InvoiceSettings1",
        "Invoice > Invoice Settings >   Email Invoice = GenerateEmailInvoice1",
        "Invoice > Invoice Settings >   Customer Folder = GenerateCustomerFolder1",
        "Invoice > Invoice Editor = InvoiceEditor1",
        "Invoice > Save Invoice As PDF... = SaveInvoicePdf1",
        "Invoice > Send Invoice By Email... = SendInvoiceEmail1",
        "Invoice > Reports = Reports1",
        "Invoice > Reports > Invoice Report = InvoiceReport1",
        "Invoice > Reports > Invoice Report Editor = ReportEditor1",
        "Invoice > Reports > Export Sales Report As CSV... = ExportSalesCsv1",
        "Invoice > Reports > Inventory Report = InventoryReport1",
        "Invoice > Reports > Inventory Report Editor = InventoryReportEditor1",
        "Invoice > Reports > Export Inventory Report As CSV... = ExportInventoryCsv1",
        "Invoice > Reports > Products Sales Analysis = ProductsAnalysis1",
        "Invoice > Print = Print1",
        "Invoice > Print > Print Invoice Report = InvoiceReport2",
        "Invoice > Print > Print Inventory Report = InventoryReport2",
    };
    // Captions repeat here, for instance "Product Inventory" as a submenu and as its own first
    // entry, or "Tool Bar" at two depths. The control name after the equals sign tells them apart.
    const std::vector<std::string> help = {
        "Help = Help1",
        "Help > Information Index = InformationIndex1",
        "Help > Tool Bar = ToolBar1",
        "Help > Tool Bar > New Customer = NewCustomer1",
        "Help > Tool Bar > Rebill From Customer In Database = RebillFromCustomerInDatabase1",
        "Help > Tool Bar > Find Invoice In Database = FindInvoiceInDatabase1",
        "Help > Tool Bar > Delete Customer In Database = DeleteCustomerInDatabase1",
        "Help > Tool Bar > UpDate Customer In Database = UpDateCustomerInDatabase1",
        "Help > Tool Bar > Return Invoice To Stock = ReturnInvoiceToStock1",
        "Help > Tool Bar > Undo Last Purchase = UndoLastPurchase1",
        "Help > Tool Bar > Save Sale To Database = SaveSaleToDatabase1",
        "Help > Tool Bar > Print Invoice = PrintInvoice1",
        "Help > Tool Bar > Invoice Options = InvoiceOptions1",
        "Help > Customer Information = CustomerInformation1",
        "Help > Invoice Information = InvoiceInformation1",
        "Help > Amount Totals = AmountTotals1",
        "Help > Quantity/Tax = QuanityTax1",
        "Help > Product Inventory = ProductInventory1",
        "Help > Product Inventory > Product Inventory = ProductInventory2",
        "Help > Product Inventory > Tool Bar = ToolBar2",
        "Help > Product Inventory > Tool Bar > Add Product To Stock = AddProductToStock1",
        "Help > Product Inventory > Tool Bar > Move Product To Invoice = MoveProductToInvoice1",
        "Help > Product Inventory > Tool Bar > UpDate Product = UpDateProduct1",
        "Help > Product Inventory > Tool Bar > Delete Product = DeleteProduct1",
        "Help > Invoice Option Settings = InvoiceOptionSettings1",
        "Help > Invoice Option Settings > Add Shipping = AddShipping1",
        "Help > Invoice Option Settings > Add Labor = AddLabor1",
        "Help > Invoice Option Settings > Invoice = Invoice2",
        "Help > Invoice Option Settings > Invoice > Database File Tools = DatabaseFileTools1",
        "Help > Invoice Option Settings > Invoice > Import Products From CSV = ImportProductsCsv2",
        "Help > Invoice Option Settings > Invoice > Email Invoice = EmailInvoice1",
        "Help > Invoice Option Settings > Invoice > Customer Folder = CustomerFolder1",
        "Help > Invoice Option Settings > Invoice > Invoice Report/Editor = InvoiceReportEditor1",
        "Help > Invoice Option Settings > Invoice > Inventory Report/Editor = InventoryReportEditor2",
        "Help > Invoice Option Settings > Invoice > Invoice Editor = InvoiceEditor2",
        "Help > Invoice Option Settings > Invoice > Save Invoice As PDF = SaveInvoicePdf2",
        "Help > Invoice Option Settings > Invoice > Send Invoice By Email = SendInvoiceEmail2",
        "Help > Invoice Option Settings > Invoice > Print Invoice Report = PrintInvoiceReport1",
        "Help > Invoice Option Settings > Invoice > Print Inventory Report = PrintInventoryReport1",
        "Help > Invoice Option Settings > Invoice > Export Sales Report As CSV = ExportSalesCsv2",
        "Help > Invoice Option Settings > Invoice > Export Inventory Report As CSV = ExportInventoryCsv2",
        "Help > Invoice Option Settings > Invoice > Back Up All Data = BackUpData2",
        "Help > Invoice Option Settings > Invoice > Restore All Data = RestoreData2",
        "Help > Invoice Option Settings > Owner Information = OwnerInformation1",
        "Help > Invoice Option Settings > Search Modes = SearchModes1",
        "Help > Invoice Option Settings > Save = Save1",
        "Help > Invoice Option Settings > Close = Close1",
        "Help > Invoice Count = InvoiceCount1",
        "Help > Database Status = DatabaseStatus1",
        "Help > About Quorvane = AboutQuorvane1",
    };
    std::vector<std::string> expected = invoice;
    expected.insert(expected.end(), help.begin(), help.end());
    // Compares length, order and text at once, so a new, moved or renamed command needs its line
    // in the lists above.
    EXPECT_EQ(lines, expected);

    // Every command name is the window's only control of that name, so a
    // command is found by it.
    for (forms::Control* control : o.AllControls()) {
        // Other kinds of control are passed over; the walk is there for menu commands.
        if (!dynamic_cast<forms::MenuItem*>(control)) continue;
        // Compares addresses. If two controls shared a name, Find could return just one of them,
        // and the check would fail for the other.
        EXPECT_EQ(o.Find(control->Name()), control) << control->Name();
    }
    EXPECT_FALSE(o.Find("ProductsAnalysis1")->Enabled());
}

TEST(OptionsWindow, SwitchesToggleWithoutWritingTheFile) {
    Session s;
    s.StartAndSettle();
    // Puts a record with both switches off on disk, so there is a file to compare with before the
    // first toggle.
    s.Press("OptionsForm", "SaveOptions");
    settings::TOptionsForm& o = Options(s);
    const struct {
        const char* command;
        forms::MenuItem* item;
        // A pointer to the const query on the form, so one loop can ask either switch for its
        // state; it is called below as (o.*c.on)().
        bool (settings::TOptionsForm::*on)() const;
        const char *offCaption, *onCaption;
        // Byte offset of the switch in the record: 162 and 163 are its last two bytes.
        std::size_t flag;
    } cases[] = {
        {"GenerateEmailInvoice1", o.GenerateEmailInvoice1, &settings::TOptionsForm::EmailInvoiceOn,
         "  Email Invoice", "\u2022 Email Invoice", 162},
        {"GenerateCustomerFolder1", o.GenerateCustomerFolder1, &settings::TOptionsForm::CustomerFolderOn,
         "  Customer Folder", "\u2022 Customer Folder", 163},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Read anew in each round, because the first round ends with a save that sets byte 162. A
        // copy taken before the loop would no longer match in the second.
        const std::string saved = OptionsFile(s);
        EXPECT_EQ(c.item->Caption(), c.offCaption);
        s.Menu(c.command);
        EXPECT_EQ(c.item->Caption(), c.onCaption);
        // The bullet is U+2022 in the caption and has to become the single Windows-1252 byte 0x95,
        // not a replacement character.
        EXPECT_EQ(platform::ToAnsi(c.item->Caption())[0], '\x95');
        EXPECT_TRUE((o.*c.on)());
        // The state has changed in the window alone; the bytes on disk are as before the command.
        EXPECT_EQ(OptionsFile(s), saved);
        // The same command switches back, and returning to the old state writes nothing either.
        s.Menu(c.command);
        EXPECT_EQ(c.item->Caption(), c.offCaption);
        EXPECT_FALSE((o.*c.on)());
        EXPECT_EQ(OptionsFile(s), saved);

        // Switched on, the next save stores it.
        s.Menu(c.command);
        // The third toggle leaves the switch on, and it is the Save button that carries it into
        // the file.
        s.Press("OptionsForm", "SaveOptions");
        EXPECT_EQ(FlagAt(OptionsFile(s), c.flag), 1);
    }
}

TEST(OptionsWindow, CloseKeepsTheEditsForTheRunAndSavesNothing) {
    Session s;
    s.StartAndSettle();
    // Has to come first: without a file, the opening under test would itself write one and there
    // would be nothing to compare.
    s.Press("MainForm", "OptionsSettings");  // the first opening writes the file
    const std::string saved = OptionsFile(s);
    s.Backend.Messages.clear();
    // Registered before the press that opens the window, so that the typing and the Close click
    // take place while it is shown.
    s.Backend.WhenShown("OptionsForm", [&](forms::Form&) {
        s.Type("OptionsForm", "Street", "9 New Road");
        s.Press("OptionsForm", "ExitOptions");
    });
    s.Press("MainForm", "OptionsSettings");
    EXPECT_FALSE(Options(s).Showing());
    // Closing is not a cancel. The text stays in the control for the rest of the run although the
    // file still has the old one.
    EXPECT_EQ(s.Text("OptionsForm", "Street"), "9 New Road");
    EXPECT_EQ(OptionsFile(s), saved);
    // Closing with unsaved edits neither asks nor reports anything.
    EXPECT_TRUE(s.Messages().empty());
}

TEST(OptionsWindow, AboutCommandShowsTheAboutBox) {
    Session s;
    s.StartAndSettle();
    s.Menu("AboutQuorvane1");
    // ModalForms records windows in the order shown, so the last entry is the one this command
    // opened.
    EXPECT_EQ(s.Backend.ModalForms.back(), "AboutForm");
}

}  // namespace
