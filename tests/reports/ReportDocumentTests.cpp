// The two report documents in the editor, the menu commands that show them,
// and printing them under the settings window's caption.
#include "ReportsFixture.h"
#include "reports/ReportDocuments.h"

namespace {

using reportsfixture::Reports;
using Lines = std::vector<std::string>;

// One character short of the 80 columns that two fields of 40 or four of 20 fill.
const std::string kRule(79, '-');

// Fields filled out with spaces to their widths, as the editor lays them out.
std::string Fields(std::initializer_list<std::pair<std::string, std::size_t>> fields) {
    std::string line;
    for (const auto& [text, width] : fields) {
        // An empty text takes no room at all, so whatever follows it moves left. Quarters("Shown",
        // "", "", "") is 20 characters long, not 80, and four empty texts give an empty line.
        if (text.empty()) continue;
        line += text;
        // A text as wide as its field or wider is kept whole and pushes the next one to the right.
        // The test also keeps the unsigned subtraction from wrapping round. The last field is
        // padded too, so the expected lines end in spaces.
        if (text.size() < width) line.append(width - text.size(), ' ');
    }
    return line;
}
std::string Quarters(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return Fields({{a, 20}, {b, 20}, {c, 20}, {d, 20}});
}

class ReportDocuments : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        // The owner's details are typed into the settings window and not saved; the document heads
        // and the editor's status panels are expected to show them as they stand there.
        settings::TOptionsForm& o = *s.W().OptionsForm;
        o.OwnerFirstName->SetText("Ann");
        o.OwnerLastName->SetText("Baker");
        o.Street->SetText("1 Main St");
        o.City->SetText("Dover");
        o.State->SetText("DE");
        o.Zip->SetText("19901");
        // Choosing the search mode does not yet put it in the document: the head reads "All
        // Invoices" after a report has been started and has an empty mode before that.
        SearchBy("Invoice");
    }
    reports::TInvoiceForm& Editor() { return *s.W().InvoiceForm; }
    const Lines& EditorLines() { return Editor().Invoice->Lines(); }
    Lines SalesHead(const std::string& mode) {
        return {kRule,
                Fields({{"Ann Baker", 40}, {"Invoice Report:", 40}}),
                Fields({{"1 Main St", 40}, {"Date: 12/21/26", 40}}),
                Fields({{"Dover, DE, 19901", 40}, {"Search Mode: " + mode, 40}}),
                kRule,
                Quarters("Product:", "Sales:", "Price:", "Amount:"),
                kRule};
    }
    // Seven lines like the sales head, but the address line has no search mode beside it and is
    // therefore 40 characters long.
    Lines InventoryHead() {
        return {kRule,
                Fields({{"Ann Baker", 40}, {"Inventory Report:", 40}}),
                Fields({{"1 Main St", 40}, {"Date: 12/21/26", 40}}),
                Fields({{"Dover, DE, 19901", 40}}),
                kRule,
                Quarters("Product:", "Stock:", "Price:", "Amount:"),
                kRule};
    }
    static Lines Join(Lines head, const Lines& tail) {
        // The head is taken by value, so the caller's lines are not changed when the tail is added
        // to this copy.
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
};

TEST_F(ReportDocuments, SalesReportIsLaidOutLineByLine) {
    // After the products come total, shipping, tax, sub total and labor. The document puts them in
    // another order: 1.00, 0.50 and 42.50 first, then their sum 44.00, with labor on a line of its
    // own.
    SaveInvoices({{{{"Widget", "6", "5.00", "30.00"}, {"Gadget", "1", "12.5", "12.5"}},
                   "44.00",
                   "1.00",
                   "0.50",
                   "42.50",
                   "3.00"}});
    s.Press("ReportForm", "StartReport");
    // The main window's date box does not date the document: today does.
    s.Main().TodaysDate->SetText("1/1/99");
    reports::LayoutSalesReport(s.W());
    EXPECT_EQ(EditorLines(), Join(SalesHead("All Invoices"),
                                  {Quarters("Widget", "6", "5.00", "30.00"), Quarters("Gadget", "1", "12.5", "12.5"),
                                   kRule, Quarters("Shipping:", "Tax:", "Sub Total:", "Total:"), kRule,
                                   Quarters("1.00", "0.50", "42.50", "44.00"), kRule, "Labor: 3.00", kRule}));
}

TEST_F(ReportDocuments, SalesReportBeforeAnyReportHasNoRowsAndEmptyTotals) {
    reports::LayoutSalesReport(s.W());
    // The line under the totals' headings is empty, not 80 blanks, because Fields drops empty
    // texts. "Labor: " keeps its trailing space.
    EXPECT_EQ(EditorLines(), Join(SalesHead(""), {kRule, Quarters("Shipping:", "Tax:", "Sub Total:", "Total:"), kRule,
                                                  "", kRule, "Labor: ", kRule}));
}

