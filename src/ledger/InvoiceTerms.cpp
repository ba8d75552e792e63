/*
 * Works out from an invoice's stored texts which charges it carries. Text that can't be read as an
 * amount never throws out of here; it counts as absent.
 */
#include "InvoiceTerms.h"

#include <exception>
#include <optional>

#include "Amount.h"

namespace ledger {

namespace {

std::optional<Amount> Read(const std::string& text) {
    try {
        return ReadAmount(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The exact text "0.00" counts as charged, though any other zero, such as "0", does not.
bool Charged(const std::string& text) {
    const auto amount = Read(text);
    return text == "0.00" || (amount && *amount > 0);
}

// Drops what lies below a multiple of 100: 12345 becomes 12300.
Amount Cents(Amount amount) { return amount - amount % 100; }

}  // namespace

InvoiceTerms TermsOf(const store::InvoiceRecord& invoice) {
    InvoiceTerms terms;
    terms.Taxed = Charged(invoice.Tax);
    terms.Shipped = Charged(invoice.Shipping);
    const auto labor = Read(invoice.Labor), total = Read(invoice.Total), subTotal = Read(invoice.SubTotal);
    if (!labor || *labor <= 0 || !total || !subTotal) return terms;
    const Amount tax = Read(invoice.Tax).value_or(0), shipping = Read(invoice.Shipping).value_or(0);
    try {
        const Amount parts =
            AddAmounts(AddAmounts(Cents(*subTotal), Cents(tax)), AddAmounts(Cents(shipping), Cents(*labor)));
        // Labor counts as charged only when the total covers all four parts. If adding them
        // throws, LaborCharged keeps its initial value.
        terms.LaborCharged = *total >= parts;
    } catch (const std::exception&) {
    }
    return terms;
}

}  // namespace ledger
