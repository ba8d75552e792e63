// The editor window, the line-building rule and the invoice document.
#include <functional>

#include "EditorFixture.h"

namespace {

using editorfixture::Editor;
using editorfixture::kTwoLines;
using harness::Session;

// One dash short of the 80-character lines that the 20- and 40-wide columns add up to.
const std::string kRule(79, '-');

// Reads the form of a session that was never started, so the checks cover only what construction
// sets. No invoice is laid out yet, and the text control holds the rule as its only line.
TEST(EditorWindow, AsCreated) {
    Session s;
    auto& editor = *s.W().InvoiceForm;
    EXPECT_EQ(editor.Caption(), "Invoice/Report Editor");
    EXPECT_EQ(editor.ClientWidth(), 663);
    EXPECT_EQ(editor.ClientHeight(), 370);
    EXPECT_EQ(editor.Border(), forms::BorderStyle::Single);
    EXPECT_FALSE(editor.HasMinMaxBoxes());
    EXPECT_EQ(editor.ToolBar1->Height(), 33);
    EXPECT_EQ(editor.PrintEditor->Caption(), "Print");
    EXPECT_EQ(editor.PrintEditor->Hint(), "Print The Invoice");
    EXPECT_EQ(editor.PrintEditor->Glyph(), "print");
    EXPECT_EQ(editor.ExitInvoice->Caption(), "Close");
    EXPECT_EQ(editor.ExitInvoice->Hint(), "Exit Invoice Editor");
    EXPECT_EQ(editor.ExitInvoice->Glyph(), "close");
    EXPECT_EQ(editor.Invoice->Parent(), editor.TabControl1);
    EXPECT_EQ(editor.Invoice->Lines(), std::vector<std::string>{kRule});
    EXPECT_EQ(editor.Invoice->Font().Name, "Courier New");
    EXPECT_TRUE(editor.Invoice->Font().Bold);
    EXPECT_EQ(editor.Invoice->Font().Height, 13);
    // The five widths are gathered first, so one comparison covers both their number and their
    // order.
    std::vector<int> widths;
    for (const auto& panel : editor.StatusBar1->Panels()) widths.push_back(panel.Width);
    EXPECT_EQ(widths, (std::vector<int>{200, 150, 150, 50, 50}));
    EXPECT_FALSE(editor.StatusBar1->SizeGrip());
}

// A field is padded on the right to its width, and a longer text pushes what follows to the right:
// "abcdefg" in a width of 5 puts out all 7 characters and "x" starts at the eighth. An empty text
// adds no padding either, so {"", 20} followed by {"x", 2} gives "x " and not 22 characters.
TEST(EditorWindow, AppendFieldFillsOutButNeverCuts) {
    struct Case {
        std::vector<std::pair<std::string, int>> Fields;
        std::string Line;
    } cases[] = {
        {{{"abc", 5}}, "abc  "},
        {{{"abcde", 5}}, "abcde"},
        {{{"abcdefg", 5}, {"x", 2}}, "abcdefgx "},
        {{{"", 20}, {"x", 2}}, "x "},
        {{{"", 20}, {"", 40}}, ""},
        {{{"Zoë", 5}, {"•", 2}}, "Zoë  • "},  // widths count characters, not bytes
    };
    Session s;
    auto& editor = *s.W().InvoiceForm;
    // Removes the rule the control starts with, so that the line count at the end equals the
    // number of cases.
    editor.Invoice->Clear();
    for (const Case& c : cases) {
        // AppendField only extends the pending line; WriteLine puts it into the control and starts
        // the next one empty. Without that restart, each case would begin with the text of the one
        // before.
        for (const auto& [text, width] : c.Fields) editor.AppendField(text, width);
        editor.WriteLine();
        EXPECT_EQ(editor.Invoice->Lines().back(), c.Line);
    }
    // The case made of two empty fields must count as well: WriteLine adds a line even when
    // nothing was appended.
    EXPECT_EQ(editor.Invoice->Lines().size(), std::size(cases));
}

TEST_F(Editor, InvoiceDocumentLineByLine) {
    editorfixture::PutLines(s, kTwoLines);
    s.Main().InvoiceNumber = 7;
    EditorForm().LayoutInvoice();
    const std::vector<std::string> expected = {
        kRule,
        "Customer:    Invoice#: 7                Business:    Date: 12/21/26             ",
        kRule,
        "John Smith                              Ann Baker                               ",
        "12 Elm St                               1 Main St                               ",
        "Springfield, IL, 62701                  Dover, DE, 19901                        ",
        "555-0100                                555-0199                                ",
        kRule,
        "Product:            Quantity:           Price:              Amount:             ",
        kRule,
        "Widget              2                   1.50                3.00                ",
        "Gadget              1                   10.00               10.00               ",
        kRule,
        "Charges:            Amounts:            ",
        kRule,
        "Labor:              0.00                ",
        "Shipping:           0.64                ",
        "Tax Total:          0.23                ",
        "Sub Total:          13.00               ",
        kRule,
        "Total Sale:         13.87               ",
        kRule,
    };
    EXPECT_EQ(EditorLines(), expected);
    // size() counts bytes, which equals characters here because these lines are plain ASCII.
    EXPECT_EQ(EditorLines()[0].size(), 79u);
    EXPECT_EQ(EditorLines()[1].size(), 80u);
    EXPECT_EQ(EditorLines()[10].size(), 80u);
}

// Follows the padding rule through the real document. An empty field moves its right-hand
// neighbours one column to the left, and a text that fills or exceeds its width leaves no gap
// before the next one. The number and the date have 27 characters each after a 13-character
// heading, so "Invoice#: 123" and "Date: 12/21/2026" still fit and that line stays at 80.
TEST_F(Editor, EmptyAndOverlongFieldsShiftTheColumns) {
    struct Case {
        const char* What;
        std::function<void(Session&)> Change;
        std::size_t Line;  // 0-based, with the two invoice lines
        std::string Expected;
    } cases[] = {
        {"empty customer street", [](Session& s) { s.Main().Street->SetText(""); }, 4,
         "1 Main St                               "},
        {"20-character product", [](Session& s) { s.Main().Invoice->SetCell(0, 1, "ABCDEFGHIJKLMNOPQRST"); }, 10,
         "ABCDEFGHIJKLMNOPQRST2                   1.50                3.00                "},
        {"empty quantity cell", [](Session& s) { s.Main().Invoice->SetCell(1, 1, ""); }, 10,
         "Widget              1.50                3.00                "},
        {"41-character customer name",
         [](Session& s) {
             // 20 letters, a space and 20 letters make 41 characters, one more than the column, so
             // the owner's name follows at once.
             s.Main().FirstName->SetText(std::string(20, 'A'));
             s.Main().LastName->SetText(std::string(20, 'B'));
         },
         3, std::string(20, 'A') + " " + std::string(20, 'B') + "Ann Baker                               "},
        {"labor shown though not added",
         [](Session& s) {
             s.Main().LaborAmount->SetText("25.00");
             s.Main().LaborEnable->SetChecked(false);
         },
         15, "Labor:              25.00               "},
        {"long number and ten-character date",
         [](Session& s) {
             s.Main().InvoiceNumber = 123;
             s.Main().TodaysDate->SetText("12/21/2026");
         },
         1, "Customer:    Invoice#: 123              Business:    Date: 12/21/2026           "},
        {"characters beyond ASCII count once", [](Session& s) { s.Main().FirstName->SetText("Zoë"); }, 3,
         "Zoë Smith                               Ann Baker                               "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The cases share one session, so the values they overwrite are put back before each
        // change. Otherwise the 25.00 labor or the long date would carry over into later cases.
        editorfixture::PutCustomer(s, {});
        editorfixture::PutLines(s, kTwoLines);
        s.Main().InvoiceNumber = 7;
        s.Main().LaborAmount->SetText("0.00");
        s.Main().TodaysDate->SetText("12/21/26");
        // Has to come after the reset, which would undo it, and before the layout, which reads the
        // desk.
        c.Change(s);
        EditorForm().LayoutInvoice();
        // Ends the test on a document that is too short, before the index below runs past its end.
        ASSERT_GT(EditorLines().size(), c.Line);
        EXPECT_EQ(EditorLines()[c.Line], c.Expected);
    }
}

// With no products the two table rows drop out, 22 - 2 = 20 lines, and the rule under the headings
// is followed directly by the rule that closes the table.
TEST_F(Editor, InvoiceWithoutLines) {
    editorfixture::PutLines(s, {}, {"", "", "", ""});
    EditorForm().LayoutInvoice();
    const auto& lines = EditorLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[8], "Product:            Quantity:           Price:              Amount:             ");
    EXPECT_EQ(lines[9], kRule);
    EXPECT_EQ(lines[10], kRule);
    EXPECT_EQ(lines[11], "Charges:            Amounts:            ");
    EXPECT_EQ(lines[14], "Shipping:           ");  // an empty cell adds nothing
}

TEST_F(Editor, InvoiceEditorCommandLaysOutAndShowsTheAddress) {
    editorfixture::PutLines(s, kTwoLines);
    std::vector<std::string> shownLines, panels;
    // Must be registered before the menu command, because it runs while the form is being shown.
    // It copies the text and panels at that moment and then presses the close button itself, so
    // the command can come to its end.
    s.Backend.WhenShown("InvoiceForm", [&](forms::Form&) {
        shownLines = EditorLines();
        for (const auto& panel : EditorForm().StatusBar1->Panels()) panels.push_back(panel.Text);
        s.Press("InvoiceForm", "ExitInvoice");
        EXPECT_FALSE(EditorForm().Showing());
    });
    s.Menu("InvoiceEditor1");
    EXPECT_EQ(s.Backend.ModalForms.back(), "InvoiceForm");
    // Name, street, city, state and zip each take one of the five status panels, in that order.
    EXPECT_EQ(panels, (std::vector<std::string>{"John Smith", "12 Elm St", "Springfield", "IL", "62701"}));
    ASSERT_EQ(shownLines.size(), 22u);
    EXPECT_EQ(shownLines[10], "Widget              2                   1.50                3.00                ");
    EXPECT_EQ(EditorLines(), shownLines);  // closing only hides: the text stays
}

}  // namespace
