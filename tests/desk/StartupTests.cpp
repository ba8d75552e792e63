// Start-up: folders, headings, the first product, the reminder, the splash
// window and the invoice count.
#include <gtest/gtest.h>

#include "harness/Session.h"
#include "store/InvoiceRecord.h"
#include "store/OptionsRecord.h"
#include "store/ProductRecord.h"

namespace {

using forms::MsgType;
using harness::Session;
namespace fs = std::filesystem;

// Makes a file body of zero-filled records. The count depends on the file's length alone, so seven
// of these count as seven invoices.
std::string Records(std::size_t size, int count) { return std::string(size * static_cast<std::size_t>(count), '\0'); }

// Joins the encoded records with nothing between them, as the program stores them, so record n
// begins at n times the record size.
std::string ProductBytes(const std::vector<store::ProductRecord>& products) {
    std::string bytes;
    for (const auto& p : products) {
        char record[store::ProductRecord::Size];
        p.Encode(record);
        // The length is given because a record may hold zero bytes, at which an append without it
        // would stop.
        bytes.append(record, sizeof record);
    }
    return bytes;
}

TEST(Startup, FirstRunInEmptyFolder) {
    Session s;
    // Start leaves the timers unfired, so the state before the splash window and the count can be
    // checked; StartAndSettle, used by other tests, goes on through both.
    s.Start();
    for (const char* folder : {"Inventory", "Invoices", "Xport"}) EXPECT_TRUE(fs::is_directory(s.PathOf(folder)));
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Information);
    EXPECT_EQ(s.Messages()[0].Text,
              "Please enter and save your business name by clicking the \"Options Button\" before you begin "
              "entering invoices and products into Quorvane.");
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#:");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "\"Loading Invoice Database......Busy\"");
    // Invoice.dat is made only when the timer runs, not with the folders.
    EXPECT_FALSE(fs::exists(s.PathOf("Invoices/Invoice.dat")));

    // Firing the timers shows the splash window, creates the empty Invoice.dat, counts it and
    // reports that the database is ready.
    s.Backend.FireTimers();
    EXPECT_EQ(s.Backend.ModalForms, std::vector<std::string>{"TitleForm"});
    EXPECT_TRUE(fs::exists(s.PathOf("Invoices/Invoice.dat")));
    EXPECT_EQ(fs::file_size(s.PathOf("Invoices/Invoice.dat")), 0u);
    // Start-up creates the invoice file but not the inventory file, which waits for the first
    // product added.
    EXPECT_FALSE(fs::exists(s.PathOf("Inventory/Inventory.dat")));
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 0");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[1].Text, "Database Ready!!!");
    // A timer left enabled would run the splash window and the count again at its next tick.
    EXPECT_TRUE(s.Backend.EnabledTimers().empty());
}

TEST(Startup, CountFollowsTheClosingOfTheSplashWindow) {
    Session s;
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Records(store::InvoiceRecord::Size, 7));
    std::string labelWhileSplashShown;
    // The splash window is modal and has closed again by the time StartAndSettle returns, so the
    // label can be read only from inside this hook. Had the hook not run, the string would stay
    // empty and the check below would fail.
    s.Backend.WhenShown("TitleForm", [&](forms::Form&) { labelWhileSplashShown = s.Text("MainForm", "Label12"); });
    s.StartAndSettle();
    EXPECT_EQ(labelWhileSplashShown, "Invoice Count#:");
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 7");
    // Seven stored invoices set both the count and the invoice number to 7.
    EXPECT_EQ(s.Main().InvoiceCount, 7);
    EXPECT_EQ(s.Main().InvoiceNumber, 7);
    EXPECT_EQ(s.LastMessage(), "Database Ready!!!");
}

