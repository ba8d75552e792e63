#pragma once
// The per-action time limit. An action cannot be stopped half-way inside the
// program, so a go that runs past the limit ends the whole run: the figures
// so far are printed and the process exits.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace bench {

class Watchdog {
public:
    // No limit when limitMs is 0. OnTimeout runs on the watchdog's thread
    // with the name of the action that ran over.
    explicit Watchdog(double limitMs);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    std::function<void(const std::string& action)> OnTimeout;
    void Begin(const std::string& action);
    void End();

private:
    void Watch();

    double limitMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool running_ = false;
    std::string action_;
    std::chrono::steady_clock::time_point started_;
    std::thread thread_;
};

}  // namespace bench
