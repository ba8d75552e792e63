// The totals of the invoice on the desk, worked out from its lines by the
// per-line rules of a move, so that the figures agree with the lines, the
// switches and the rates in force.
#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "Main.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "store/RecordFile.h"

namespace desk {

ledger::Amount TMainForm::LaborInForce() const {
    return LaborEnable->Checked() ? ledger::ReadAmount(LaborAmount->Text()) : 0;
}

// The share is added to the running shipping before it is rounded, as each
// move adds it.
ledger::Amount TMainForm::AddShippingShare(ledger::Amount shipping, const std::string& weightOz,
                                           std::int32_t quantity) const {
    if (!ShippingEnable->Checked()) return shipping;
    const long double weight = ledger::ReadDecimal(weightOz);
    const long double rate = ledger::ReadDecimal(ShipPerOz->Text());
    return ledger::RoundAmount(static_cast<long double>(shipping) +
                               weight * rate * quantity * static_cast<long double>(ledger::kAmountScale));
}

// Each line's weight is its product's stored weight, as a move of that
// product now would read it; a line whose product the file no longer holds
// has no weight to ship. The weights are read beside ProductBuffer, which
// keeps the product the desk shows.
ledger::Amount TMainForm::ShippingOfTheLines() {
    if (!ShippingEnable->Checked() || LineIndex <= 1) return 0;
    // By stored name: the weight of the first record of that name, once read.
    std::map<std::string, std::optional<std::string>, std::less<>> weights;
    for (int row = 1; row < LineIndex; ++row)
        weights.emplace(StoredProductName(Invoice->Cell(kProduct, row)), std::nullopt);
    if (platform::Files().Exists(Files.InventoryDat)) {
        auto file = store::RecordFile<store::ProductRecord>::OpenForReading(Files.InventoryDat);
        store::ProductRecord last;
        file.ScanUntil(last, [&](const char* stored) {
            const auto it = weights.find(store::StoredBytes(stored, store::product_layout::Product));
            if (it != weights.end() && !it->second)
                it->second =
                    platform::FromAnsi(std::string(store::StoredBytes(stored, store::product_layout::WeightOz)));
            return false;
        });
        file.Close();
    }
    ledger::Amount shipping = 0;
    for (int row = 1; row < LineIndex; ++row) {
        const auto& weight = weights.find(StoredProductName(Invoice->Cell(kProduct, row)))->second;
        if (!weight) continue;
        shipping = AddShippingShare(shipping, *weight, platform::StrToInt(Invoice->Cell(kQuantity, row)));
    }
    return shipping;
}

std::vector<std::string> TMainForm::LineAmounts(int lines) const {
    std::vector<std::string> amounts;
    for (int row = 1; row <= lines; ++row) amounts.push_back(Invoice->Cell(kAmount, row));
    return amounts;
}

// The sub total is the sum of the line amounts as displayed; tax is charged
// on it alone; labor and shipping join the total.
TMainForm::Figures TMainForm::WorkOutFigures(const std::vector<std::string>& amounts, ledger::Amount shipping,
                                             ledger::Amount labor) const {
    Figures f;
    f.Shipping = shipping;
    f.Labor = labor;
    for (const std::string& amount : amounts) f.SubTotal = ledger::AddAmounts(f.SubTotal, ledger::ReadAmount(amount));
    f.Tax = TaxEnable->Checked() ? ledger::RoundAmount(ledger::ReadDecimal(TaxPercent->Text()) *
                                                       static_cast<long double>(f.SubTotal) * 0.01L)
                                 : 0;
    f.Total = ledger::AddAmounts(ledger::AddAmounts(ledger::AddAmounts(f.SubTotal, f.Tax), f.Shipping), f.Labor);
    return f;
}

void TMainForm::ShowFigures(const Figures& f) {
    ShippingTotal = f.Shipping;
    TaxTotal = f.Tax;
    LaborTotal = f.Labor;
    RunningAmount = f.Total;
    const std::pair<TotalsColumn, ledger::Amount> cells[] = {
        {kShipping, f.Shipping}, {kSubTotal, f.SubTotal}, {kTax, f.Tax}, {kTotal, f.Total}};
    for (const auto& [column, amount] : cells) {
        AmountToFormat = amount;
        FormatAmount();
        Totals->SetCell(column, 1, FormattedAmount);
    }
    TotalsWorkedOut = true;
}

// Everything is worked out before a cell changes: a box that is no number
// leaves the totals as they were.
void TMainForm::WorkOutTotalsAgain(bool shippingToo) {
    if (LineIndex <= 1) return;
    const ledger::Amount labor = LaborInForce();
    const ledger::Amount shipping = shippingToo ? ShippingOfTheLines() : ShippingTotal;
    ShowFigures(WorkOutFigures(LineAmounts(LineIndex - 1), shipping, labor));
}

void TMainForm::TaxEnableClick() { WorkOutTotalsAgain(false); }
void TMainForm::ShippingEnableClick() { WorkOutTotalsAgain(true); }
void TMainForm::LaborEnableClick() { WorkOutTotalsAgain(false); }

// While the user types, a text that is not a number yet changes nothing and
// says nothing; the next move or undo reports it.
void TMainForm::TaxPercentChange() {
    try {
        WorkOutTotalsAgain(false);
    } catch (const std::exception&) {
    }
}

void TMainForm::ShipPerOzChange() {
    try {
        WorkOutTotalsAgain(true);
    } catch (const std::exception&) {
    }
}

void TMainForm::LaborAmountChange() {
    try {
        WorkOutTotalsAgain(false);
    } catch (const std::exception&) {
    }
}

ledger::InvoiceTerms TMainForm::Switches() const {
    return {TaxEnable->Checked(), ShippingEnable->Checked(), LaborEnable->Checked()};
}

// Set as the settings set them: the totals on the desk are not worked out again.
void TMainForm::SetSwitches(const ledger::InvoiceTerms& terms) {
    if (TaxEnable->Checked() != terms.Taxed) TaxEnable->SetChecked(terms.Taxed);
    if (ShippingEnable->Checked() != terms.Shipped) ShippingEnable->SetChecked(terms.Shipped);
    if (LaborEnable->Checked() != terms.LaborCharged) LaborEnable->SetChecked(terms.LaborCharged);
}

void TMainForm::ShowInvoiceTerms() {
    if (!NewSaleTerms) NewSaleTerms = Switches();
    SetSwitches(ledger::TermsOf(InvoiceBuffer));
}

void TMainForm::RestoreNewSaleSwitches() {
    if (!NewSaleTerms) return;
    SetSwitches(*NewSaleTerms);
    NewSaleTerms.reset();
}

// Totals the desk worked out include LaborTotal and nothing else: without
// labor in them, no labor is stored or printed beside them. Totals shown as
// stored keep the labor stored with them.
std::string TMainForm::LaborText() const {
    if (!TotalsWorkedOut) return LaborAmount->Text();
    if (LaborTotal == 0) return "0.00";
    try {
        if (ledger::ReadAmount(LaborAmount->Text()) == LaborTotal) return LaborAmount->Text();
    } catch (const std::exception&) {
    }
    return ledger::AmountText(LaborTotal);
}

}  // namespace desk
