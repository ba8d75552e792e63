#pragma once
// How often an action is timed: up to Runs goes, fewer once its goes have
// taken BudgetMs in all, each go watched by the time limit.
#include <functional>
#include <string>

#include "Measure.h"
#include "Watchdog.h"

namespace bench {

struct Limits {
    int Runs = 5;
    double BudgetMs = 10000;
    double LimitMs = 0;
};

class Repeater {
public:
    Repeater(const Limits& limits, Watchdog& watchdog) : limits_(limits), watchdog_(watchdog) {}

    // Whether the action of this sample gets another go.
    bool More(const Sample& sample) const {
        return sample.Runs() < limits_.Runs && (sample.Runs() == 0 || sample.Total() < limits_.BudgetMs);
    }
    // One timed go of the action.
    Run Go(const std::string& label, const std::function<void()>& action) {
        return Watched(label, [&] { return Timed(action); });
    }
    // One go that times itself.
    Run Watched(const std::string& label, const std::function<Run()>& go) {
        struct EndOnExit {
            Watchdog& W;
            ~EndOnExit() { W.End(); }
        } end{watchdog_};
        watchdog_.Begin(label);
        return go();
    }
    // Repeats a go by the rule, each between its untimed preparation and check.
    Sample Repeat(const std::string& label, const std::function<void()>& prepare, const std::function<void()>& action,
                  const std::function<void()>& check = {}) {
        Sample sample;
        while (More(sample)) {
            prepare();
            sample.Add(Go(label, action));
            if (check) check();
        }
        return sample;
    }

private:
    Limits limits_;
    Watchdog& watchdog_;
};

}  // namespace bench
