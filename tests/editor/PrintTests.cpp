// Printing the invoice from the main window and the editor's text from the editor.
#include <filesystem>

#include "EditorFixture.h"

namespace {

using editorfixture::Editor;
using editorfixture::kTwoLines;
namespace fs = std::filesystem;

// Prepares a state in which each unwanted side effect of printing would show: a known invoice
// number, both exports switched on, marked status panels and a text in the editor that no layout
// would produce.
class Printing : public Editor {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the values below are the ones the tests find.
        Editor::SetUp();
        editorfixture::PutLines(s, kTwoLines);
        s.Main().InvoiceNumber = 4;
        // Both switches are on so that an empty Xport folder shows that printing does not export,
        // and not merely that exporting was off.
        s.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = 1;
        s.W().OptionsForm->OptionsBuffer.CustomerFolderOn = 1;
        EditorForm().SetStatusPanels("Old", "Panels", "Stay", "As", "Set");
        // Any layout replaces this text, so it tells whether LayoutInvoice ran.
        EditorForm().Invoice->UserEdited({"left by the user"});
    }
};

// Both print buttons are tried. The main window's button must ask before it lays out the invoice,
// since a layout ahead of a cancelled dialog would already have replaced the user's text.
TEST_F(Printing, CancelledDialogPrintsNothingAndKeepsTheEditorText) {
    s.Backend.ConfirmPrint(false);
    s.Press("MainForm", "PrintInvoice");
    s.Backend.ConfirmPrint(false);
    s.Press("InvoiceForm", "PrintEditor");
    EXPECT_TRUE(s.Backend.Printed.empty());
    EXPECT_EQ(EditorLines(), std::vector<std::string>{"left by the user"});
}

TEST_F(Printing, PrintButtonPrintsTheDeskUnderTheMainCaption) {
    // Read before the press, to be compared byte for byte afterwards.
    auto invoiceBytes = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    s.Press("MainForm", "PrintInvoice");

    // Stops here if nothing was printed, since the next line takes the first entry.
    ASSERT_EQ(s.Backend.Printed.size(), 1u);
    const auto& printed = s.Backend.Printed[0];
    EXPECT_EQ(printed.Title, "Quorvane v3.0");
    ASSERT_EQ(printed.Lines.size(), 22u);
    EXPECT_EQ(printed.Lines, EditorLines());  // the layout stays in the editor
    EXPECT_EQ(printed.Lines[1], "Customer:    Invoice#: 4                Business:    Date: 12/21/26             ");
    EXPECT_EQ(printed.Lines[11], "Gadget              1                   10.00               10.00               ");
    EXPECT_EQ(printed.Font.Name, "Courier New");
    EXPECT_TRUE(printed.Font.Bold);

    // Printing neither shows the editor nor records, exports or renumbers.
    EXPECT_TRUE(s.Backend.ModalForms.empty() || s.Backend.ModalForms.back() != "InvoiceForm");
    EXPECT_EQ(harness::ReadFile(s.PathOf("Invoices/Invoice.dat")), invoiceBytes);
    EXPECT_TRUE(fs::is_empty(s.PathOf("Xport")));
    EXPECT_EQ(s.Main().InvoiceNumber, 4);
    EXPECT_TRUE(s.Messages().empty());
    // The layout changes the editor's text but leaves the panels alone; the menu command is what
    // puts the address there.
    EXPECT_EQ(EditorForm().StatusBar1->Panels()[0].Text, "Old");
}

// The editor's own button prints the text as it stands. Laying out the invoice again would bring
// back the address line that the user's edit replaced.
TEST_F(Printing, EditorPrintsItsCurrentTextUnderItsCaption) {
    EditorForm().LayoutInvoice();
    // A copy, so the change reaches the control only through UserEdited, as a user's typing would.
    auto edited = EditorLines();
    edited[3] = "Dear John,";
    EditorForm().Invoice->UserEdited(edited);
    s.Press("InvoiceForm", "PrintEditor");
    ASSERT_EQ(s.Backend.Printed.size(), 1u);
    EXPECT_EQ(s.Backend.Printed[0].Title, "Invoice/Report Editor");
    EXPECT_EQ(s.Backend.Printed[0].Lines, edited);
}

}  // namespace
