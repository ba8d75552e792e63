// Leaving the invoice on the desk. Every unit is in stock, in a saved
// invoice, on the desk as an unsaved change, or gone with a deleted invoice:
// a desk whose moves, undos or returns are not yet in Invoice.dat is not left
// without a question, and its changes are saved or their stock given back.
#include <optional>

#include "Main.h"
#include "forms/Backend.h"
#include "ledger/StockChange.h"
#include "platform/Ansi.h"
#include "reports/Invoice.h"
#include "store/RecordChanges.h"
#include "store/RecordFile.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;

namespace {
constexpr const char* kLeaveQuestion =
    "The invoice on the desk has stock changes that are not saved to the database: \"Save\" them, \"Discard\" them "
    "and give their stock back, or \"Cancel\" and stay with the invoice?";
}  // namespace

bool TMainForm::HasUnsavedChanges() const { return !UnsavedStock.empty(); }

bool TMainForm::LeaveDesk() {
    if (!HasUnsavedChanges()) return true;
    switch (MessageDlg(kLeaveQuestion, MsgType::Confirmation, MsgButtons::SaveDiscardCancel, ModalResult::Save)) {
        case ModalResult::Save:
            SaveDeskChanges();
            return true;
        case ModalResult::Discard:
            GiveBackDeskChanges();
            return true;
        default:
            return false;
    }
}

// A found invoice is updated as UpDate does; a new sale (or an invoice the
// file no longer holds) is recorded as Sale records it, exported as well.
// Neither asks again: the operator has chosen to save.
void TMainForm::SaveDeskChanges() {
    if (FoundPosition > 0 && UpdateFoundInvoice()) {
        DataBaseStatus->SetCaption(kReady);
        return;
    }
    RecordSale();
    W.InvoiceForm->LayoutInvoice();
    ExportInvoice();
    DataBaseStatus->SetCaption(kReady);
}

// The saved invoice is read before any stock moves, and all the stock goes
// back in one change of Inventory.dat: it all goes back, or none of it and
// the desk stays as it is. A product the file no longer holds has nothing to
// take back.
void TMainForm::GiveBackDeskChanges() {
    std::optional<store::InvoiceRecord> saved;
    if (FoundPosition > 0) {
        auto file = store::RecordFile<store::InvoiceRecord>::OpenForReading(Files.InvoiceDat);
        if (FoundPosition <= file.Count()) {
            store::InvoiceRecord record;
            file.ReadAt(FoundPosition, record);
            saved = record;
        }
        file.Close();
    }
    std::map<std::string, std::string> stockNow;
    if (platform::Files().Exists(Files.InventoryDat)) {
        std::vector<std::string> names;
        for (const auto& change : UnsavedStock) names.push_back(change.first);
        store::Replacement<store::ProductRecord> replacement;
        replacement.Find = [&](store::RecordFile<store::ProductRecord>& file) { return ProductPositions(file, names); };
        replacement.Fill = [&](const char* stored, int, store::ProductRecord& buffer) {
            const std::string name(store::StoredBytes(stored, store::product_layout::Product));
            buffer = store::ProductRecord::Decode(stored);
            buffer.Stock = ledger::ChangedStock(buffer.Product, buffer.Stock, UnsavedStock.at(name));
            stockNow[name] = buffer.Stock;
        };
        store::RecordFileReplace(Files.InventoryDat, Files.InventoryJournal, ProductBuffer, replacement);
    }
    UnsavedStock.clear();
    if (const auto shown = stockNow.find(StoredProductName(Product->Text())); shown != stockNow.end())
        Stock->SetText(shown->second);

    ClearInvoiceDesk();
    if (saved) {
        InvoiceBuffer = *saved;
        BufferToInvoiceDesk();
        InvoiceEmpty = false;
        SalePending = false;
    } else {
        RestoreNewSaleSwitches();
        FoundPosition = 0;
        InvoiceEmpty = true;
        SalePending = true;
    }
    FitInvoiceGrid();
}

bool TMainForm::FormCloseQuery() { return LeaveDesk(); }

// The positions the desk knew name other invoices now, or none.
void TMainForm::InvoiceDatabaseReplaced() {
    ExportedFiles.clear();
    if (FoundPosition > 0) StartNewInvoice();
}

void TMainForm::InventoryDatabaseReplaced() { ReloadProductListing(); }

}  // namespace desk
