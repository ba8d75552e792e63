// Taking goods back from the invoice on the desk into stock.
#include <cstdint>
#include <limits>

#include "Main.h"
#include "forms/Backend.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "store/ProductRecord.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;

namespace {

// The stock a product holds once the quantity is back: it must fit the 32-bit
// count and the Stock field of the record, or the record would keep a wrong
// figure.
std::string RaisedStock(const std::string& product, const std::string& stockText, std::int32_t quantity) {
    const std::int64_t stock = std::int64_t{platform::StrToInt(stockText)} + quantity;
    const std::string text = std::to_string(stock);
    if (stock > std::numeric_limits<std::int32_t>::max() || stock < std::numeric_limits<std::int32_t>::min() ||
        text.size() > store::product_layout::Stock.Capacity)
        throw platform::Error("The product \"" + product + "\" cannot hold a stock of " + text + ".");
    return text;
}

Amount Subtract(Amount a, Amount b) {
    Amount difference;
    if (__builtin_sub_overflow(a, b, &difference)) throw platform::Error("Floating point overflow");
    return difference;
}

}  // namespace

// Everything the undo needs is read and computed before anything changes, and
// the raised stock is stored before the line leaves the invoice: a bad box or
// a failed rewrite leaves the invoice, the Stock box and Inventory.dat as they
// were, so no stock is lost or counted twice.
void TMainForm::UndoPurchaseClick() {
    if (SelectedRow + 1 != LineIndex || LineIndex <= 1) return;
    if (MessageDlg("Remove the \"Last\" purchase from the invoice?", MsgType::Warning, MsgButtons::OkCancel) !=
        ModalResult::Ok)
        return;
    const int row = LineIndex - 1;
    const std::string lineProduct = Invoice->Cell(kProduct, row);
    const bool found = !lineProduct.empty() && SelectListedProduct(lineProduct);

    MovedQuantity = platform::StrToInt(Invoice->Cell(kQuantity, row));
    const std::string stockAfter = found ? RaisedStock(lineProduct, Stock->Text(), MovedQuantity) : Stock->Text();
    MovedPrice = ReadAmount(Invoice->Cell(kPrice, row));
    RunningAmount = MultiplyAmount(MovedPrice, MovedQuantity);
    const Amount lineAmount = RunningAmount;
    LaborTotal = LaborEnable->Checked() ? ReadAmount(LaborAmount->Text()) : 0;
    Amount shippingShare = 0;
    if (ShippingEnable->Checked()) {
        const long double rate = ReadDecimal(ShipPerOz->Text());
        const long double weight = ReadDecimal(WeightOz->Text());
        shippingShare = RoundAmount(rate * weight * MovedQuantity * static_cast<long double>(kAmountScale));
    }
    const Amount shipping = Subtract(ShippingTotal, shippingShare);
    TaxTotal = TaxEnable->Checked()
                   ? RoundAmount(ReadDecimal(TaxPercent->Text()) * static_cast<long double>(lineAmount) * 0.01L)
                   : 0;
    const Amount tax = Subtract(ReadAmount(Totals->Cell(kTax, 1)), TaxTotal);
    const Amount subTotal = Subtract(ReadAmount(Totals->Cell(kSubTotal, 1)), lineAmount);
    Amount total =
        Subtract(Subtract(Subtract(ReadAmount(Totals->Cell(kTotal, 1)), lineAmount), TaxTotal), shippingShare);
    // The labor charge leaves the total with the invoice's last line.
    if (LineIndex == 2) total = Subtract(total, LaborTotal);

    if (found) {
        SelectedProduct = lineProduct;
        StoreRaisedStock(stockAfter);
    }

    ShippingTotal = shipping;
    const Amount figures[] = {ShippingTotal, tax, subTotal, total};
    const TotalsColumn columns[] = {kShipping, kTax, kSubTotal, kTotal};
    for (int k = 0; k < 4; ++k) {
        AmountToFormat = figures[k];
        FormatAmount();
        Totals->SetCell(columns[k], 1, FormattedAmount);
    }
    SelectedProduct = lineProduct;
    for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, "");
    --LineIndex;
    FitInvoiceGrid();
    if (LineIndex == 1) InvoiceEmpty = true;
}

// Row by row: a row's stock is stored before the row is emptied, so a failure
// leaves the rows already handled given back and the rest on the invoice.
void TMainForm::ReturnToStockClick() {
    if (InvoiceEmpty) return;
    if (MessageDlg("Return the invoice to \"Stock\" and start over?", MsgType::Warning, MsgButtons::OkCancel) !=
        ModalResult::Ok)
        return;
    for (int row = 1; row < LineIndex; ++row) {
        SelectedProduct = Invoice->Cell(kProduct, row);
        // An emptied row gives nothing back and holds no quantity to read.
        if (!SelectedProduct.empty()) {
            MovedQuantity = platform::StrToInt(Invoice->Cell(kQuantity, row));
            const std::string lineProduct = SelectedProduct;
            if (SelectListedProduct(lineProduct)) {
                const std::string stock = RaisedStock(lineProduct, Stock->Text(), MovedQuantity);
                SelectedProduct = lineProduct;
                StoreRaisedStock(stock);
            }
        }
        for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, "");
        for (int col = 0; col < 4; ++col) Totals->SetCell(col, 1, "0");
    }
    ShippingTotal = 0;
    LineIndex = 1;
}

// The rewrite fills ProductBuffer from the fields before it can fail; the
// listing would then show that unsaved stock as the record's.
void TMainForm::StoreRaisedStock(const std::string& stock) {
    const std::string stockBefore = Stock->Text();
    const store::ProductRecord bufferBefore = ProductBuffer;
    Stock->SetText(stock);
    try {
        ReplaceProductRecord();
    } catch (...) {
        Stock->SetText(stockBefore);
        ProductBuffer = bufferBefore;
        throw;
    }
}

}  // namespace desk
