// A replacement works through a temporary file of its own: a file that has
// the usual temporary name before it starts (another program's half-written
// copy, or one left by a killed run) is left byte for byte, and the
// replacement still takes its file's place.
#include <gtest/gtest.h>

#include <functional>

#include "harness/Session.h"
#include "settings/Options.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace {

store::ProductRecord Product(const std::string& name, const std::string& stock) {
    store::ProductRecord p;
    p.Product = name;
    p.Price = "1.00";
    p.Stock = stock;
    p.WeightOz = "1";
    return p;
}

TEST(TemporaryFiles, AFileWithTheTemporaryNameIsLeftAndTheReplacementStillDone) {
    const struct {
        const char* action;
        const char* temp;  // planted before the action
        const char* replaced;
        std::function<void(harness::Session&)> Do;
        const char* journal = nullptr;  // the one file a change in place adds, and keeps
    } cases[] = {
        {"delete product", "Inventory/Inventory.tmp", "Inventory/Inventory.dat",
         [](harness::Session& s) {
             s.PickItem("MainForm", "ProductListing", 0);
             s.Press("MainForm", "DeleteProduct");
         }},
        // Written in place: the temporary file is not even looked at.
        {"move", "Inventory/Inventory.tmp", "Inventory/Inventory.dat",
         [](harness::Session& s) {
             s.PickItem("MainForm", "ProductListing", 0);
             s.Press("MainForm", "Purchase");
         },
         "Inventory/Inventory.jnl"},
        {"save settings", "Options.tmp", "Options.dat",
         [](harness::Session& s) {
             s.W().OptionsForm->OwnerFirstName->SetText("Owner");
             s.Press("OptionsForm", "SaveOptions");
         }},
        {"open invoice database", "Invoices/Invoice.tmp", "Invoices/Invoice.dat",
         [](harness::Session& s) {
             s.Backend.ChooseFile(s.PathOf("Xport/Saved.dat").string());
             s.Menu("OpenInvoiceDatabase");
             s.Backend.FireTimers();
         }},
        {"save inventory as", "Xport/.Backup.dat.new", "Xport/Backup.dat",
         [](harness::Session& s) {
             s.Backend.ChooseFile(s.PathOf("Xport/Backup.dat").string());
             s.Menu("SaveInventory");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        harness::Session s;
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"),
                           storetest::Bytes(std::vector{Product("Widget", "10"), Product("Gadget", "5")}));
        harness::WriteFile(s.PathOf("Xport/Saved.dat"), std::string(2 * 1548, 'i'));
        harness::WriteFile(s.PathOf("Xport/Backup.dat"), "an older backup");
        s.StartAndSettle();
        s.Press("OptionsForm", "SaveOptions");
        const std::string others = std::string("another program's half-written copy\0\xFF", 37);
        harness::WriteFile(s.PathOf(c.temp), others);
        s.Backend.Messages.clear();
        auto before = harness::Snapshot(s.Folder());

        c.Do(s);
        for (const auto& m : s.Messages()) EXPECT_NE(m.Type, forms::MsgType::Error) << m.Text;
        const auto after = harness::Snapshot(s.Folder());
        EXPECT_EQ(harness::ReadFile(s.PathOf(c.temp)), others);
        EXPECT_NE(after.at(c.replaced), before.at(c.replaced)) << "not replaced";
        // No file is left behind or lost, and no other file changed.
        before.erase(c.replaced);
        auto rest = after;
        rest.erase(c.replaced);
        if (c.journal) rest.erase(c.journal);
        EXPECT_EQ(rest, before);
    }
}

}  // namespace
