// Taking goods back from the invoice on the desk into stock.
#include <cstdint>
#include <exception>

#include "Main.h"
#include "ledger/StockChange.h"
#include "forms/Backend.h"
#include "platform/Convert.h"
#include "platform/Errors.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;

// Everything the undo needs is read and computed before anything changes, and
// the raised stock is stored before the line leaves the invoice: a bad box or
// a failed rewrite leaves the invoice, the Stock box and Inventory.dat as they
// were, so no stock is lost or counted twice. The totals of the lines left
// are worked out as a move works them out; the shipping loses the line's
// share and never goes below zero.
void TMainForm::UndoPurchaseClick() {
    if (SelectedRow + 1 != LineIndex || LineIndex <= 1) return;
    if (MessageDlg("Remove the \"Last\" purchase from the invoice?", MsgType::Warning, MsgButtons::OkCancel) !=
        ModalResult::Ok)
        return;
    const int row = LineIndex - 1;
    const std::string lineProduct = Invoice->Cell(kProduct, row);
    const bool found = !lineProduct.empty() && SelectListedProduct(lineProduct);

    MovedQuantity = platform::StrToInt(Invoice->Cell(kQuantity, row));
    const std::string stockAfter = found ? ledger::ChangedStock(lineProduct, Stock->Text(), MovedQuantity) : Stock->Text();
    MovedPrice = ledger::ReadAmount(Invoice->Cell(kPrice, row));
    RunningAmount = ledger::MultiplyAmount(MovedPrice, MovedQuantity);
    ledger::Amount labor = LaborInForce();
    // The labor charge leaves the total with the invoice's last line.
    if (row == 1) labor = 0;
    ledger::Amount shippingShare = 0;
    if (ShippingEnable->Checked()) {
        const long double rate = ledger::ReadDecimal(ShipPerOz->Text());
        const long double weight = ledger::ReadDecimal(WeightOz->Text());
        shippingShare = ledger::RoundAmount(rate * weight * MovedQuantity * static_cast<long double>(ledger::kAmountScale));
    }
    const ledger::Amount shipping = ShippingTotal > shippingShare ? ShippingTotal - shippingShare : 0;
    const Figures figures = WorkOutFigures(LineAmounts(row - 1), shipping, labor);

    if (found) StoreStock(lineProduct, stockAfter, -std::int64_t{MovedQuantity});

    ShowFigures(figures);
    SelectedProduct = lineProduct;
    for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, "");
    --LineIndex;
    FitInvoiceGrid();
    if (LineIndex == 1) InvoiceEmpty = true;
}

// Row by row, each product is shown and its raised stock worked out as the
// rows before it left it; all the rows' stock is then stored as one change.
// A row that fails stops the return there: the rows before it are stored,
// given back and emptied, the rest stay on the invoice. When the store
// fails, nothing is given back, every row stays and the product shown
// before the first change is shown again.
void TMainForm::ReturnToStockClick() {
    if (InvoiceEmpty) return;
    if (MessageDlg("Return the invoice to \"Stock\" and start over?", MsgType::Warning, MsgButtons::OkCancel) !=
        ModalResult::Ok)
        return;
    StockBatch batch;
    int row = 1;  // the rows before it are handled
    std::exception_ptr failed;
    stockBatch_ = &batch;
    try {
        for (; row < LineIndex; ++row) ReturnRow(row);
    } catch (...) {
        failed = std::current_exception();
    }
    stockBatch_ = nullptr;
    batch.File.reset();
    StoreStockBatch(batch);
    for (int handled = 1; handled < row; ++handled) {
        for (int col = 0; col < 4; ++col) Invoice->SetCell(col, handled, "");
        for (int col = 0; col < 4; ++col) Totals->SetCell(col, 1, "0");
        // Totals of "0" hold no labor.
        LaborTotal = 0;
        TotalsWorkedOut = true;
    }
    if (failed) std::rethrow_exception(failed);
    ShippingTotal = 0;
    LineIndex = 1;
}

void TMainForm::ReturnRow(int row) {
    SelectedProduct = Invoice->Cell(kProduct, row);
    // An emptied row gives nothing back and holds no quantity to read.
    if (SelectedProduct.empty()) return;
    MovedQuantity = platform::StrToInt(Invoice->Cell(kQuantity, row));
    const std::string lineProduct = SelectedProduct;
    if (SelectListedProduct(lineProduct)) {
        const std::string stock = ledger::ChangedStock(lineProduct, Stock->Text(), MovedQuantity);
        StoreStock(lineProduct, stock, -std::int64_t{MovedQuantity});
    }
    SelectedProduct = lineProduct;
}

void TMainForm::StoreStockBatch(StockBatch& batch) {
    if (batch.Changes.Empty()) return;
    try {
        batch.Changes.Write(Files.InventoryDat, Files.InventoryJournal);
    } catch (...) {
        RestoreProductView(*batch.Before);
        throw;
    }
    for (const auto& [key, toDesk] : batch.ToDesk)
        if ((UnsavedStock[key] += toDesk) == 0) UnsavedStock.erase(key);
}

// The store fills ProductBuffer from the fields before it can fail; the
// listing would then show that unsaved stock as the record's. A name that no
// record holds takes no stock, so nothing may go on the desk for it.
void TMainForm::StoreStock(const std::string& product, const std::string& stock, std::int64_t toDesk) {
    if (stockBatch_ && !stockBatch_->Before) stockBatch_->Before = TakeProductView();
    const std::string stockBefore = Stock->Text();
    const std::string selectedBefore = SelectedProduct;
    const store::ProductRecord bufferBefore = ProductBuffer;
    Stock->SetText(stock);
    SelectedProduct = product;
    try {
        if (ReplaceProductRecord() == 0)
            throw platform::Error("This product \"" + product + "\" is not in the product listing!!!");
    } catch (...) {
        Stock->SetText(stockBefore);
        SelectedProduct = selectedBefore;
        ProductBuffer = bufferBefore;
        throw;
    }
    const std::string key = StoredProductName(product);
    if (stockBatch_) {
        stockBatch_->ToDesk.emplace_back(key, toDesk);
        return;
    }
    if ((UnsavedStock[key] += toDesk) == 0) UnsavedStock.erase(key);
}

std::vector<forms::Edit*> TMainForm::ProductEdits() const {
    return {SupplierName,  SupplierStreet, SupplierCity, SupplierState, SupplierZip,
            SupplierPhone, Product,        ProductPrice, Stock,         WeightOz};
}

TMainForm::ProductView TMainForm::TakeProductView() const {
    ProductView view;
    for (const forms::Edit* edit : ProductEdits()) view.Fields.push_back(edit->Text());
    view.ListedIndex = ProductListing->ItemIndex();
    view.Selected = SelectedProduct;
    view.Buffer = ProductBuffer;
    return view;
}

void TMainForm::RestoreProductView(const ProductView& view) {
    const std::vector<forms::Edit*> edits = ProductEdits();
    for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(view.Fields[k]);
    ProductListing->SetItemIndex(view.ListedIndex);
    SelectedProduct = view.Selected;
    ProductBuffer = view.Buffer;
}

}  // namespace desk
