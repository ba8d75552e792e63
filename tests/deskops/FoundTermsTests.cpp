// A found invoice keeps its own terms: the switches show whether it was
// taxed, charged shipping and charged its labor, lines added to it and its
// update are worked out with them, and the new sales' switches come back with
// a new invoice.
#include "DeskOpsFixture.h"
#include "ledger/InvoiceTerms.h"
#include "store/OptionsRecord.h"

namespace {

using forms::ModalResult;
using ledger::InvoiceTerms;
using namespace deskops;

store::ProductRecord Washer() {
    store::ProductRecord p = SavedProduct("Washer", "10");
    p.Price = "0.25";
    p.WeightOz = "2";
    return p;
}

// Taxed 9.48 at 7.75 percent, shipping 22.30, labor 25.00 in its total.
store::InvoiceRecord PumpSale() {
    store::InvoiceRecord r = SavedInvoice("Ann", "Baker", {{"Pump", "1", "122.40", "122.40"}});
    r.Shipping = "22.30";
    r.Tax = "9.48";
    r.SubTotal = "122.40";
    r.Total = "179.18";
    r.Labor = "25.00";
    return r;
}

// No tax, no shipping; its 15.00 of labor is in the labor box but not in its total.
store::InvoiceRecord PlainSale() {
    store::InvoiceRecord r = SavedInvoice("Carl", "Young", {{"Washer", "2", "0.25", "0.50"}});
    r.Shipping = "0";
    r.Tax = "0";
    r.SubTotal = "0.50";
    r.Total = "0.50";
    r.Labor = "15.00";
    return r;
}

class FoundTerms : public Database {
protected:
    void SetUp() override { Start({PumpSale(), PlainSale()}, {Washer()}); }
    InvoiceTerms Switches() { return s.Main().Switches(); }
    void MoveWasher() {
        s.PickItem("MainForm", "ProductListing", 0);
        s.Press("MainForm", "Purchase");
    }
    std::vector<std::string> Totals() { return {Total(kShipping), Total(kTax), Total(kSubTotal), Total(kTotal)}; }
};

constexpr InvoiceTerms kNone{false, false, false};
constexpr InvoiceTerms kAll{true, true, true};

// The switches are off as last saved; the found invoice shows its own terms,
// and a Washer moved onto it is taxed and shipped, with the labor kept.
TEST_F(FoundTerms, LinesAddedToAFoundInvoiceKeepItsTaxShippingAndLabor) {
    ASSERT_EQ(Switches(), kNone);
    FindAt(1);
    EXPECT_EQ(Switches(), kAll);
    EXPECT_EQ(Totals(), (std::vector<std::string>{"22.30", "9.48", "122.40", "179.18"}));

    MoveWasher();  // 0.25, 2 oz at 0.32
    EXPECT_EQ(Totals(), (std::vector<std::string>{"22.94", "9.50", "122.65", "180.09"}));
    s.Press("MainForm", "UpDateCustomer");
    const store::InvoiceRecord r = Invoices()[0];
    EXPECT_EQ(r.Tax, "9.50");
    EXPECT_EQ(r.Shipping, "22.94");
    EXPECT_EQ(r.Total, "180.09");
    EXPECT_EQ(r.Labor, "25.00");

    // Only a switch the operator changes changes the terms.
    s.Check("MainForm", "LaborEnable", false);
    EXPECT_EQ(Total(kTotal), "155.09");
    // A new invoice takes the new sales' switches again.
    s.Press("MainForm", "NewInvoice");
    EXPECT_EQ(Switches(), kNone);
}

// With every switch on, an invoice found without tax, shipping or labor in
// its total keeps none of them; a walk that ends without a choice puts the
// switches back as they were.
TEST_F(FoundTerms, AnInvoiceWithoutChargesKeepsNoneWhateverTheSwitchesSaid) {
    for (const char* box : {"TaxEnable", "ShippingEnable", "LaborEnable"}) s.Check("MainForm", box, true);
    FindAt(2);
    EXPECT_EQ(Switches(), kNone);
    MoveWasher();
    EXPECT_EQ(Totals(), (std::vector<std::string>{"0", "0", "0.75", "0.75"}));

    s.Backend.Answer(ModalResult::Discard);  // the Washer goes back to stock
    s.Press("MainForm", "NewInvoice");
    EXPECT_EQ(Switches(), kAll);
    Find({ModalResult::Ok, ModalResult::Ok});
    EXPECT_EQ(s.LastMessage(), "No \"Match\" End of File.");
    EXPECT_EQ(Switches(), kAll);
}

// The settings saved while a found invoice shows its terms keep the new
// sales' switches.
TEST_F(FoundTerms, SavedSettingsKeepTheNewSalesSwitches) {
    FindAt(1);
    ASSERT_EQ(Switches(), kAll);
    s.Press("OptionsForm", "SaveOptions");
    const std::string bytes = harness::ReadFile(s.PathOf("Options.dat"));
    ASSERT_EQ(bytes.size(), store::OptionsRecord::Size);
    const store::OptionsRecord saved = store::OptionsRecord::Decode(bytes.data());
    EXPECT_EQ(saved.TaxableOn + saved.ShippingOn + saved.LaborOn, 0);
}

// The terms read back from stored totals: a charge below a cent shows as
// "0.00"; labor counts only where the total holds it beside the other figures.
TEST(InvoiceTermsOf, StoredTotalsTellTheTerms) {
    const struct {
        const char *Shipping, *Tax, *SubTotal, *Total, *Labor;
        InvoiceTerms Terms;
    } cases[] = {
        {"22.30", "9.48", "122.40", "179.18", "25.00", kAll},
        {"0", "0", "0.50", "0.50", "15.00", kNone},
        {"0.00", "0.00", "0.01", "0.01", "0.00", {true, true, false}},
        {"0", "0.07", "1.00", "13.57", "12.50", {true, false, true}},
        {"0", "0.07", "1.00", "1.08", "0.01", {true, false, true}},   // a cent of labor fits the total
        {"0", "0.07", "1.00", "1.07", "0.02", {true, false, false}},  // two cents do not
        {"0", "0", "1.00", "13.50", "12.505", {false, false, true}},
        {"x", "?", "1.00", "2.00", "1.00", {false, false, true}},
        {"0", "0", "1.00", "total", "1.00", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Total) + " with labor " + c.Labor);
        store::InvoiceRecord r;
        r.Shipping = c.Shipping;
        r.Tax = c.Tax;
        r.SubTotal = c.SubTotal;
        r.Total = c.Total;
        r.Labor = c.Labor;
        EXPECT_EQ(ledger::TermsOf(r), c.Terms);
    }
}

}  // namespace
