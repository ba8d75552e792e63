// Finding saved invoices, rebilling a customer, and starting a new invoice.
#include <algorithm>
#include <exception>

#include "Main.h"
#include "desk/SelectedSearch.h"
#include "forms/Backend.h"
#include "store/RecordFile.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using InvoiceFile = store::RecordFile<store::InvoiceRecord>;

namespace {
constexpr int kGridRows = 12;
constexpr int kColumnWidth = 104;
}  // namespace

void TMainForm::FindCustomerClick() {
    if (!LeaveDesk()) return;
    WalkInvoices();
}

// Each record is tested in its stored bytes; a match is put on the desk
// before its question, so the operator sees the invoice asked about. The
// buffer gets the record where the walk ends. When the walk ends without a
// choice, or an error ends it, the desk, FoundPosition, InvoiceNumber and
// Label12 are put back as they were: the desk never shows an invoice the
// operator did not choose, and FoundPosition never names one it does not show.
bool TMainForm::WalkInvoices() {
    const DeskView before = TakeView();
    Gauge1->SetMaxValue(InvoiceCount);
    int position = 0;
    bool stopped = false;
    try {
        auto file = InvoiceFile::OpenForReading(Files.InvoiceDat);
        const ledger::SearchKey key = SelectedSearchKey(W);
        if (key.Any()) {
            int matches = 0;
            stopped = file.ScanUntil(InvoiceBuffer, [&](const char* stored) {
                ++position;
                Gauge1->AddProgress(1);
                if (!key.Matches(stored)) return false;
                ++matches;
                ShowMatch(stored, position);
                return MessageDlg("Found " + std::to_string(matches) + " Match(s): Continue To \"Next\"?",
                                  MsgType::Confirmation, MsgButtons::OkCancel) != ModalResult::Ok;
            });
        }
        file.Close();
    } catch (...) {
        RestoreView(before);
        throw;
    }
    if (!stopped) {
        RestoreView(before);
        MessageDlg("No \"Match\" End of File.", MsgType::Error, MsgButtons::Ok);
        Gauge1->SetProgress(0);
        return false;
    }
    FoundPosition = position;
    InvoiceNumber = FoundPosition;
    Label12->SetCaption("Invoice Count#: " + std::to_string(FoundPosition));
    InvoiceEmpty = false;
    SalePending = false;
    Gauge1->SetProgress(0);
    return true;
}

void TMainForm::ShowMatch(const char* stored, int position) {
    InvoiceBuffer = store::InvoiceRecord::Decode(stored);
    ClearInvoiceDesk();
    BufferToInvoiceDesk();
    FitInvoiceGrid();
    FoundPosition = position;
    InvoiceNumber = position;
    Label12->SetCaption("Invoice Count#: " + std::to_string(position));
}

// The customer is kept for a new invoice: the desk shows no saved invoice,
// so nothing is found any more.
void TMainForm::ReBillClick() {
    if (!LeaveDesk()) return;
    if (!WalkInvoices()) return;
    InvoiceEmpty = true;
    SalePending = true;
    ClearInvoiceDesk();
    RestoreNewSaleSwitches();
    Invoice->SetRowCount(kGridRows);
    Invoice->SetDefaultColWidth(kColumnWidth);
    FoundPosition = 0;
}

void TMainForm::NewInvoiceClick() {
    if (!LeaveDesk()) return;
    StartNewInvoice();
}

// Nothing is found afterwards: UpDate and Delete cannot reach an invoice the
// desk does not show.
void TMainForm::StartNewInvoice() {
    FirstName->SetText("FirstName");
    LastName->SetText("LastName");
    Street->SetText("Street");
    City->SetText("City");
    State->SetText("State");
    Zip->SetText("Zip");
    TodaysDate->SetText("Date");
    Phone->SetText("Phone");
    ClearInvoiceDesk();
    RestoreNewSaleSwitches();
    InvoiceEmpty = true;
    SalePending = true;
    Invoice->SetRowCount(kGridRows);
    Invoice->SetDefaultColWidth(kColumnWidth);
    FoundPosition = 0;
    UnsavedStock.clear();
}

void TMainForm::BufferToCustomerFields() {
    FirstName->SetText(InvoiceBuffer.FirstName);
    LastName->SetText(InvoiceBuffer.LastName);
    Street->SetText(InvoiceBuffer.Street);
    City->SetText(InvoiceBuffer.City);
    State->SetText(InvoiceBuffer.State);
    Zip->SetText(InvoiceBuffer.Zip);
    TodaysDate->SetText(InvoiceBuffer.Date);
    Phone->SetText(InvoiceBuffer.Phone);
    // A record never read has no lines: the desk's LineIndex stays a line number.
    LineIndex = std::clamp(InvoiceBuffer.LineIndex, 1, store::MaxInvoiceLines + 1);
}

