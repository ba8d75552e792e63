/*
 * Reads the process's memory figures from /proc, which ties it to Linux, and times one call
 * between them. Timed makes a Run, and a Sample gathers Runs, keeping each time but only the
 * highest memory figures.
 */
#include "Measure.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

namespace bench {

namespace {

// The field comes with its colon: in a line such as "VmRSS:  5120 kB" stol skips the blanks and
// stops at the unit, giving 5120. No such line gives 0.
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size(), field) == 0) return std::stol(line.substr(field.size()));
    return 0;
}

}  // namespace

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Sample::Add(const Run& run) {
    Ms.push_back(run.Ms);
    PeakKiB = std::max(PeakKiB, run.PeakKiB);
    GrowthKiB = std::max(GrowthKiB, run.GrowthKiB);
}

double Sample::Total() const { return std::accumulate(Ms.begin(), Ms.end(), 0.0); }

double Sample::Median() const {
    if (Ms.empty()) return 0;
    std::vector<double> sorted = Ms;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // With an even number the two middle times are averaged: 2, 3, 5 and 9 give 4.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

long ResidentKiB() { return StatusKiB("VmRSS:"); }
long TrimmedResidentKiB() {
    malloc_trim(0);
    return ResidentKiB();
}

long PeakResidentKiB() { return StatusKiB("VmHWM:"); }

// Writing 5 sets the peak back to the resident size now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

Run Timed(const std::function<void()>& action) {
    const long before = ResidentKiB();
    ResetPeak();
    const auto start = Clock::now();
    action();
    Run run;
    run.Ms = MillisecondsSince(start);
    run.PeakKiB = PeakResidentKiB();
    run.GrowthKiB = run.PeakKiB - before;
    return run;
}

}  // namespace bench
