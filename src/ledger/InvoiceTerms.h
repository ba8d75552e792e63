#pragma once
// The terms a saved invoice was worked out with, read back from its stored
// totals: whether it was taxed, charged shipping and charged its labor. A
// found invoice keeps them when lines are added to it or it is updated.
#include "store/InvoiceRecord.h"

namespace ledger {

struct InvoiceTerms {
    bool Taxed = false, Shipped = false, LaborCharged = false;
    bool operator==(const InvoiceTerms&) const = default;
};

// A tax or shipping figure above zero was charged ("0.00" is a charge below
// a cent; "0" is none). The labor was charged when the total holds it beside
// the other figures: each stored figure is cut to the cent, so the total of
// an invoice without labor is at most a cent above their sum, and with labor
// it is at least their sum and the labor's cents. A figure that is no amount
// counts as no charge.
InvoiceTerms TermsOf(const store::InvoiceRecord& invoice);

}  // namespace ledger
