// quorvane_bench: every user action on a data folder of a busy shop, each
// beside what the hardware allows for the same work on the same files, in one
// run. Prints its table; never run as a test.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Actions.h"
#include "Baselines.h"
#include "BenchFolders.h"
#include "CommandLine.h"
#include "DeskActions.h"
#include "QtWindow.h"
#include "ResultTable.h"
#include "desk/Main.h"
#include "desk/Windows.h"
#include "reports/Report.h"
#include "reports/Stock.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

using namespace bench;

// A comma goes in where the digits still to come are a multiple of three: in 1234567 before the 2,
// with six to come, and before the 5, with three. A minus sign would be counted as a digit, so n
// must not be negative.
std::string Thousands(long long n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
    return text;
}

// Holds references only, so what main passes must outlive it. Its methods are const and can still
// add to the table, since const does not reach through a reference.
struct Bench {
    const CommandLine& Line;
    BenchFolders& Folders;
    Repeater& Repeat;
    BaselineTimes& Baselines;
    ResultTable& Table;

    bool Runs(Measured id) const { return Line.Runs(ActionOf(id).Key); }
    void Add(Measured id, const Sample& sample, double baselineMs) const {
        // Lets callers measure more than was asked for: a refill timed only for the inventory
        // report's baseline, or the undo that comes with a chosen move, leaves no row.
        if (!Runs(id)) return;
        Table.Add(RowOf(id, sample, baselineMs));
        std::fprintf(stderr, "  %-40s %s\n", ActionOf(id).Label.c_str(),
                     FormatFigure(ActionOf(id).Counted, sample.Median()).c_str());
    }
};

// The two reports, through the harness or in the real window, and the
// memory the desk holds once both are shown: its resident size then, less
// the size before its start-up.
struct ReportFigures {
    Sample Inventory, Sales;
    long RiseKiB = -1;  // -1: not measured
};

// The memory figure is read once both reports are shown, so leaving out either of them leaves it
// out too.
bool RunsMemory(const Bench& run) {
    return run.Runs(Measured::MemoryInWindow) && run.Runs(Measured::Inventory) && run.Runs(Measured::Sales);
}

// Serves the steps in the real window as well: StartUp and InModal catch the fault inside Qt's
// loop and throw it again once the loop has ended. It reaches main, which notes it in the table
// and ends with status 1.
void Expect(bool holds, const std::string& what) {
    if (!holds) throw DriveFault("expected: " + what);
}

// The start-ups in an empty folder are the baseline for those in the full one, so what is left
// between the two is the cost of the data.
void StartUpsInWindow(const Bench& run, QtWindow& window) {
    Sample empty, full;
    while (run.Repeat.More(empty)) {
        const auto& folder = run.Folders.FreshEmpty();
        // StartUp returns its own Run, which ends when the ready box shows, so the call is watched
        // for its limit but not timed again; the closing of the desk stays out of the figure.
        empty.Add(run.Repeat.Watched("start-up, empty folder (Qt)", [&] { return window.StartUp(folder); }));
    }
    while (run.Repeat.More(full))
        full.Add(run.Repeat.Watched(ActionOf(Measured::StartUp).Label, [&] { return window.StartUp(run.Folders.Work()); }));
    run.Add(Measured::StartUp, full, empty.Median());
}

// The listing is timed on a desk started for it, its start-up not timed.
void ListingInWindow(const Bench& run, QtWindow& window) {
    Sample update, refill;
    int listed = -1;
    window.StartUp(run.Folders.Work(), [&](desk::Windows& w) {
        desk::TMainForm& main = *w.MainForm;
        while (run.Repeat.More(update))
            update.Add(run.Repeat.Go(ActionOf(Measured::UpDateProduct).Label, [&] {
                main.UpDate->Click();
                // Inside the go, so that the layout and painting the click leads to are part of
                // its time.
                QtWindow::CatchUp();
            }));
        while (run.Repeat.More(refill))
            refill.Add(run.Repeat.Go(ActionOf(Measured::RefillInWindow).Label, [&] {
                main.ProductListing->ClearItems();
                main.LoadProductListing();
                QtWindow::CatchUp();
            }));
        listed = window.RowsInWindow(*main.ProductListing);
    });
    // Noted as a problem and not thrown, so the two timings still reach the table. A listing
    // without a Qt item view gives -1 and is not checked.
    if (listed >= 0 && listed != run.Line.Shape.Products)
        run.Table.Problem("the Qt list shows " + std::to_string(listed) + " products, not " +
                          std::to_string(run.Line.Shape.Products));
    const double read = run.Baselines.ReadInventory();
    run.Add(Measured::UpDateProduct, update, read);
    run.Add(Measured::RefillInWindow, refill, read);
}