// The rows follow the report's count, not the grid's rows: cells beyond it
// are not product rows.
TEST_F(ReportDocuments, ProductRowsFollowTheReportsCount) {
    Sales().Invoice->SetCell(0, 1, "Shown");
    Sales().Invoice->SetCell(0, 2, "Hidden");
    // The two reports count differently: NextSalesRow is the free row, so 2 means one product,
    // while InventoryRowCount below says the same with 1.
    Sales().NextSalesRow = 2;
    reports::LayoutSalesReport(s.W());
    EXPECT_EQ(EditorLines()[7], Quarters("Shown", "", "", ""));
    // The closing rule directly after the first product row shows that "Hidden" was left out.
    EXPECT_EQ(EditorLines()[8], kRule);

    Stock().Inventory->SetCell(0, 1, "Shown");
    Stock().Inventory->SetCell(0, 2, "Hidden");
    Stock().InventoryRowCount = 1;
    reports::LayoutInventoryReport(s.W());
    EXPECT_EQ(EditorLines()[7], Quarters("Shown", "", "", ""));
    EXPECT_EQ(EditorLines()[8], kRule);
}

TEST_F(ReportDocuments, InventoryReportIsLaidOutLineByLine) {
    SaveProducts({{"Widget", "12", "2.50"}, {"Bolt", "0", "1.00"}});
    s.Press("StockForm", "StartReport");
    reports::LayoutInventoryReport(s.W());
    // 12 at 2.50 gives 30.00. A product with no stock shows "0" for its amount, not "0.00", and
    // adds nothing to the total.
    EXPECT_EQ(EditorLines(),
              Join(InventoryHead(), {Quarters("Widget", "12", "2.50", "30.00"), Quarters("Bolt", "0", "1.00", "0"),
                                     kRule, "Total Inventory: 30.00", kRule}));
}

TEST_F(ReportDocuments, EditorCommandsShowTheDocumentsUnderTheOwnersAddress) {
    struct EditorCase {
        const char* Command;
        Lines Head;
    };
    const EditorCase cases[] = {{"ReportEditor1", SalesHead("")}, {"InventoryReportEditor1", InventoryHead()}};
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.Command);
        // The panels are emptied before each command, so the texts found afterwards were put there
        // by that command.
        Editor().SetStatusPanels("", "", "", "", "");
        Lines shown;
        // The lines are copied while the window is on show. The handler refers to this iteration's
        // local, so it has to run before the iteration ends, which it does inside the menu
        // command.
        s.Backend.WhenShown("InvoiceForm", [&](forms::Form&) { shown = EditorLines(); });
        s.Menu(c.Command);
        EXPECT_EQ(s.Backend.ModalForms.back(), "InvoiceForm");
        // This has to stop the test when the document is too short, or the range below would run
        // past its end.
        ASSERT_GE(shown.size(), c.Head.size());
        EXPECT_EQ(Lines(shown.begin(), shown.begin() + static_cast<long>(c.Head.size())), c.Head);
        const auto& panels = Editor().StatusBar1->Panels();
        Lines panelTexts;
        for (const auto& panel : panels) panelTexts.push_back(panel.Text);
        EXPECT_EQ(panelTexts, (Lines{"Ann Baker", "1 Main St", "Dover", "DE", "19901"}));
    }
}

// The menu prints under the settings window's caption and lays out only once
// the dialog is confirmed; the editor is not shown and its panels stay.
TEST_F(ReportDocuments, PrintCommandsPrintUnderTheSettingsCaption) {
    SaveInvoices({{{{"Widget", "6", "5.00", "30.00"}}, "30.00"}});
    s.Press("ReportForm", "StartReport");
    SaveProducts({{"Widget", "12", "2.50"}});
    s.Press("StockForm", "StartReport");
    // A marker: printing that filled the panels as the editor commands do would replace "Old" with
    // the owner's name.
    Editor().SetStatusPanels("Old", "", "", "", "");
    struct PrintCase {
        const char* Command;
        const char* Title;  // the document's second line ends in its title
    };
    for (const PrintCase& c :
         {PrintCase{"InvoiceReport2", "Invoice Report:"}, PrintCase{"InventoryReport2", "Inventory Report:"}}) {
        SCOPED_TRACE(c.Command);
        s.Backend.Printed.clear();
        // Text that no layout would produce, so the cancelled print can be shown to have left the
        // editor alone.
        Editor().Invoice->UserEdited({"left by the user"});
        s.Backend.ConfirmPrint(false);
        s.Menu(c.Command);
        EXPECT_TRUE(s.Backend.Printed.empty());
        EXPECT_EQ(EditorLines(), Lines{"left by the user"});

        // The refusal above held for one dialog; this second run is confirmed and lays out the
        // document before printing it.
        s.Menu(c.Command);
        ASSERT_EQ(s.Backend.Printed.size(), 1u);
        // Both documents are printed under this one title, the inventory report too.
        EXPECT_EQ(s.Backend.Printed[0].Title, "Invoice Option Settings");
        EXPECT_EQ(s.Backend.Printed[0].Lines, EditorLines());
        // The title is searched for because it starts at column 40, after the owner's name, and is
        // followed by padding.
        EXPECT_NE(EditorLines()[1].find(c.Title), std::string::npos);
        EXPECT_EQ(Editor().StatusBar1->Panels()[0].Text, "Old");
    }
    // The list may be empty here, and back() on an empty list is undefined, so emptiness is tested
    // first.
    EXPECT_TRUE(s.Backend.ModalForms.empty() || s.Backend.ModalForms.back() != "InvoiceForm");
}

}  // namespace
