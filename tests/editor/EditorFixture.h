/*
 * Writes customer, owner and sale lines straight into the forms of a started session, so that
 * tests need no products or moves to have an invoice on the desk. Editor::SetUp starts the program
 * first, because the Put functions write into forms that must exist, and then fills in the
 * customer and the owner. Lines are left to the tests, which call PutLines. A test that starts its
 * own session can use the same functions on that one.
 */
#pragma once
// A started program with an invoice put on the desk as the desk's own
// actions leave it: customer boxes, grid cells, totals and LineIndex.
#include <gtest/gtest.h>

#include "harness/Session.h"
#include "reports/Invoice.h"
#include "settings/Options.h"

namespace editorfixture {

struct Line {
    std::string Product, Quantity, Price, Amount;
};

struct Customer {
    std::string FirstName = "John", LastName = "Smith", Street = "12 Elm St", City = "Springfield", State = "IL",
                Zip = "62701", Phone = "555-0100";
};

inline void PutCustomer(harness::Session& s, const Customer& c) {
    desk::TMainForm& m = s.Main();
    m.FirstName->SetText(c.FirstName);
    m.LastName->SetText(c.LastName);
    m.Street->SetText(c.Street);
    m.City->SetText(c.City);
    m.State->SetText(c.State);
    m.Zip->SetText(c.Zip);
    m.Phone->SetText(c.Phone);
}

inline void PutOwner(harness::Session& s) {
    settings::TOptionsForm& o = *s.W().OptionsForm;
    o.OwnerFirstName->SetText("Ann");
    o.OwnerLastName->SetText("Baker");
    o.Street->SetText("1 Main St");
    o.City->SetText("Dover");
    o.State->SetText("DE");
    o.Zip->SetText("19901");
    o.Phone->SetText("555-0199");
}

// The lines and totals as a finished move leaves them; the desk then holds
// a new sale.
inline void PutLines(harness::Session& s, const std::vector<Line>& lines,
                     const std::vector<std::string>& totals = {"0.64", "0.23", "13.00", "13.87"}) {
    desk::TMainForm& m = s.Main();
    int row = 1;
    for (const Line& l : lines) {
        const std::string* cells[] = {&l.Product, &l.Quantity, &l.Price, &l.Amount};
        for (int col = 0; col < 4; ++col) m.Invoice->SetCell(col, row, *cells[col]);
        ++row;
    }
    // The totals are not worked out from the lines: a test with other lines passes its own four,
    // in the order shipping, tax, subtotal, total.
    for (int col = 0; col < 4; ++col) m.Totals->SetCell(col, 1, totals[static_cast<std::size_t>(col)]);
    // One past the last line: two lines leave 3, no lines leave 1.
    m.LineIndex = row;
    m.InvoiceEmpty = false;
    m.SalePending = true;
}

inline const std::vector<Line> kTwoLines = {{"Widget", "2", "1.50", "3.00"}, {"Gadget", "1", "10.00", "10.00"}};

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartAndSettle();
        // Messages from the start are dropped, so tests count only their own.
        s.Backend.Messages.clear();
        PutCustomer(s, {});
        PutOwner(s);
        s.Main().TodaysDate->SetText("12/21/26");
    }
    reports::TInvoiceForm& EditorForm() { return *s.W().InvoiceForm; }
    const std::vector<std::string>& EditorLines() { return EditorForm().Invoice->Lines(); }

    harness::Session s;
};

}  // namespace editorfixture
