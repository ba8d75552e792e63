/*
 * Runs a thread that wakes about every 50 ms and compares the current action's age with the limit.
 * Begin and End set the shared state under the mutex; past the limit, the thread calls OnTimeout
 * and ends the process with status 3.
 */
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

Watchdog::Watchdog(double limitMs) : limitMs_(limitMs) {
    if (limitMs_ > 0) thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Watchdog::Begin(const std::string& action) {
    std::lock_guard lock(mutex_);
    action_ = action;
    started_ = std::chrono::steady_clock::now();
    running_ = true;
}

void Watchdog::End() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, std::chrono::milliseconds(50));
        if (!running_) continue;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
        if (ms < limitMs_) continue;
        const std::string action = action_;
        // Released first, so OnTimeout can take its time, or call End, without a deadlock.
        lock.unlock();
        if (OnTimeout) OnTimeout(action);
        std::fflush(nullptr);
        // Skips destructors and exit handlers, hence the flush before it.
        std::_Exit(3);
    }
}

}  // namespace bench