// Each report as the user runs it: its window open, Report pressed, the
// boxes answered, the grid drawn.
Sample ReportInWindow(const Bench& run, QtWindow& window, Measured id, forms::Button& start,
                      const std::function<void()>& expectShown) {
    const std::string& label = ActionOf(id).Label;
    Sample sample;
    while (run.Repeat.More(sample)) {
        sample.Add(run.Repeat.Go(label, [&] {
            start.Click();
            QtWindow::CatchUp();
        }));
        Expect(window.LastBox() == "Report Complete!", label + " completes");
        expectShown();
    }
    return sample;
}

// The reports on a desk started for them, its start-up not timed.
ReportFigures ReportsInWindow(const Bench& run, QtWindow& window) {
    ReportFigures seen;
    // Taken before the desk exists, so the rise covers its start-up, its data and both reports.
    const long before = TrimmedResidentKiB();
    window.StartUp(run.Folders.Work(), [&](desk::Windows& w) {
        reports::TStockForm& stock = *w.StockForm;
        reports::TReportForm& sales = *w.ReportForm;
        auto stockShown = [&] {
            // InventoryRowCount is held against the products, while the Qt view is compared with
            // the grid's own RowCount, which need not be the same number.
            Expect(stock.InventoryRowCount == run.Line.Shape.Products &&
                       window.RowsInWindow(*stock.Inventory) == stock.Inventory->RowCount(),
                   "the inventory report's Qt grid shows a row per product");
        };
        auto salesShown = [&] {
            Expect(sales.SearchModeText == "All Invoices" && sales.NextSalesRow > 1 &&
                       window.RowsInWindow(*sales.Invoice) == sales.Invoice->RowCount(),
                   "the sales report's Qt grid shows its product rows");
        };
        if (run.Runs(Measured::Inventory))
            window.InModal(stock, [&] {
                seen.Inventory =
                    ReportInWindow(run, window, Measured::InventoryInWindow, *stock.StartReport, stockShown);
            });
        if (run.Runs(Measured::Sales)) {
            w.OptionsForm->Invoice->SetChecked(true);  // All Invoices, as through the harness
            w.OptionsForm->Invoice->Click();
            window.InModal(sales, [&] {
                seen.Sales = ReportInWindow(run, window, Measured::SalesInWindow, *sales.StartReport, salesShown);
            });
        }
        // Read inside the steps, because the desk closes before StartUp returns.
        if (RunsMemory(run)) seen.RiseKiB = ResidentKiB() - before;
    });
    return seen;
}

// Puts the KiB where a Run keeps its milliseconds, so Median gives it back and the figure takes
// the same path to the table as a time: 51200 KiB comes out as a median of 51200.
Sample MemorySample(long kib) {
    Sample sample;
    sample.Add(Run{static_cast<double>(kib)});
    return sample;
}

// Each figure of the real window beside the same through the harness.
void ReportsBeside(const Bench& run, const ReportFigures& window, const ReportFigures& harness) {
    // The harness figure takes the place of the baseline. With either side not measured there is
    // nothing to compare, and the row is left out.
    if (window.Inventory.Runs() > 0 && harness.Inventory.Runs() > 0)
        run.Add(Measured::InventoryInWindow, window.Inventory, harness.Inventory.Median());
    if (window.Sales.Runs() > 0 && harness.Sales.Runs() > 0)
        run.Add(Measured::SalesInWindow, window.Sales, harness.Sales.Median());
    // The -1 of a rise not measured fails on both sides. A rise of 0 is kept for the window but
    // not for the harness, whose figure is the baseline.
    if (window.RiseKiB >= 0 && harness.RiseKiB > 0)
        run.Add(Measured::MemoryInWindow, MemorySample(window.RiseKiB), static_cast<double>(harness.RiseKiB));
}

