#pragma once
// The moment to the minute, for names that carry when they were made.
#include "ShortDate.h"

namespace platform {

struct Moment {
    Date Day;
    int Hour = 0, Minute = 0;
};

// Today (as Today() gives it) at the clock's time, or at the time a test fixed.
Moment Now();
void SetTimeOfDay(int hour, int minute);

}  // namespace platform
