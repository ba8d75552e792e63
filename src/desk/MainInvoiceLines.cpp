// Moving products onto the invoice, and the invoice's totals.
#include "Main.h"
#include "forms/Backend.h"
#include "ledger/HeadedGrid.h"
#include "platform/Convert.h"

namespace desk {

using forms::MessageDlg;
using forms::MsgButtons;
using forms::MsgType;

namespace {
constexpr int kGridRows = 12;
}  // namespace

// Everything the move needs is read, checked and worked out first, and the
// lowered stock is stored next; only then does the desk change. A move that
// fails leaves the invoice, the totals, the Stock box and ProductBuffer as
// they were, so no unit is ever on the desk that the file still counts. The
// new line is selected in the grid, so it is in view however long the
// invoice; only a click on a line makes it the row Undo works on.
void TMainForm::PurchaseClick() {
    CatchUpProductListing();
    MovedQuantity = platform::StrToInt(Quanity->Text());
    const std::int32_t available = platform::StrToInt(Stock->Text());
    if (available < MovedQuantity) {
        MessageDlg("The product \"" + Product->Text() + "\" is out of stock for the current quanity.", MsgType::Error,
                   MsgButtons::Ok);
        return;
    }
    if (LineIndex == store::MaxInvoiceLines + 1) {
        MessageDlg("Invoice at \"Max Line Count Of:\" " + std::to_string(store::MaxInvoiceLines), MsgType::Error,
                   MsgButtons::Ok);
        return;
    }
    const ledger::Amount price = ledger::ReadAmount(ProductPrice->Text());
    const ledger::Amount lineAmount = ledger::MultiplyAmount(price, MovedQuantity);
    const std::string amountText = ledger::AmountText(lineAmount);
    const ledger::Amount labor = LaborInForce();
    const ledger::Amount shipping = AddShippingShare(ShippingTotal, WeightOz->Text(), MovedQuantity);
    std::vector<std::string> amounts = LineAmounts(LineIndex - 1);
    amounts.push_back(amountText);
    const Figures figures = WorkOutFigures(amounts, shipping, labor);

    const std::string product = Product->Text();
    StoreStock(product, std::to_string(available - MovedQuantity), MovedQuantity);

    MovedPrice = price;
    const int row = LineIndex++;
    Invoice->SetCell(kProduct, row, product);
    Invoice->SetCell(kQuantity, row, Quanity->Text());
    Invoice->SetCell(kPrice, row, ProductPrice->Text());
    Invoice->SetCell(kAmount, row, amountText);
    ShowFigures(figures);
    FitInvoiceGrid();
    Invoice->Select(kProduct, row);
    InvoiceEmpty = false;
    SalePending = true;
}

// Past eleven lines the grid grows a row per line.
void TMainForm::FitInvoiceGrid() { ledger::FitHeadedGrid(*Invoice, LineIndex, kGridRows, 104, 100); }

void TMainForm::InvoiceClick() {
    SelectedRow = Invoice->Row();
    SelectedProduct = Invoice->Cell(kProduct, SelectedRow);
    if (!SelectedProduct.empty()) SelectListedProduct(SelectedProduct);
}

void TMainForm::FormatAmount() { FormattedAmount = ledger::AmountText(AmountToFormat); }

}  // namespace desk