ReportFigures ActionsOnDesk(const Bench& run) {
    ReportFigures reports;
    // With none of these chosen the desk is not started at all. ExportPlain is missing from the
    // list because it is measured only along with ExportNamed.
    bool any = false;
    for (Measured id : {Measured::Refill, Measured::Inventory, Measured::Sales, Measured::Count, Measured::Find,
                        Measured::Sale, Measured::Delete, Measured::Update, Measured::Move, Measured::Undo,
                        Measured::Return, Measured::SaveAs, Measured::OpenDatabase, Measured::ExportNamed})
        any = any || run.Runs(id);
    if (!any) return reports;
    const long before = TrimmedResidentKiB();
    DeskActions desk(run.Folders.Work(), run.Line.Shape, run.Repeat);
    BaselineTimes& b = run.Baselines;

    // Each baseline just before its action: ask for it first.
    auto measure = [&](Measured id, double baselineMs, const std::function<Sample()>& action) {
        // The baseline comes in as a value, so it has been run before the action starts.
        run.Add(id, action(), baselineMs);
    };
    // The inventory report walks the listing, so its baseline holds a refill.
    if (run.Runs(Measured::Refill) || run.Runs(Measured::Inventory)) {
        const double read = b.ReadInventory();
        const Sample refill = desk.RefillListing();
        run.Add(Measured::Refill, refill, read);
        // A read of 3 ms and a refill median of 20 ms make a baseline of 23 ms. The file is read
        // anew so that this baseline too comes just before its action.
        if (run.Runs(Measured::Inventory))
            measure(Measured::Inventory, b.ReadInventory() + refill.Median(),
                    [&] { return reports.Inventory = desk.InventoryReport(); });
    }
    if (run.Runs(Measured::Sales))
        measure(Measured::Sales, b.ReadInvoices(), [&] { return reports.Sales = desk.SalesReport(); });
    // Before the other actions, whose memory would otherwise count towards the reports.
    if (RunsMemory(run)) reports.RiseKiB = ResidentKiB() - before;
    if (run.Runs(Measured::Count)) measure(Measured::Count, b.ReadInvoices(), [&] { return desk.CountInvoices(); });
    if (run.Runs(Measured::Find)) measure(Measured::Find, b.ReadInvoices(), [&] { return desk.FindLast(); });
    // Each undo gives back the stock of the move before it.
    if (run.Runs(Measured::Move) || run.Runs(Measured::Undo)) {
        const double write = b.AppendRecord();
        Sample move, undo;
        desk.MoveAndUndo(move, undo);
        run.Add(Measured::Move, move, write);
        run.Add(Measured::Undo, undo, write);
    }
    if (run.Runs(Measured::Return)) measure(Measured::Return, b.AppendRecord(), [&] { return desk.ReturnToStock(); });
    if (run.Runs(Measured::Sale)) measure(Measured::Sale, b.AppendRecord(), [&] { return desk.Sale(); });
    // Before the deletes, which take the middle invoice away.
    if (run.Runs(Measured::Update)) measure(Measured::Update, b.AppendRecord(), [&] { return desk.UpdateMiddle(); });
    // The deletes shift the invoices behind the middle, so the finds by generated position come
    // before them.
    if (run.Runs(Measured::Delete))
        measure(Measured::Delete, b.ReplaceInvoicesOverCopy(), [&] { return desk.DeleteMiddle(); });
    if (run.Runs(Measured::SaveAs))
        measure(Measured::SaveAs, b.ReplaceInvoices(), [&] { return desk.SaveInvoicesAs(); });
    if (run.Runs(Measured::OpenDatabase)) {
        // Done before measure is called, because the baseline among its arguments runs first.
        desk.PrepareOpenSource();
        measure(Measured::OpenDatabase, b.ReplaceInvoicesOverCopy(), [&] { return desk.OpenInvoices(); });
    }
    // The names taken are passed over with one listing of the export folder.
    if (run.Runs(Measured::ExportNamed)) {
        // Must come before TakeExportNames, as it expects the plain name to be free. Its median is
        // also part of the baseline below: 30 ms and a listing of 5 ms make 35 ms.
        const Sample plain = desk.Export(false);
        run.Add(Measured::ExportPlain, plain, b.AppendRecord());
        desk.TakeExportNames();
        // Their making is on the disk before anything is timed.
        SyncFileSystem(desk.ExportFolder());
        // Measured while the 20002 taken names are in the folder, as the export will find it.
        const double listing = b.ListFolder(desk.ExportFolder());
        const Sample named = desk.Export(true);
        desk.FreeExportNames();
        run.Add(Measured::ExportNamed, named, plain.Median() + listing);
    }
    return reports;
}

