/*
 * Collects rows and problem notes under one mutex and prints them as a fixed-width text table.
 * Print works out each row's median and its ratio to the baseline, then hands them to the small
 * formatters, which return text for a column. The verdict on a target is reached only at printing,
 * so a row carries raw figures until then.
 */
#include "ResultTable.h"

#include <algorithm>

namespace bench {

namespace {

// The format must take exactly one double. Text beyond 63 characters is cut off by snprintf, not
// written past the buffer.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string TargetText(const Target& t) {
    switch (t.Kind) {
    case Goal::Below: return "< " + Format("%g", t.Ratio) + "x";
    case Goal::AtMost: return "<= " + Format("%g", t.Ratio) + "x";
    case Goal::Report: break;
    }
    return "report";
}

// A miss is shown relative to the target, not to the baseline: a ratio of 3 against a target of 2
// prints "NO, 1.50x over".
std::string MetText(const Target& t, double ratio) {
    if (t.Kind == Goal::Report) return "-";
    const bool met = t.Kind == Goal::Below ? ratio < t.Ratio : ratio <= t.Ratio;
    return met ? "yes" : "NO, " + Format("%.2f", ratio / t.Ratio) + "x over";
}

std::string Mb(long kib) { return Format("%.1f", static_cast<double>(kib) / 1024.0); }

}  // namespace

std::string FormatMs(double ms) {
    if (ms < 1) return Format("%.3f ms", ms);
    if (ms < 1000) return Format("%.1f ms", ms);
    return Format("%.2f s", ms / 1000);
}

std::string FormatFigure(Unit unit, double value) {
    return unit == Unit::Ms ? FormatMs(value) : Format("%.1f MB", value / 1024.0);
}

void ResultTable::Add(Row row) {
    std::lock_guard lock(mutex_);
    rows_.push_back(std::move(row));
}

void ResultTable::Problem(const std::string& text) {
    std::lock_guard lock(mutex_);
    problems_.push_back(text);
}

// Holds the lock to the end, so an Add or Problem from another thread waits until the whole table
// is out.
void ResultTable::Print(std::FILE* out) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : Heading) std::fprintf(out, "%s\n", line.c_str());
    std::fprintf(out, "\n%-40s %4s %10s  %-36s %10s %9s %7s  %-16s %8s %8s\n", "action", "runs", "median", "baseline",
                 "median", "ratio", "target", "met", "peak MB", "+MB");
    std::fprintf(out, "%s\n", std::string(160, '-').c_str());
    std::vector<Row> rows = rows_;
    // Sorts a copy, leaving the stored rows in the order they were added. The stable sort keeps
    // that order among rows with equal Order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Order < b.Order; });
    for (const Row& r : rows) {
        if (!r.Note.empty()) {
            std::fprintf(out, "%-40s %s\n", r.Action.c_str(), r.Note.c_str());
            continue;
        }
        const double median = r.Measured.Median();
        // A baseline of 0 means there is none. The ratio is then not computed, which avoids
        // dividing by zero, and its columns show "-".
        const bool compared = r.BaselineMs > 0;
        const double ratio = compared ? median / r.BaselineMs : 0;
        // A row counted in KiB already gives memory as its main figure, so only timed rows fill
        // the two memory columns.
        const bool timed = r.Counted == Unit::Ms;
        std::fprintf(out, "%-40s %4d %10s  %-36s %10s %9s %7s  %-16s %8s %8s\n", r.Action.c_str(), r.Measured.Runs(),
                     FormatFigure(r.Counted, median).c_str(), r.Baseline.c_str(),
                     compared ? FormatFigure(r.Counted, r.BaselineMs).c_str() : "-",
                     compared ? Format("%.2fx", ratio).c_str() : "-", TargetText(r.Wanted).c_str(),
                     compared ? MetText(r.Wanted, ratio).c_str() : "-", timed ? Mb(r.Measured.PeakKiB).c_str() : "-",
                     timed ? Mb(r.Measured.GrowthKiB).c_str() : "-");
    }
    if (!problems_.empty()) {
        std::fprintf(out, "\nThe benchmark did not see what it expected (its figures may not mean what they say):\n");
        for (const std::string& p : problems_) std::fprintf(out, "  %s\n", p.c_str());
    }
    std::fflush(out);
}

}  // namespace bench
