// Moving products onto the invoice, and the invoice's totals.
#include "HeadedGrid.h"
#include "Main.h"
#include "forms/Backend.h"
#include "platform/Convert.h"

namespace desk {

using forms::MessageDlg;
using forms::MsgButtons;
using forms::MsgType;

namespace {
constexpr int kGridRows = 12;
}  // namespace

// Places the product shown in the product fields on the next free line and
// stores its lowered stock; false when the move is refused.
bool TMainForm::AddInvoiceLine() {
    MovedQuantity = platform::StrToInt(Quanity->Text());
    const std::int32_t available = platform::StrToInt(Stock->Text());
    if (available < MovedQuantity) {
        MessageDlg("The product \"" + Product->Text() + "\" is out of stock for the current quanity.", MsgType::Error,
                   MsgButtons::Ok);
        return false;
    }
    if (LineIndex == store::MaxInvoiceLines + 1) {
        MessageDlg("Invoice at \"Max Line Count Of:\" " + std::to_string(store::MaxInvoiceLines), MsgType::Error,
                   MsgButtons::Ok);
        return false;
    }
    MovedPrice = ReadAmount(ProductPrice->Text());
    const int row = LineIndex++;
    Invoice->SetCell(kProduct, row, Product->Text());
    Invoice->SetCell(kQuantity, row, Quanity->Text());
    Invoice->SetCell(kPrice, row, ProductPrice->Text());
    RunningAmount = MultiplyAmount(MovedPrice, MovedQuantity);
    AmountToFormat = RunningAmount;
    FormatAmount();
    Invoice->SetCell(kAmount, row, FormattedAmount);
    Stock->SetText(std::to_string(available - MovedQuantity));
    SelectedProduct = Product->Text();
    ReplaceProductRecord();
    return true;
}

void TMainForm::PurchaseClick() {
    if (!AddInvoiceLine()) return;
    RunningAmount = 0;
    LaborTotal = LaborEnable->Checked() ? ReadAmount(LaborAmount->Text()) : 0;
    if (ShippingEnable->Checked()) {
        const long double weight = ReadDecimal(WeightOz->Text());
        const long double rate = ReadDecimal(ShipPerOz->Text());
        const std::int32_t quantity = platform::StrToInt(Quanity->Text());
        ShippingTotal = RoundAmount(static_cast<long double>(ShippingTotal) +
                                    weight * rate * quantity * static_cast<long double>(kAmountScale));
    }
    for (int row = 1; row < LineIndex; ++row)
        RunningAmount = AddAmounts(RunningAmount, ReadAmount(Invoice->Cell(kAmount, row)));
    const Amount subTotal = RunningAmount;

    AmountToFormat = ShippingTotal;
    FormatAmount();
    Totals->SetCell(kShipping, 1, FormattedAmount);
    AmountToFormat = subTotal;
    FormatAmount();
    Totals->SetCell(kSubTotal, 1, FormattedAmount);

    TaxTotal = TaxEnable->Checked()
                   ? RoundAmount(ReadDecimal(TaxPercent->Text()) * static_cast<long double>(subTotal) * 0.01L)
                   : 0;
    AmountToFormat = TaxTotal;
    FormatAmount();
    Totals->SetCell(kTax, 1, FormattedAmount);

    RunningAmount = AddAmounts(AddAmounts(AddAmounts(subTotal, TaxTotal), ShippingTotal), LaborTotal);
    AmountToFormat = RunningAmount;
    FormatAmount();
    Totals->SetCell(kTotal, 1, FormattedAmount);

    FitInvoiceGrid();
    InvoiceEmpty = false;
    SalePending = true;
}

// Past eleven lines the grid grows a row per line.
void TMainForm::FitInvoiceGrid() { FitHeadedGrid(*Invoice, LineIndex, kGridRows, 104, 100); }

void TMainForm::InvoiceClick() {
    SelectedRow = Invoice->Row();
    SelectedProduct = Invoice->Cell(kProduct, SelectedRow);
    if (!SelectedProduct.empty()) SelectListedProduct(SelectedProduct);
}

void TMainForm::FormatAmount() { FormattedAmount = AmountText(AmountToFormat); }

}  // namespace desk