void Heading(ResultTable& table, const CommandLine& c, const BenchFolders& folders, double generatedMs) {
    const auto& shape = c.Shape;
    table.Heading.push_back(
        "Quorvane benchmark"
#ifndef NDEBUG
        " (NOT an optimised build: build it in Release)"
#endif
    );
    table.Heading.push_back("data: " + Thousands(shape.Invoices) + " invoices (Invoice.dat " +
                            Megabytes(static_cast<double>(shape.Invoices) * store::InvoiceRecord::Size) + "), " +
                            Thousands(shape.Products) + " products (Inventory.dat " +
                            Megabytes(static_cast<double>(shape.Products) * store::ProductRecord::Size) + "), seed " +
                            std::to_string(shape.Seed) + "; " +
                            (generatedMs < 0 ? "made by an earlier run" : "generated in " + FormatMs(generatedMs)) +
                            ", in " + folders.Data().string());
    char rule[200];
    std::snprintf(rule, sizeof rule,
                  "each action: at most %d goes, no more once its goes took %g s; the median go is shown; each "
                  "baseline: one untimed go, then as many and at least 200 ms of goes, the median shown",
                  c.Limit.Runs, c.Limit.BudgetMs / 1000);
    table.Heading.push_back(rule);
    table.Heading.push_back(
        "peak MB: the process's peak resident size during a go (VmHWM, reset before it); +MB: its rise during the go");
    table.Heading.push_back(
        "resident rise: the resident size (VmRSS) once both reports are shown, less that before the desk's start-up "
        "(freed memory handed back first)");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    table.Heading.push_back(std::string("Qt rows: the real window on the ") + (platform ? platform : "default") +
                            " platform; other rows: through the harness (scripted backend)");
    if (!c.Skipped.empty()) {
        // Filled by going through ActionKeys, so the skipped keys are listed in that order and not
        // in the order given.
        std::string keys;
        for (const std::string& key : ActionKeys())
            if (c.Skipped.count(key)) keys += (keys.empty() ? "" : ",") + key;
        table.Heading.push_back("skipped: " + keys);
    }
}

}  // namespace

// Ends with 0 after a run that threw nothing, 1 when the run threw and 2 for a wrong command line.
// Help and the list end before a folder is made.
int main(int argc, char** argv) {
    // Before anything reads it: the heading names the platform.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CommandLine line;
    try {
        line = ParseCommandLine(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "quorvane_bench: %s\n%s", e.what(), Usage());
        return 2;
    }
    if (line.Help) {
        std::printf("%s", Usage());
        return 0;
    }
    if (line.List) {
        for (const MeasuredAction& action : MeasuredActions())
            std::printf("%-10s %s  (beside: %s)\n", action.Key.c_str(), action.Label.c_str(), action.Baseline.c_str());
        return 0;
    }

    // Declared outside the try block, so that a failure halfway still prints the rows gathered so
    // far and cleans up the folders.
    ResultTable table;
    std::unique_ptr<BenchFolders> folders;
    int status = 0;
    try {
        folders = std::make_unique<BenchFolders>(line.Folder, line.Keep);
        std::printf("making the data in %s ...\n", folders->Data().string().c_str());
        std::fflush(stdout);
        const double generatedMs = folders->MakeData(line.Shape);
        folders->MakeWork();
        Heading(table, line, *folders, generatedMs);

        Watchdog watchdog(line.Limit.LimitMs);
        // A go over the limit does not come back to the end of main, so the table is printed and
        // the folders cleaned up here.
        watchdog.OnTimeout = [&](const std::string& action) {
            Row over;
            over.Order = 1000;
            over.Action = action;
            over.Note = "a go ran over the limit of " + FormatMs(line.Limit.LimitMs) + ": the run ends here";
            table.Add(over);
            table.Print(stdout);
            folders->CleanUp();
        };
        Repeater repeater(line.Limit, watchdog);
        BaselineTimes baselines(folders->Work(), repeater);
        const Bench run{line, *folders, repeater, baselines, table};
        std::unique_ptr<QtWindow> window;
        ReportFigures inWindow;
        const bool reports = run.Runs(Measured::Inventory) || run.Runs(Measured::Sales);
        if (run.Runs(Measured::StartUp) || run.Runs(Measured::UpDateProduct) || reports) {
            // Qt keeps a reference to argc and uses argv for as long as the application lives, so
            // both are static. Only the program name is passed, which keeps the benchmark's own
            // options from Qt.
            static int qtArgc = 1;
            static char* qtArgv[] = {argv[0], nullptr};
            window = std::make_unique<QtWindow>(qtArgc, qtArgv);
            if (run.Runs(Measured::StartUp)) StartUpsInWindow(run, *window);
            if (run.Runs(Measured::UpDateProduct)) ListingInWindow(run, *window);
            if (reports) inWindow = ReportsInWindow(run, *window);
        }
        // The harness actions run as this argument is worked out, after those of the window, which
        // therefore see the work folder before any sale or delete has changed its files.
        ReportsBeside(run, inWindow, ActionsOnDesk(run));
    } catch (const std::exception& e) {
        table.Problem(e.what());
        status = 1;
    }
    table.Print(stdout);
    // Null when BenchFolders could not be made, in which case only the table with its problem is
    // printed.
    if (folders) {
        folders->CleanUp();
        if (folders->Kept()) std::printf("\nthe data is kept in %s\n", folders->Data().string().c_str());
    }
    return status;
}
