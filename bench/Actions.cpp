/*
 * Holds the benchmark's table of measured actions, which ties an id to its key, label, baseline
 * text, target and unit, and answers lookups from it. The table is a function-local static, built
 * at the first call and not changed afterwards, so the references handed out stay valid while the
 * program runs. ActionKeys is derived from the same rows, so a new row brings its key along. RowOf
 * joins a row's fixed texts with a sample and a baseline that the caller measured.
 */
#include "Actions.h"

#include <algorithm>
#include <stdexcept>

#include "DeskActions.h"

namespace bench {

namespace {
// Changes in place are held to one durable write; copies and replacements of
// whole files to the same copy made safely.
const std::string kDurableWrite = "write 1548 bytes + fdatasync";
const std::string kSafeCopy = "copy Invoice.dat + fsync + rename";
const std::string kSafeReplace = "copy Invoice.dat + fsync + replace";
// The labels take their numbers from the constants in DeskActions, so the printed count follows
// when a constant changes.
const std::string kTaken = std::to_string(DeskActions::kTakenNames);
}  // namespace

// Rows that share a key are skipped or chosen together: listing covers both the product UpDate and
// the refill in the window. An id needs a row here, since ActionOf returns the first match and
// throws when there is none. Only the memory row names a unit; the others keep the default of
// milliseconds.
const std::vector<MeasuredAction>& MeasuredActions() {
    static const std::vector<MeasuredAction> actions = {
        {Measured::StartUp,
         "startup",
         "start-up to \"Database Ready!!!\" (Qt)",
         "start-up, empty folder (Qt)",
         {Goal::Below, 2}},
        {Measured::UpDateProduct, "listing", "listing fill: UpDate of a product (Qt)", "read Inventory.dat", {}},
        {Measured::RefillInWindow, "listing", "  listing refill alone (Qt)", "read Inventory.dat", {Goal::AtMost, 10}},
        {Measured::Refill, "refill", "listing refill (harness)", "read Inventory.dat", {}},
        {Measured::Inventory,
         "inventory",
         "inventory report",
         "read Inventory.dat + listing refill",
         {Goal::AtMost, 3}},
        {Measured::InventoryInWindow,
         "inventory",
         "  inventory report (Qt)",
         "inventory report (harness)",
         {Goal::AtMost, 2}},
        {Measured::Sales, "sales", "sales report, All Invoices", "read Invoice.dat", {Goal::AtMost, 10}},
        {Measured::SalesInWindow,
         "sales",
         "  sales report, All Invoices (Qt)",
         "sales report (harness)",
         {Goal::AtMost, 2}},
        {Measured::MemoryInWindow,
         "memory",
         "resident rise, both reports (Qt)",
         "resident rise, both reports (harness)",
         {Goal::AtMost, 2},
         Unit::KiB},
        {Measured::Count, "count", "count of invoices (CountInvoices)", "read Invoice.dat", {}},
        {Measured::Find, "find", "Find, only the last invoice matches", "read Invoice.dat", {Goal::AtMost, 1.5}},
        {Measured::Sale, "sale", "Sale (record one invoice)", kDurableWrite, {Goal::AtMost, 2}},
        {Measured::Delete, "delete", "Delete of a saved invoice (middle)", kSafeReplace, {Goal::AtMost, 1.5}},
        {Measured::Update, "update", "UpDate of a saved invoice (middle)", kDurableWrite, {Goal::AtMost, 6}},
        {Measured::Move, "move", "product move (Purchase)", kDurableWrite, {Goal::AtMost, 6}},
        {Measured::Undo, "undo", "undo (UndoPurchase)", kDurableWrite, {Goal::AtMost, 6}},
        {Measured::Return,
         "return",
         "return (ReturnToStock, " + std::to_string(DeskActions::kReturnedLines) + " lines)",
         kDurableWrite,
         {Goal::AtMost, 6}},
        {Measured::SaveAs, "saveas", "Save As of Invoice.dat (database tools)", kSafeCopy, {Goal::AtMost, 1.5}},
        {Measured::OpenDatabase, "open", "Open of an invoice database (tools)", kSafeReplace, {Goal::AtMost, 1.5}},
        {Measured::ExportNamed,
         "export",
         "export, " + kTaken + " numbered names taken",
         "export, no name taken + list Xport",
         {Goal::AtMost, 1.5}},
        {Measured::ExportPlain, "export", "  export, no name taken", "write 1548 bytes + fdatasync", {}},
    };
    return actions;
}

const MeasuredAction& ActionOf(Measured id) {
    for (const MeasuredAction& action : MeasuredActions())
        if (action.Id == id) return action;
    throw std::logic_error("an action without a row");
}

// Compares with the keys found so far instead of using a set, which would sort them and lose the
// row order; the two export rows yield one key.
const std::vector<std::string>& ActionKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> found;
        for (const MeasuredAction& action : MeasuredActions())
            if (std::find(found.begin(), found.end(), action.Key) == found.end()) found.push_back(action.Key);
        return found;
    }();
    return keys;
}

Row RowOf(Measured id, const Sample& sample, double baselineMs) {
    const MeasuredAction& action = ActionOf(id);
    Row row;
    // The enum's numeric value becomes the row's order, StartUp 0 and Refill 3, so moving a name
    // in Measured changes it.
    row.Order = static_cast<int>(id);
    row.Action = action.Label;
    row.Counted = action.Counted;
    row.Measured = sample;
    row.Baseline = action.Baseline;
    row.BaselineMs = baselineMs;
    row.Wanted = action.Wanted;
    return row;
}

}  // namespace bench