TEST(Startup, WindowsAndDeskState) {
    Session s;
    s.Start();
    const std::pair<const char*, const char*> captions[] = {{"MainForm", "Quorvane v3.0"},
                                                            {"StockForm", "Inventory Report"},
                                                            {"OptionsForm", "Invoice Option Settings"},
                                                            {"InvoiceForm", "Invoice/Report Editor"},
                                                            {"ReportForm", "Invoice Report"},
                                                            {"TitleForm", "Zyq Quorvane v3.0"},
                                                            {"HelpForm", "Information Index"},
                                                            {"AboutForm", "About Quorvane"}};
    for (auto [form, caption] : captions) EXPECT_EQ(s.FormNamed(form).Caption(), caption);
    EXPECT_EQ(forms::ApplicationTitle(), "Quorvane v3.0");
    EXPECT_EQ(s.Main().WindowState(), forms::WindowPlacement::Maximized);

    auto& invoice = s.Find<forms::StringGrid>("MainForm", "Invoice");
    // Row 0 holds the headings, so twelve rows leave eleven for invoice lines.
    EXPECT_EQ(invoice.RowCount(), 12);
    EXPECT_EQ(invoice.ColCount(), 4);
    EXPECT_EQ(invoice.DefaultColWidth(), 104);
    EXPECT_EQ(invoice.FixedCols(), 0);
    // The options are compared as a whole, so a flag added to these four fails the check as much
    // as one taken away.
    EXPECT_EQ(invoice.Options(),
              forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine);
    std::vector<std::string> heads;
    for (int c = 0; c < 4; ++c) heads.push_back(invoice.Cell(c, 0));
    EXPECT_EQ(heads, (std::vector<std::string>{"Product", "Quantity", "Price", "Amount"}));
    EXPECT_EQ(s.Find<forms::StringGrid>("MainForm", "Totals").Cell(2, 0), "Sub Total");
    EXPECT_EQ(s.Find<forms::StringGrid>("ReportForm", "Invoice").Cell(1, 0), "Sales");
    EXPECT_EQ(s.Find<forms::StringGrid>("ReportForm", "TotalLabor").Cell(0, 0), "Labor");
    EXPECT_EQ(s.Find<forms::StringGrid>("StockForm", "Inventory").Cell(3, 0), "Amount");
    EXPECT_EQ(s.Find<forms::StringGrid>("StockForm", "Totals").Cell(0, 0), "Inventory Totals");

    auto& quantity = s.Find<forms::ComboBox>("MainForm", "Quanity");
    ASSERT_EQ(quantity.Count(), 31);
    // The list does not run in steps of one to its end: item 20 is 25, not 21, so an index must
    // not be taken for a quantity.
    EXPECT_EQ(quantity.Item(20), "25");
    EXPECT_EQ(quantity.Item(30), "100");
    EXPECT_EQ(quantity.Text(), "1");
    EXPECT_EQ(s.Text("MainForm", "TodaysDate"), "12/21/26");
    EXPECT_EQ(s.Text("MainForm", "TaxPercent"), "7.75");
    EXPECT_EQ(s.Text("MainForm", "LaborAmount"), "0.00");
    EXPECT_TRUE(s.Main().InvoiceEmpty);
    EXPECT_TRUE(s.Main().SalePending);
    // The focus starts on the options button, the one the first-run reminder asks the user to
    // click.
    EXPECT_EQ(s.Backend.Focused, s.Main().OptionsSettings);
}

TEST(Startup, FirstProductShownFromInventory) {
    Session s;
    // Only the first record gets a price, stock and supplier, so the boxes can match the checks
    // only if they show record 0.
    store::ProductRecord a, b, c;
    a.Product = "Widget";
    a.Price = "3.5";
    a.Stock = "12";
    a.SupplierName = "Acme";
    b.Product = "Gadget";
    c.Product = "Gizmo";
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), ProductBytes({a, b, c}));
    s.StartAndSettle();
    auto& listing = s.Find<forms::CheckListBox>("MainForm", "ProductListing");
    EXPECT_EQ(listing.Items(), (std::vector<std::string>{"Widget", "Gadget", "Gizmo"}));
    // Unlike an add, which leaves nothing selected, start-up selects the first product and sets
    // SelectedProduct, just as a pick does.
    EXPECT_EQ(listing.ItemIndex(), 0);
    EXPECT_EQ(s.Text("MainForm", "Product"), "Widget");
    EXPECT_EQ(s.Text("MainForm", "ProductPrice"), "3.5");
    EXPECT_EQ(s.Text("MainForm", "SupplierName"), "Acme");
    EXPECT_EQ(s.Main().SelectedProduct, "Widget");
}

TEST(Startup, EmptyInventoryGivesAnEmptyListing) {
    Session s;
    // A file of no bytes is what deleting the last product leaves. It must read as no products,
    // not as a part record, so the last message is the usual one and not a read error.
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), "");
    s.StartAndSettle();
    EXPECT_EQ(s.Find<forms::CheckListBox>("MainForm", "ProductListing").Count(), 0);
    EXPECT_EQ(s.Text("MainForm", "Product"), "");
    EXPECT_EQ(s.LastMessage(), "Database Ready!!!");
}

// A short date longer than the stored date field is shown as it is stored.
TEST(Startup, LongShortDateShownAsStored) {
    // The stored date holds eight characters. For 21 December 2026 the format dd.mm.yyyy gives
    // 21.12.2026, ten characters; cutting that to eight would show 21.12.20, a wrong year, so the
    // year itself must be shortened to give 21.12.26. The last format fits already and stays as it
    // is.
    const struct {
        const char *Format, *Shown;
    } cases[] = {{"mm/dd/yyyy", "12/21/26"}, {"dd.mm.yyyy", "21.12.26"}, {"dd.mm.yy", "21.12.26"}};
    for (const auto& c : cases) {
        // The date format is handed over when the session is made, so each case needs a session of
        // its own.
        Session s("", {2026, 12, 21}, c.Format);
        s.Start();
        EXPECT_EQ(s.Text("MainForm", "TodaysDate"), c.Shown) << c.Format;
    }
}

