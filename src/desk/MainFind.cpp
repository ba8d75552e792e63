// Finding saved invoices, rebilling a customer, and starting a new invoice.
#include <algorithm>

#include "Main.h"
#include "SearchKey.h"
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
    FoundPosition = 0;
    bool stopped = false;
    Gauge1->SetMaxValue(InvoiceCount);

    auto file = InvoiceFile::OpenForReading(Files.InvoiceDat);
    // Each record is tested in its stored bytes; the buffer gets the record
    // where the walk ends.
    const SearchKey key = SearchKey::Selected(W);
    if (key.Any()) {
        int matches = 0;
        stopped = file.ScanUntil(InvoiceBuffer, [&](const char* stored) {
            ++FoundPosition;
            Gauge1->AddProgress(1);
            if (!key.Matches(stored)) return false;
            ++matches;
            InvoiceNumber = FoundPosition;
            Label12->SetCaption("Invoice Count#: " + std::to_string(FoundPosition));
            return MessageDlg("Found " + std::to_string(matches) + " Match(s): Continue To \"Next\"?",
                              MsgType::Confirmation, MsgButtons::OkCancel) != ModalResult::Ok;
        });
    }
    file.Close();

    ClearInvoiceDesk();
    if (InvoiceCount != 0) BufferToInvoiceDesk();
    FitInvoiceGrid();
    InvoiceNumber = FoundPosition;
    Label12->SetCaption("Invoice Count#: " + std::to_string(FoundPosition));
    if (!stopped) MessageDlg("No \"Match\" End of File.", MsgType::Error, MsgButtons::Ok);
    InvoiceEmpty = false;
    SalePending = false;
    Gauge1->SetProgress(0);
}

void TMainForm::ReBillClick() {
    FindCustomerClick();
    InvoiceEmpty = true;
    SalePending = true;
    ClearInvoiceDesk();
    Invoice->SetRowCount(kGridRows);
    Invoice->SetDefaultColWidth(kColumnWidth);
}

void TMainForm::NewInvoiceClick() {
    FirstName->SetText("FirstName");
    LastName->SetText("LastName");
    Street->SetText("Street");
    City->SetText("City");
    State->SetText("State");
    Zip->SetText("Zip");
    TodaysDate->SetText("Date");
    Phone->SetText("Phone");
    ClearInvoiceDesk();
    InvoiceEmpty = true;
    SalePending = true;
    Invoice->SetRowCount(kGridRows);
    Invoice->SetDefaultColWidth(kColumnWidth);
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
}

}  // namespace desk
