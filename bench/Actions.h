#pragma once
// What is measured against what: the rows of the table in the order they
// are printed, each with the key that --skip and --only take, its baseline
// and its target ratio.
#include <string>
#include <vector>

#include "ResultTable.h"

namespace bench {

enum class Measured {
    StartUp,
    UpDateProduct,
    RefillInWindow,
    Refill,
    Inventory,
    InventoryInWindow,
    Sales,
    SalesInWindow,
    MemoryInWindow,
    Count,
    Find,
    Sale,
    Delete,
    Update,
    Move,
    Undo,
    Return,
    SaveAs,
    OpenDatabase,
    ExportNamed,
    ExportPlain
};

struct MeasuredAction {
    Measured Id;
    std::string Key, Label, Baseline;
    Target Wanted;
    Unit Counted = Unit::Ms;
};

const std::vector<MeasuredAction>& MeasuredActions();
const MeasuredAction& ActionOf(Measured id);
// The keys, each once, in the order of the rows.
const std::vector<std::string>& ActionKeys();
// A row of the table for the action, compared with the baseline's time.
Row RowOf(Measured id, const Sample& sample, double baselineMs);

}  // namespace bench
