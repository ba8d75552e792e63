// Every writing action, with the power cut after each of its file calls in
// turn: after the reboot and the roll back of the next start every file
// holds bytes it held during the action (as before it, as after it, or as
// one of its steps left it; a change in place only as before or after), the
// record files are whole, nothing is left that was there neither before nor
// after, and what the screen showed as done when the power went is on the
// disk. An action that ran to its end is on the disk as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "deskops/DeskOpsFixture.h"
#include "platform/Clock.h"
#include "platform/FolderLock.h"
#include "platform/PowerCutFileSystem.h"
#include "platform/RollbackJournal.h"
#include "store/OptionsRecord.h"

namespace {

namespace fs = std::filesystem;
using deskops::SavedInvoice;
using deskops::SavedProduct;
using forms::ModalResult;

// Every file below the data folder, by its name there.
using Tree = std::map<std::string, std::string>;

struct Desk : deskops::SavedFiles {
    // Two saved sales of Widgets; Widget and Gadget have 10 each; the
    // settings saved.
    void StartSaved(bool withProducts = true) {
        std::vector<store::ProductRecord> products;
        if (withProducts) products = {SavedProduct("Widget", "10"), SavedProduct("Gadget", "10")};
        Start({SavedInvoice("Ann", "Lee", {{"Widget", "3", "1.00", "3.00"}}),
               SavedInvoice("Bob", "Ray", {{"Widget", "4", "1.00", "4.00"}})},
              products);
        s.Press("OptionsForm", "SaveOptions");
        s.Backend.Messages.clear();
    }
    // The lock file holds no data, and need not last: it is made again at
    // the next start.
    Tree Files() const {
        Tree files;
        for (const auto& e : fs::recursive_directory_iterator(s.Folder()))
            if (e.is_regular_file() && e.path().filename() != platform::FolderLock::kFileName)
                files[e.path().lexically_relative(s.Folder()).generic_string()] = harness::ReadFile(e.path());
        return files;
    }
    int DeskLines() { return s.Main().LineIndex - 1; }
    void Move(int product, int quantity) {
        s.PickItem("MainForm", "ProductListing", product);
        s.Main().Quanity->SetItemIndex(quantity - 1);
        s.Press("MainForm", "Purchase");
    }
    // Two Widgets and a Gadget on the desk for a new sale.
    void TwoLines() {
        s.Main().FirstName->SetText("Cy");
        s.Main().LastName->SetText("Dunn");
        Move(0, 2);
        Move(1, 1);
    }
    void AddGizmo() {
        s.Main().Product->SetText("Gizmo");
        s.Main().ProductPrice->SetText("2.00");
        s.Main().Stock->SetText("7");
        s.Main().WeightOz->SetText("1");
        s.Press("MainForm", "AddProduct");
    }
    // Two products in a CSV file, added by the import.
    void WriteProductsCsv(const char* second = "Bolt,0.10,5") {
        harness::WriteFile(s.PathOf("Xport/products.csv"), "product,price,stock\nGizmo,2.00,7\n" + std::string(second));
    }
    void Choose(const std::string& file, const char* command) {
        s.Backend.ChooseFile(s.PathOf(file).string());
        s.Menu(command);
    }
    std::string Bytes(const std::string& file) { return harness::ReadFile(s.PathOf(file)); }
};

struct Action {
    std::string Name;
    std::function<void(Desk&)> Prepare, Do;
    // What the screen shows as done, as it stood when the power went (none
    // for an action that says nothing); and what the files then hold, as
    // read after the reboot.
    std::function<bool(Desk&)> ShownDone, Stored;
    // The record file a change in place writes: after the next start it is
    // as before the action or as after it, never between.
    const char* InPlace = nullptr;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.Name; }

constexpr const char* kSaved = "\"Invoice\" Saved To Database.";
constexpr const char* kInventory = "Inventory/Inventory.dat";
constexpr const char* kReady = "Database Ready!!!";

std::vector<Action> Actions() {
    const auto saved = [](Desk& d) { d.StartSaved(); };
    const auto twoLines = [](Desk& d) {
        d.StartSaved();
        d.TwoLines();
    };
    const auto shown = [](const char* text) { return [text](Desk& d) { return d.Shown(text); }; };
    const auto invoices = [](std::size_t n) { return [n](Desk& d) { return d.Invoices().size() == n; }; };
    const auto gizmo = [](Desk& d) { return d.StockOf("Gizmo") == 7; };
    const auto gizmoListed = [](Desk& d) { return d.Listed("Gizmo"); };
    const auto saveSale = [](Desk& d) { d.s.Press("MainForm", "SaveSale"); };
    const auto importProducts = [](Desk& d) { d.Choose("Xport/products.csv", "ImportProductsCsv1"); };
    // All of the file or none of it, whenever the power goes.
    const auto imported = [](std::size_t before) {
        return [before](Desk& d) {
            const std::size_t products = d.Products().size();
            EXPECT_TRUE(products == before || products == before + 2) << "a part of the file is stored";
            return d.StockOf("Gizmo") == 7 && d.StockOf("Bolt") == 5;
        };
    };
    const auto pickWidget = [](Desk& d) {
        d.StartSaved();
        d.s.PickItem("MainForm", "ProductListing", 0);
    };
    const auto updateWidget = [](Desk& d) {
        d.s.Main().Stock->SetText("12");
        d.s.Press("MainForm", "UpDate");
    };
    const auto findFirst = [](Desk& d) {
        d.StartSaved();
        d.FindAt(1);
    };
    const auto other = [](Desk& d) {
        d.StartSaved();
        harness::WriteFile(d.s.PathOf("Xport/Other.dat"), deskops::Bytes(std::vector{SavedInvoice("Eve", "Orr")}));
        harness::WriteFile(d.s.PathOf("Xport/Stock.dat"), deskops::Bytes(std::vector{SavedProduct("Bolt", "5")}));
    };
    const auto salesReport = [](Desk& d) {
        d.StartSaved();
        d.s.Check("OptionsForm", "Invoice", true);
        d.s.Press("ReportForm", "StartReport");
        d.s.Backend.Messages.clear();
    };
    const auto stockReport = [](Desk& d) {
        d.StartSaved();
        d.s.Press("StockForm", "StartReport");
        d.s.Backend.Messages.clear();
    };
    const auto reportFile = [](const char* file) { return [file](Desk& d) { return !d.Bytes(file).empty(); }; };
    // A backup of the saved files in the export folder; a product added after it.
    constexpr const char* kArchive = "Xport/Quorvane-2026-12-21-1030.tar";
    const auto backUp = [](Desk& d) {
        platform::SetTimeOfDay(10, 30);
        d.Choose("Xport", "BackUpData1");
    };
    const auto backedUp = [backUp](Desk& d) {
        d.StartSaved();
        backUp(d);
        d.AddGizmo();
        d.s.Backend.Messages.clear();
    };
    return {
        {"add product", saved, [](Desk& d) { d.AddGizmo(); }, gizmoListed, gizmo},
        // The first record of a new file: the file's name must last too.
        {"first product", [](Desk& d) { d.StartSaved(false); }, [](Desk& d) { d.AddGizmo(); }, gizmoListed, gizmo},
        // The folders made at the first start must last with what they hold.
        {"first product in a new data folder", [](Desk&) {},
         [](Desk& d) {
             d.s.StartAndSettle();
             d.AddGizmo();
         },
         gizmoListed, gizmo},
        {"import products",
         [](Desk& d) {
             d.StartSaved();
             d.WriteProductsCsv();
         },
         importProducts, shown("2 products added from products.csv."), imported(2)},
        // The file's name must last with the first products.
        {"first products from a file",
         [](Desk& d) {
             d.StartSaved(false);
             d.WriteProductsCsv();
         },
         importProducts, shown("2 products added from products.csv."), imported(0)},
        // A second run: the stored Widget's stock is replaced as Gizmo is added.
        {"update products from a file",
         [](Desk& d) {
             d.StartSaved();
             d.WriteProductsCsv("Widget,1.00,15");
         },
         importProducts, shown("1 product updated and 1 added from products.csv."),
         [](Desk& d) { return d.StockOf("Gizmo") == 7 && d.StockOf("Widget") == 15; }},
        {"update product",
         [](Desk& d) {
             d.StartSaved();
             d.s.PickItem("MainForm", "ProductListing", 1);
         },
         [](Desk& d) {
             d.s.Main().Stock->SetText("12");
             d.s.Press("MainForm", "UpDate");
         },
         nullptr, [](Desk& d) { return d.StockOf("Gadget") == 12; }, kInventory},
        {"delete product",
         [](Desk& d) {
             d.StartSaved();
             d.s.PickItem("MainForm", "ProductListing", 1);
         },
         [](Desk& d) { d.s.Press("MainForm", "DeleteProduct"); }, [](Desk& d) { return !d.Listed("Gadget"); },
         [](Desk& d) { return d.StockOf("Gadget") < 0; }},
        // A change in place, then the file replaced or removed: the journal
        // the change left must not outlive it and undo the change in the
        // file that takes its place.
        {"update product, then delete it", pickWidget,
         [updateWidget](Desk& d) {
             updateWidget(d);
             d.s.Press("MainForm", "DeleteProduct");
         },
         [](Desk& d) { return d.Listed("Gadget") && !d.Listed("Widget"); },
         [](Desk& d) { return d.StockOf("Widget") < 0 && d.StockOf("Gadget") == 10; }},
        {"update product, then open another inventory",
         [other](Desk& d) {
             other(d);
             d.s.PickItem("MainForm", "ProductListing", 0);
         },
         [updateWidget](Desk& d) {
             updateWidget(d);
             d.Choose("Xport/Stock.dat", "OpenInventoryDatabase");
         },
         shown("\"Inventory Data\" loaded."),
         [](Desk& d) { return d.Bytes("Inventory/Inventory.dat") == d.Bytes("Xport/Stock.dat"); }},
        {"update product, then a new products file", pickWidget,
         [updateWidget](Desk& d) {
             updateWidget(d);
             d.s.Menu("DeleteInventoryFile1");
             d.AddGizmo();
         },
         gizmoListed, [](Desk& d) { return d.Products().size() == 1 && d.StockOf("Gizmo") == 7; }},
        {"move", saved, [](Desk& d) { d.Move(0, 2); }, [](Desk& d) { return d.DeskLines() == 1; },
         [](Desk& d) { return d.StockOf("Widget") == 8; }, kInventory},
        {"undo", twoLines,
         [](Desk& d) {
             d.s.ClickCell("MainForm", "Invoice", 0, 2);
             d.s.Press("MainForm", "UndoPurchase");
         },
         [](Desk& d) { return d.DeskLines() == 1; }, [](Desk& d) { return d.StockOf("Gadget") == 10; }, kInventory},
        {"return", twoLines, [](Desk& d) { d.s.Press("MainForm", "ReturnToStock"); },
         [](Desk& d) { return d.DeskLines() == 0; },
         [](Desk& d) { return d.StockOf("Widget") == 10 && d.StockOf("Gadget") == 10; }, kInventory},
        {"sale", twoLines, saveSale, shown(kSaved), invoices(3)},
        {"sale with its export and customer folder",
         [](Desk& d) {
             d.StartSaved();
             d.s.Menu("GenerateEmailInvoice1");
             d.s.Menu("GenerateCustomerFolder1");
             d.TwoLines();
         },
         saveSale, shown(kSaved), invoices(3)},
        // The count makes a new Invoice.dat that the sale is the first record of.
        {"first sale", saved,
         [](Desk& d) {
             d.s.Menu("DeleteInvoiceDataFile1");
             d.s.Backend.FireTimers();
             d.TwoLines();
             d.s.Press("MainForm", "SaveSale");
         },
         shown(kSaved), invoices(1)},
        {"update invoice",
         [](Desk& d) {
             d.StartSaved();
             d.FindAt(1);
             d.Move(1, 1);
         },
         [](Desk& d) { d.s.Press("MainForm", "UpDateCustomer"); }, shown("\"Customer Invoice Updated.\""),
         [](Desk& d) { return d.Invoices().size() == 2 && d.Invoices()[0].LineProduct[1] == "Gadget"; },
         "Invoices/Invoice.dat"},
        {"delete invoice", findFirst, [](Desk& d) { d.s.Press("MainForm", "DeleteCustomer"); },
         shown("\"Customer\" Deleted From Database."),
         [](Desk& d) { return d.Invoices().size() == 1 && d.Invoices()[0].FirstName == "Bob"; }},
        {"settings save",
         [](Desk& d) {
             d.StartSaved();
             d.s.W().OptionsForm->OwnerFirstName->SetText("Zed");
         },
         [](Desk& d) { d.s.Press("OptionsForm", "SaveOptions"); }, shown("Option \"Settings Saved.\""),
         [](Desk& d) {
             const std::string bytes = d.Bytes("Options.dat");
             return bytes.size() == store::OptionsRecord::Size &&
                    store::OptionsRecord::Decode(bytes.data()).OwnerFirstName == "Zed";
         }},
        {"first settings", [](Desk& d) { d.Start({}); }, [](Desk& d) { d.s.Press("MainForm", "OptionsSettings"); },
         nullptr, [](Desk& d) { return d.Bytes("Options.dat").size() == store::OptionsRecord::Size; }},
        {"save invoices as", saved, [](Desk& d) { d.Choose("Xport/Copy.dat", "SaveInvoice"); },
         shown("\"Invoice Data\" copied."),
         [](Desk& d) { return d.Bytes("Xport/Copy.dat") == d.Bytes("Invoices/Invoice.dat"); }},
        {"save inventory as", saved, [](Desk& d) { d.Choose("Xport/Copy.dat", "SaveInventory"); },
         shown("\"Inventory Data\" copied."),
         [](Desk& d) { return d.Bytes("Xport/Copy.dat") == d.Bytes("Inventory/Inventory.dat"); }},
        {"open invoices", other,
         [](Desk& d) {
             d.Choose("Xport/Other.dat", "OpenInvoiceDatabase");
             d.s.Backend.FireTimers();
         },
         shown(kReady), [](Desk& d) { return d.Bytes("Invoices/Invoice.dat") == d.Bytes("Xport/Other.dat"); }},
        {"open inventory", other, [](Desk& d) { d.Choose("Xport/Stock.dat", "OpenInventoryDatabase"); },
         shown("\"Inventory Data\" loaded."),
         [](Desk& d) { return d.Bytes("Inventory/Inventory.dat") == d.Bytes("Xport/Stock.dat"); }},
        {"delete invoices, saving the desk",
         [](Desk& d) {
             d.StartSaved();
             d.TwoLines();
             d.s.Backend.Answer(ModalResult::Save);
         },
         [](Desk& d) {
             d.s.Menu("DeleteInvoiceDataFile1");
             d.s.Backend.FireTimers();
         },
         shown(kReady), invoices(0)},
        {"delete products, giving back",
         [](Desk& d) {
             d.StartSaved();
             d.TwoLines();
             d.s.Backend.Answer(ModalResult::Discard);
         },
         [](Desk& d) { d.s.Menu("DeleteInventoryFile1"); }, shown("\"Product Database\" Deleted."),
         [](Desk& d) { return !fs::exists(d.s.PathOf("Inventory/Inventory.dat")); }},
        {"invoice saved as PDF", twoLines, [](Desk& d) { d.Choose("Xport/Invoice.pdf", "SaveInvoicePdf1"); },
         [](Desk& d) { return d.Shown("\"Invoice\" saved as " + d.s.PathOf("Xport/Invoice.pdf").string()); },
         [](Desk& d) { return d.Bytes("Xport/Invoice.pdf").starts_with("PDF stand-in: "); }},
        {"sales report file", salesReport,
         [](Desk& d) {
             d.s.Backend.ChooseFile(d.s.PathOf("Xport/Sales.rpt").string());
             d.s.Press("ReportForm", "SaveReport");
         },
         shown("Report Saved!"), reportFile("Xport/Sales.rpt")},
        {"back up all data", saved, backUp,
         [](Desk& d) { return d.Shown("\"All Data\" backed up to \"" + d.s.PathOf(kArchive).string() + "\"."); },
         [](Desk& d) { return d.Bytes(kArchive).find("Quorvane-backup.crc") != std::string::npos; }},
        {"restore all data", backedUp,
         [](Desk& d) {
             d.Choose(kArchive, "RestoreData1");
             d.s.Backend.FireTimers();
         },
         shown("\"All Data\" restored."), [](Desk& d) { return d.StockOf("Gizmo") < 0 && d.StockOf("Widget") == 10; }},
        {"sales report as CSV", salesReport, [](Desk& d) { d.Choose("Xport/Sales.csv", "ExportSalesCsv1"); },
         shown("Report Exported!"), reportFile("Xport/Sales.csv")},
        {"inventory report as CSV", stockReport, [](Desk& d) { d.Choose("Xport/Stock.csv", "ExportInventoryCsv1"); },
         shown("Report Exported!"), reportFile("Xport/Stock.csv")},
        {"inventory report file", stockReport,
         [](Desk& d) {
             d.s.Backend.ChooseFile(d.s.PathOf("Xport/Stock.rpt").string());
             d.s.Press("StockForm", "SaveReport");
         },
         shown("Report Saved!"), reportFile("Xport/Stock.rpt")},
    };
}

// The states each file of the action had at the moments the power went,
// from before the action on; none for a file not there.
class StatesSeen {
public:
    StatesSeen(const Tree& before, const Tree& after) {
        for (const Tree* tree : {&before, &after})
            for (const auto& file : *tree) states_[file.first];
        Add(before);
        Add(after);
    }
    void Add(const Tree& files) {
        for (auto& [name, states] : states_) {
            const auto file = files.find(name);
            states.insert(file == files.end() ? std::nullopt : std::optional(file->second));
        }
    }
    void ExpectHeldOnly(const Tree& files) const {
        for (const auto& file : files) EXPECT_TRUE(states_.contains(file.first)) << file.first << " was left behind";
        for (const auto& [name, states] : states_) {
            const auto file = files.find(name);
            EXPECT_TRUE(states.contains(file == files.end() ? std::nullopt : std::optional(file->second)))
                << name << (file == files.end() ? " is gone" : " holds bytes it never held");
        }
    }

private:
    std::map<std::string, std::set<std::optional<std::string>>> states_;
};

void ExpectWhole(const Tree& files) {
    const std::pair<const char*, std::size_t> records[] = {{"Invoices/Invoice.dat", store::InvoiceRecord::Size},
                                                           {"Inventory/Inventory.dat", store::ProductRecord::Size}};
    for (const auto& [name, size] : records)
        EXPECT_EQ(files.contains(name) ? files.at(name).size() % size : 0u, 0u) << name << " is torn";
    EXPECT_EQ(files.contains("Options.dat") ? files.at("Options.dat").size() : store::OptionsRecord::Size,
              store::OptionsRecord::Size)
        << "Options.dat is torn";
}

// After a run to the end the reboot gives back every file as the run left
// it; one it left empty may be gone, since nothing was stored in it.
void ExpectAllLasted(const Tree& after, const Tree& lasted) {
    for (const auto& [name, bytes] : after) {
        if (lasted.contains(name))
            EXPECT_TRUE(lasted.at(name) == bytes) << name << " lost what was written";
        else
            EXPECT_TRUE(bytes.empty()) << name << " is gone";
    }
    for (const auto& file : lasted) EXPECT_TRUE(after.contains(file.first)) << file.first << " came back";
}

// One run of the action on the power-cut disk; the cut comes after the nth
// call (never when 0), or else when the action has ended.
struct CutRun {
    CutRun(const Action& action, int nth) {
        action.Prepare(d);
        before = d.Files();
        platform::PowerCutFileSystem disk(platform::RealFiles(), d.s.Folder().string());
        disk.CutAfter(nth);
        disk.WhenCut = [&] {
            shown = action.ShownDone && action.ShownDone(d);
            atCut = d.Files();
        };
        struct Restore {
            ~Restore() { platform::SetFiles(nullptr); }
        } restore;
        platform::SetFiles(&disk);
        action.Do(d);
        calls = disk.Calls();
        cutDuringAction = disk.IsCut();
        disk.Reboot();
        platform::SetFiles(nullptr);
        // The next start rolls back a change in place that the cut broke off.
        for (const auto& [dat, journal] : d.s.Main().Files.JournaledFiles()) platform::RollBackJournal(dat, journal);
        lasted = d.Files();
        stored = action.Stored(d);
    }
    Desk d;
    Tree before, atCut, lasted;
    int calls = 0;
    bool cutDuringAction = false, shown = false, stored = false;
};

class PowerCuts : public ::testing::TestWithParam<Action> {};

TEST_P(PowerCuts, WhatLastsIsWholeAndWhatWasShownDoneIsThere) {
    const Action& action = GetParam();
    CutRun whole(action, 0);
    ASSERT_FALSE(whole.cutDuringAction);
    EXPECT_TRUE(whole.stored) << "the action did not do its work";
    EXPECT_TRUE(whole.shown || !action.ShownDone) << "the action never said it was done";
    ExpectAllLasted(whole.atCut, whole.lasted);
    ExpectWhole(whole.lasted);

    // What lasted is held against every state of the action: a roll back
    // gives a journal the cleared state a later step of the action has.
    StatesSeen seen(whole.before, whole.atCut);
    std::vector<Tree> lasted(static_cast<std::size_t>(std::max(whole.calls, 1)));
    for (int n = 1; n < whole.calls; ++n) {
        SCOPED_TRACE(testing::Message() << "cut after call " << n << " of " << whole.calls);
        CutRun run(action, n);
        ASSERT_TRUE(run.cutDuringAction);
        seen.Add(run.atCut);
        ExpectWhole(run.lasted);
        if (action.InPlace) {
            const std::string& held = run.lasted[action.InPlace];
            EXPECT_TRUE(held == whole.before[action.InPlace] || held == whole.atCut[action.InPlace])
                << action.InPlace << " holds part of the change";
        }
        EXPECT_TRUE(run.stored || !run.shown) << "shown as done but not on the disk";
        lasted[static_cast<std::size_t>(n)] = std::move(run.lasted);
    }
    for (int n = 1; n < whole.calls; ++n) {
        SCOPED_TRACE(testing::Message() << "cut after call " << n << " of " << whole.calls);
        seen.ExpectHeldOnly(lasted[static_cast<std::size_t>(n)]);
    }
}

INSTANTIATE_TEST_SUITE_P(EachWritingAction, PowerCuts, ::testing::ValuesIn(Actions()),
                         [](const ::testing::TestParamInfo<Action>& info) {
                             std::string name;
                             bool wordStart = true;
                             for (char c : info.param.Name) {
                                 const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
                                 if (letter) name += wordStart ? static_cast<char>(std::toupper(c)) : c;
                                 wordStart = !letter;
                             }
                             return name;
                         });

}  // namespace