// A part record at the end of Inventory.dat: the listing holds the products
// before it, the error is shown once, and the settings, the splash window and
// the count still follow, so that later sales are numbered right.
TEST(Startup, BrokenInventoryIsListedUpToTheDamageAndStartUpGoesOn) {
    Session s;
    store::ProductRecord a, b;
    a.Product = "Widget";
    a.Stock = "4";
    b.Product = "Gadget";
    // Two whole records and two stray bytes: the first two reads succeed and the third fails part
    // way.
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), ProductBytes({a, b}) + "xx");
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Records(store::InvoiceRecord::Size, 3));
    s.StartAndSettle();
    // The order matters: the inventory error comes first, then the reminder, as there is no
    // Options.dat, and the ready message last, after the count.
    ASSERT_EQ(s.Messages().size(), 3u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
    EXPECT_EQ(s.Messages()[0].Text, "Read beyond end of file");
    // The first 33 characters are enough to tell the reminder from the other boxes.
    EXPECT_EQ(s.Messages()[1].Text.substr(0, 33), "Please enter and save your busine");
    EXPECT_EQ(s.Messages()[2].Text, "Database Ready!!!");
    EXPECT_EQ(s.Backend.ModalForms, std::vector<std::string>{"TitleForm"});
    EXPECT_EQ(s.Find<forms::CheckListBox>("MainForm", "ProductListing").Items(),
              (std::vector<std::string>{"Widget", "Gadget"}));
    // The first product is still shown in the boxes, though the reading of the file ended in an
    // error.
    EXPECT_EQ(s.Text("MainForm", "Product"), "Widget");
    EXPECT_EQ(s.Text("MainForm", "Stock"), "4");
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
    EXPECT_EQ(s.Main().InvoiceCount, 3);
    EXPECT_EQ(s.Text("MainForm", "TodaysDate"), "12/21/26");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
}

// The settings are loaded after a damaged inventory as after a whole one.
TEST(Startup, BrokenInventoryStillLoadsTheSettings) {
    Session s;
    // Five bytes are less than one record, so the damage comes before the first product and the
    // listing stays empty.
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), "short");
    store::OptionsRecord options;
    // A ticked TaxEnable at the end can then come only from the options file having been read.
    options.TaxableOn = 1;
    char bytes[store::OptionsRecord::Size];
    options.Encode(bytes);
    harness::WriteFile(s.PathOf("Options.dat"), std::string(bytes, sizeof bytes));
    s.StartAndSettle();
    // Two boxes and not three: with Options.dat present the reminder is not shown.
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Text, "Read beyond end of file");
    EXPECT_EQ(s.Messages()[1].Text, "Database Ready!!!");
    EXPECT_TRUE(s.Main().TaxEnable->Checked());
    EXPECT_EQ(s.Find<forms::CheckListBox>("MainForm", "ProductListing").Count(), 0);
}

// Damage here ends differently from damage to the inventory: the count cannot finish, so the
// status never changes to "Ready!!!" and the error is the last box.
TEST(Startup, BrokenInvoiceFileKeepsTheLoadingText) {
    Session s;
    // The odd byte after two whole records makes the third read fail.
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Records(store::InvoiceRecord::Size, 2) + "x");
    s.StartAndSettle();
    EXPECT_EQ(s.LastMessage(), "Read beyond end of file");
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "\"Loading Invoice Database......Busy\"");
}

TEST(Startup, ClearInvoiceDeskKeepsTheEnlargedGrid) {
    Session s;
    s.StartAndSettle();
    auto& main = s.Main();
    // Sixteen rows are the headings and fifteen lines, four more than the grid has at start-up.
    main.Invoice->SetRowCount(16);
    for (int row = 1; row <= 15; ++row) main.Invoice->SetCell(0, row, "P" + std::to_string(row));
    main.Totals->SetCell(3, 1, "9.99");
    // LineIndex is the row the next line goes to: after fifteen lines it is 16, and on a cleared
    // desk 1.
    main.LineIndex = 16;
    main.ShippingTotal = 1234;
    main.LaborAmount->SetText("5.00");
    main.ClearInvoiceDesk();
    EXPECT_EQ(main.Invoice->RowCount(), 16);
    // Clearing has to follow the grid's present row count; stopping at the twelve rows of start-up
    // would leave P12 to P15 behind.
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(main.Invoice->Cell(0, row), "");
    // Clearing begins below row 0, so the headings survive.
    EXPECT_EQ(main.Invoice->Cell(0, 0), "Product");
    EXPECT_EQ(main.Totals->Cell(3, 1), "");
    EXPECT_EQ(main.LineIndex, 1);
    EXPECT_EQ(main.ShippingTotal, 0);
    // Labor goes back to its start-up text of "0.00", not to an empty box.
    EXPECT_EQ(main.LaborAmount->Text(), "0.00");
}

}  // namespace
