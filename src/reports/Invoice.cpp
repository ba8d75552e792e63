// The editor window: its controls, printing, the line-building rule and the
// invoice document.
#include "Invoice.h"

#include "desk/Main.h"
#include "forms/Declare.h"
#include "platform/Ansi.h"
#include "settings/Options.h"

namespace reports {

using namespace forms;

namespace {
// A label and its value take 13 + 27 = 40 characters, which is kHalfLine. The two pairs of the
// title line therefore start at columns 0 and 40, "Business:" right above the owner's half of the
// address block.
constexpr int kTitleLabel = 13;
constexpr int kTitleValue = 27;
}  // namespace

TInvoiceForm::TInvoiceForm(desk::Windows& windows)
    : Form("InvoiceForm", "Invoice/Report Editor", 663, 370), W(windows) {
    RemoveMinMaxBoxes();

    ToolBar1 = Add<forms::ToolBar>(this, "ToolBar1");
    // The three strips stack to the form's height of 370: the tool bar takes 0 to 33, the tab
    // control 33 to 351 and the status bar 351 to 370. A change of one height has to be carried
    // into the tops below it.
    ToolBar1->SetBounds({0, 0, 663, 33});
    PrintEditor = AddButton(*this, ToolBar1, "PrintEditor", "Print", "Print The Invoice", "print", {2, 2, 75, 29});
    ExitInvoice = AddButton(*this, ToolBar1, "ExitInvoice", "Close", "Exit Invoice Editor", "close", {79, 2, 75, 29});
    PrintEditor->OnClick = [this] { PrintEditorClick(); };
    ExitInvoice->OnClick = [this] { ExitInvoiceClick(); };

    TabControl1 = Add<forms::TabControl>(this, "TabControl1");
    TabControl1->SetBounds({0, 33, 663, 318});
    Invoice = Add<RichEdit>(TabControl1, "Invoice");
    Invoice->SetAccessibleName("Invoice or report text");
    Invoice->SetBounds({4, 4, 655, 310});
    Invoice->SetFont({"Courier New", true, 13});
    Invoice->AddLine(RuleLine);

    StatusBar1 = Add<StatusBar>(this, "StatusBar1");
    StatusBar1->SetBounds({0, 351, 663, 19});
    for (int width : {200, 150, 150, 50, 50}) StatusBar1->AddPanel(width);
    StatusBar1->SetSizeGrip(false);
}

void TInvoiceForm::PrintEditorClick() {
    if (!W.OptionsForm->PrintDialog1->Execute()) return;
    Invoice->Print(Caption());
}

void TInvoiceForm::ExitInvoiceClick() { Close(); }

void TInvoiceForm::AppendField(const std::string& text, int width) {
    if (text.empty()) return;
    line_ += text;
    auto length = platform::CharCount(text);
    // The comparison comes before the subtraction because both are unsigned: a text longer than
    // its width would wrap to a huge count of spaces. "Labor:" in a quarter line gets 20 - 6 = 14
    // spaces.
    if (length < static_cast<std::size_t>(width)) line_.append(static_cast<std::size_t>(width) - length, ' ');
}

void TInvoiceForm::WriteLine() {
    Invoice->AddLine(std::move(line_));
    // A moved-from string has no specified content, so it is cleared explicitly before the next
    // line's first field is appended.
    line_.clear();
}

void TInvoiceForm::LayoutInvoice() {
    const desk::TMainForm& main = *W.MainForm;
    const settings::TOptionsForm& owner = *W.OptionsForm;
    const StringGrid& totals = *main.Totals;
    auto amountLine = [&](const char* label, const std::string& amount) {
        AppendField(label, kQuarterLine);
        AppendField(amount, kQuarterLine);
        WriteLine();
    };

    Invoice->Clear();
    // An unfinished line would end up in front of the first field. WriteRuleLine goes straight to
    // the editor and leaves line_ alone, so each line of fields has to be written before the rule
    // that follows it.
    line_.clear();
    WriteRuleLine();
    AppendField("Customer:", kTitleLabel);
    AppendField("Invoice#: " + std::to_string(main.InvoiceNumber), kTitleValue);
    AppendField("Business:", kTitleLabel);
    AppendField("Date: " + main.TodaysDate->Text(), kTitleValue);
    WriteLine();
    WriteRuleLine();

    // The customer takes the left half and the owner the right. Two empty names still give one
    // space, which is padded with 39 more, so the owner's name keeps its column.
    AppendField(NameText(*main.FirstName, *main.LastName), kHalfLine);
    AppendField(NameText(*owner.OwnerFirstName, *owner.OwnerLastName), kHalfLine);
    WriteLine();
    AppendField(main.Street->Text(), kHalfLine);
    AppendField(owner.Street->Text(), kHalfLine);
    WriteLine();
    AppendField(CityLineText(*main.City, *main.State, *main.Zip), kHalfLine);
    AppendField(CityLineText(*owner.City, *owner.State, *owner.Zip), kHalfLine);
    WriteLine();
    AppendField(main.Phone->Text(), kHalfLine);
    AppendField(owner.Phone->Text(), kHalfLine);
    WriteLine();
    WriteRuleLine();

    for (const char* heading : {"Product:", "Quantity:", "Price:", "Amount:"}) AppendField(heading, kQuarterLine);
    WriteLine();
    WriteRuleLine();
    // LineIndex is one past the last line printed: at 4, rows 1 to 3 are laid out, and at 1 none
    // are. Row 0 is passed over, as the headings are written above.
    for (int row = 1; row < main.LineIndex; ++row) {
        for (int col = 0; col < 4; ++col) AppendField(main.Invoice->Cell(col, row), kQuarterLine);
        WriteLine();
    }
    WriteRuleLine();

    amountLine("Charges:", "Amounts:");
    WriteRuleLine();
    amountLine("Labor:", main.LaborText());
    // The amounts are all in row 1 of the totals grid: shipping, tax, sub total and total in
    // columns 0 to 3. Labor is not among them and comes from LaborText.
    amountLine("Shipping:", totals.Cell(0, 1));
    amountLine("Tax Total:", totals.Cell(1, 1));
    amountLine("Sub Total:", totals.Cell(2, 1));
    WriteRuleLine();
    amountLine("Total Sale:", totals.Cell(3, 1));
    WriteRuleLine();
}

void TInvoiceForm::SetStatusPanels(const std::string& name, const std::string& street, const std::string& city,
                                   const std::string& state, const std::string& zip) {
    // The order here is the order of the panels, and the five entries match the five panels the
    // constructor adds.
    const std::string* texts[] = {&name, &street, &city, &state, &zip};
    for (int i = 0; i < 5; ++i) StatusBar1->SetPanelText(i, *texts[i]);
}

}  // namespace reports
