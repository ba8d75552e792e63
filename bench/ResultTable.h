#pragma once
// The figures of one run: each action beside its baseline, as time and
// ratio, with its target, whether it is met, and its peak memory.
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Measure.h"

namespace bench {

enum class Goal { Report, Below, AtMost };

struct Target {
    Goal Kind = Goal::Report;
    double Ratio = 0;
};

// What a row's figures count: the time of a go, or memory held.
enum class Unit { Ms, KiB };

struct Row {
    int Order = 0;  // rows are printed by it
    std::string Action;
    Unit Counted = Unit::Ms;
    Sample Measured;  // its figures in Counted
    std::string Baseline;
    double BaselineMs = 0;  // in Counted
    Target Wanted;
    // Said in place of figures: a go that ran over the time limit.
    std::string Note;
};

// Rows may be added by the run and printed by the watchdog's thread.
class ResultTable {
public:
    std::vector<std::string> Heading;
    void Add(Row row);
    // A fault in how the benchmark drove the program, printed below the table.
    void Problem(const std::string& text);
    void Print(std::FILE* out);

private:
    std::mutex mutex_;
    std::vector<Row> rows_;
    std::vector<std::string> problems_;
};

std::string FormatMs(double ms);
// A figure in its unit: a time, or memory in MB.
std::string FormatFigure(Unit unit, double value);

}  // namespace bench
