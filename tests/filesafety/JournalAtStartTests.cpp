// A change written in place that a kill or a power cut broke off: the next
// start rolls it back from the journal before anything reads the file, and
// a journal whose own write never ended is discarded with the file as it is.
#include <gtest/gtest.h>

#include "deskops/DeskOpsFixture.h"
#include "platform/HandWrittenJournal.h"

namespace {

using deskops::SavedInvoice;
using deskops::SavedProduct;
using journaltest::HandWrittenJournal;

struct KilledMidChange : deskops::SavedFiles {
    // Widget's stock went from 10 to 7 and Gadget's from 5 to 1 in one
    // change; the new records are in the file, the old ones in the journal.
    KilledMidChange() {
        oldProducts = deskops::Bytes(std::vector{SavedProduct("Widget", "10"), SavedProduct("Gadget", "5")});
        newProducts = deskops::Bytes(std::vector{SavedProduct("Widget", "7"), SavedProduct("Gadget", "1")});
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), newProducts);
        oldInvoices = deskops::Bytes(std::vector{SavedInvoice("Ann", "Lee"), SavedInvoice("Bob", "Ray")});
        newInvoices = deskops::Bytes(std::vector{SavedInvoice("Ann", "Lee"), SavedInvoice("Cy", "Dunn")});
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), newInvoices);
    }
    std::string ProductJournal() const {
        return HandWrittenJournal(newProducts.size(),
                                  {{0, oldProducts.substr(0, 196)}, {196, oldProducts.substr(196)}});
    }
    std::string InvoiceJournal() const {
        return HandWrittenJournal(newInvoices.size(), {{1548, oldInvoices.substr(1548)}});
    }
    std::string Held(const char* file) { return harness::ReadFile(s.PathOf(file)); }

    std::string oldProducts, newProducts, oldInvoices, newInvoices;
};

TEST(JournalAtStart, AChangeBrokenOffIsRolledBackBeforeAnythingReadsIt) {
    KilledMidChange d;
    harness::WriteFile(d.s.PathOf("Inventory/Inventory.jnl"), d.ProductJournal());
    harness::WriteFile(d.s.PathOf("Invoices/Invoice.jnl"), d.InvoiceJournal());
    d.s.StartAndSettle();
    EXPECT_EQ(d.s.LastMessage(), "Database Ready!!!");
    EXPECT_EQ(d.Held("Inventory/Inventory.dat"), d.oldProducts);
    EXPECT_EQ(d.Held("Invoices/Invoice.dat"), d.oldInvoices);
    // The first product shown is read after the roll back.
    EXPECT_EQ(d.s.Text("MainForm", "Stock"), "10");
    EXPECT_EQ(d.Held("Inventory/Inventory.jnl")[0], '\0');
    EXPECT_EQ(d.Held("Invoices/Invoice.jnl")[0], '\0');
}

// Torn: cut short, or with a byte the checksum does not cover as written.
TEST(JournalAtStart, ATornJournalIsDiscardedAndTheFileKept) {
    for (bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut short" : "a byte changed");
        KilledMidChange d;
        std::string journal = d.ProductJournal();
        if (cut)
            journal.resize(journal.size() - 100);
        else
            journal[40] ^= 0x20;
        harness::WriteFile(d.s.PathOf("Inventory/Inventory.jnl"), journal);
        d.s.StartAndSettle();
        EXPECT_EQ(d.Held("Inventory/Inventory.dat"), d.newProducts);
        EXPECT_EQ(d.s.Text("MainForm", "Stock"), "7");
        EXPECT_EQ(d.Held("Inventory/Inventory.jnl")[0], '\0');
    }
}

}  // namespace
