// Replacing or removing the saved invoice last found.
#include "Main.h"
#include "forms/Backend.h"
#include "store/RecordChanges.h"
#include "store/RecordFile.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using InvoiceFile = store::RecordFile<store::InvoiceRecord>;

void TMainForm::UpDateCustomerClick() {
    Gauge1->SetMaxValue(InvoiceCount);
    if (!InvoiceEmpty) {
        DataBaseStatus->SetCaption(Busy(kUpDating));
        std::string customer;
        if (ReadFoundCustomer(customer) &&
            MessageDlg("Are you sure you want to \"Update\" this customer " + customer + "?", MsgType::Confirmation,
                       MsgButtons::OkCancel) == ModalResult::Ok)
            UpdateFoundInvoice();
    }
    DataBaseStatus->SetCaption(kReady);
}

// The desk is then in step with the file: nothing on it is unsaved.
bool TMainForm::UpdateFoundInvoice() {
    Gauge1->SetMaxValue(InvoiceCount);
    DataBaseStatus->SetCaption(Busy(kUpDating));
    bool replaced = false;
    // Written in place; the gauge goes over every record, as a rewrite reads them.
    store::Replacement<store::InvoiceRecord> replacement;
    replacement.Positions = {FoundPosition};
    replacement.Fill = [&](const char*, int, store::InvoiceRecord&) {
        InvoiceDeskToBuffer();
        replaced = true;
    };
    replacement.Counted = [&](int records) { Gauge1->AddProgress(records); };
    store::RecordFileReplace(Files.InvoiceDat, Files.InvoiceJournal, InvoiceBuffer, replacement);
    if (!replaced) {
        Gauge1->SetProgress(0);
        return false;
    }
    UnsavedStock.clear();
    SalePending = false;
    DataBaseStatus->SetCaption(kReady);
    MessageDlg("\"Customer Invoice Updated.\"", MsgType::Information, MsgButtons::Ok);
    Gauge1->SetProgress(0);
    return true;
}

// Changes on the desk not yet saved are settled first, as leaving the desk
// settles them; the desk then shows the invoice to delete as stored. After
// the delete the desk is cleared as New clears it: it no longer shows a
// saved invoice, and positions after the removed one have moved up.
void TMainForm::DeleteCustomerClick() {
    Gauge1->SetMaxValue(InvoiceCount);
    if (!InvoiceEmpty) {
        DataBaseStatus->SetCaption(Busy(kUpDating));
        std::string customer;
        if (ReadFoundCustomer(customer) && LeaveDesk()) {
            DataBaseStatus->SetCaption(Busy(kUpDating));
            if (ReadFoundCustomer(customer) &&
                MessageDlg("Are you sure you want to \"Delete\" this customer " + customer + "?", MsgType::Warning,
                           MsgButtons::OkCancel) == ModalResult::Ok) {
                bool removed = false;
                int records = 0;
                store::RecordFileRewrite<store::InvoiceRecord>(
                    Files.InvoiceDat, Files.InvoiceTmp, InvoiceBuffer,
                    [&](const char*, int position, store::InvoiceRecord&) {
                        Gauge1->AddProgress(1);
                        records = position;
                        if (position != FoundPosition) return store::RewriteAction::Copy;
                        removed = true;
                        return store::RewriteAction::Remove;
                    });
                // The count is the file's, also after a count that failed.
                InvoiceCount = records;
                if (removed) {
                    --InvoiceCount;
                    ExportedFiles.clear();
                    StartNewInvoice();
                }
                Label12->SetCaption("Invoice Count#: " + std::to_string(InvoiceCount));
                MessageDlg("\"Customer\" Deleted From Database.", MsgType::Information, MsgButtons::Ok);
                Gauge1->SetProgress(0);
            }
        }
    }
    DataBaseStatus->SetCaption(kReady);
}

// The question names the customer of the record now at FoundPosition, which
// after a delete is the invoice that followed the removed one. A position the
// file does not hold names no one, and nothing is asked or changed.
bool TMainForm::ReadFoundCustomer(std::string& customer) {
    auto file = InvoiceFile::OpenForReading(Files.InvoiceDat);
    const int count = file.Count();
    bool found = false;
    if (FoundPosition >= 1 && FoundPosition <= count) {
        // Read where it lies, as reading up to it leaves the buffer.
        file.ReadAt(FoundPosition, InvoiceBuffer);
        found = true;
    } else if (FoundPosition > count) {
        file.SkipToEnd(InvoiceBuffer);
    }
    file.Close();
    if (found) customer = InvoiceBuffer.FirstName + " " + InvoiceBuffer.LastName;
    return found;
}

}  // namespace desk
