/*
 * Answers with the current minute from the local clock, or with a fixed hour and minute once one
 * is set; the date comes from Today() either way.
 */
#include "Clock.h"

#include <ctime>
#include <optional>
#include <utility>

namespace platform {

namespace {
std::optional<std::pair<int, int>> fixedTime;
}  // namespace

void SetTimeOfDay(int hour, int minute) { fixedTime = {hour, minute}; }

Moment Now() {
    if (fixedTime) return {Today(), fixedTime->first, fixedTime->second};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {Today(), local.tm_hour, local.tm_min};
}

}  // namespace platform
