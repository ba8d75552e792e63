#pragma once
// Timing one go of an action with the memory it needed, and the repetition
// rule: an action runs a few times unless its runs already took long.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
double MillisecondsSince(Clock::time_point start);

// One go: its time, the peak resident size during it, and how far that
// peak rose above the resident size before it.
struct Run {
    double Ms = 0;
    long PeakKiB = 0;
    long GrowthKiB = 0;
};

struct Sample {
    std::vector<double> Ms;
    long PeakKiB = 0;
    long GrowthKiB = 0;
    void Add(const Run& run);
    int Runs() const { return static_cast<int>(Ms.size()); }
    double Total() const;
    double Median() const;
};

// The resident size now, and its peak since the last ResetPeak.
long ResidentKiB();
// The resident size once the memory freed so far is handed back to the
// system, so that what is allocated next shows as a rise.
long TrimmedResidentKiB();
long PeakResidentKiB();
void ResetPeak();

// Starts the peak afresh, then times the call.
Run Timed(const std::function<void()>& action);

}  // namespace bench