void TMainForm::BufferToInvoiceDesk() {
    BufferToCustomerFields();
    for (int row = 1; row < LineIndex; ++row) {
        const auto k = static_cast<std::size_t>(row - 1);
        Invoice->SetCell(0, row, InvoiceBuffer.LineProduct[k]);
        Invoice->SetCell(1, row, InvoiceBuffer.LineQuantity[k]);
        Invoice->SetCell(2, row, InvoiceBuffer.LinePrice[k]);
        Invoice->SetCell(3, row, InvoiceBuffer.LineAmount[k]);
    }
    Totals->SetCell(0, 1, InvoiceBuffer.Shipping);
    Totals->SetCell(1, 1, InvoiceBuffer.Tax);
    Totals->SetCell(2, 1, InvoiceBuffer.SubTotal);
    Totals->SetCell(3, 1, InvoiceBuffer.Total);
    LaborAmount->SetText(InvoiceBuffer.Labor);
    // Moves onto the invoice go on from its stored shipping; a stored text
    // that is no amount counts as none.
    try {
        ShippingTotal = std::max<ledger::Amount>(ledger::ReadAmount(InvoiceBuffer.Shipping), 0);
    } catch (const std::exception&) {
        ShippingTotal = 0;
    }
    TotalsWorkedOut = false;
    ShowInvoiceTerms();
}

TMainForm::DeskView TMainForm::TakeView() const {
    DeskView v;
    v.Boxes = {FirstName->Text(), LastName->Text(),   Street->Text(), City->Text(),       State->Text(),
               Zip->Text(),       TodaysDate->Text(), Phone->Text(),  LaborAmount->Text()};
    const int rows = std::max(Invoice->RowCount(), store::MaxInvoiceLines + 1);
    for (int row = 1; row < rows; ++row)
        v.Lines.push_back({Invoice->Cell(0, row), Invoice->Cell(1, row), Invoice->Cell(2, row), Invoice->Cell(3, row)});
    for (int col = 0; col < 4; ++col) v.Totals[static_cast<std::size_t>(col)] = Totals->Cell(col, 1);
    v.RowCount = Invoice->RowCount();
    v.ColWidth = Invoice->DefaultColWidth();
    v.LineIndex = LineIndex;
    v.SelectedRow = SelectedRow;
    v.FoundPosition = FoundPosition;
    v.InvoiceNumber = InvoiceNumber;
    v.ShippingTotal = ShippingTotal;
    v.TaxTotal = TaxTotal;
    v.LaborTotal = LaborTotal;
    v.InvoiceEmpty = InvoiceEmpty;
    v.SalePending = SalePending;
    v.TotalsWorkedOut = TotalsWorkedOut;
    v.CountLabel = Label12->Caption();
    v.Switches = Switches();
    v.NewSaleTerms = NewSaleTerms;
    return v;
}

void TMainForm::RestoreView(const DeskView& v) {
    forms::Edit* boxes[] = {FirstName, LastName, Street, City, State, Zip, TodaysDate, Phone, LaborAmount};
    for (std::size_t i = 0; i < v.Boxes.size(); ++i)
        if (boxes[i]->Text() != v.Boxes[i]) boxes[i]->SetText(v.Boxes[i]);
    if (Invoice->RowCount() != v.RowCount) Invoice->SetRowCount(v.RowCount);
    if (Invoice->DefaultColWidth() != v.ColWidth) Invoice->SetDefaultColWidth(v.ColWidth);
    // Only the cells the walk changed are put back.
    for (std::size_t i = 0; i < v.Lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (int col = 0; col < 4; ++col) {
            const std::string& text = v.Lines[i][static_cast<std::size_t>(col)];
            if (Invoice->Cell(col, row) != text) Invoice->SetCell(col, row, text);
        }
    }
    for (int col = 0; col < 4; ++col)
        if (Totals->Cell(col, 1) != v.Totals[static_cast<std::size_t>(col)])
            Totals->SetCell(col, 1, v.Totals[static_cast<std::size_t>(col)]);
    LineIndex = v.LineIndex;
    SelectedRow = v.SelectedRow;
    FoundPosition = v.FoundPosition;
    InvoiceNumber = v.InvoiceNumber;
    ShippingTotal = v.ShippingTotal;
    TaxTotal = v.TaxTotal;
    LaborTotal = v.LaborTotal;
    InvoiceEmpty = v.InvoiceEmpty;
    SalePending = v.SalePending;
    TotalsWorkedOut = v.TotalsWorkedOut;
    Label12->SetCaption(v.CountLabel);
    SetSwitches(v.Switches);
    NewSaleTerms = v.NewSaleTerms;
}

}  // namespace desk
