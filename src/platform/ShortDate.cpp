#include "ShortDate.h"

#include <ctime>
#include <optional>

namespace platform {

namespace {
std::string format = "m/d/yy";
std::optional<Date> fixedToday;

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    if (n < 10) text.insert(text.begin(), '0');
    return text;
}
}  // namespace

std::string FormatDate(const Date& date, const std::string& fmt) {
    std::string out;
    for (std::size_t i = 0; i < fmt.size();) {
        char c = static_cast<char>(fmt[i] | 0x20);
        std::size_t run = 1;
        while (i + run < fmt.size() && static_cast<char>(fmt[i + run] | 0x20) == c) ++run;
        if (c == 'd') {
            out += run >= 2 ? TwoDigits(date.Day) : std::to_string(date.Day);
        } else if (c == 'm') {
            out += run >= 2 ? TwoDigits(date.Month) : std::to_string(date.Month);
        } else if (c == 'y') {
            out += run >= 3 ? std::to_string(date.Year) : TwoDigits(date.Year % 100);
        } else {
            out.append(fmt, i, run);
        }
        i += run;
    }
    return out;
}

std::string ShortDateToday() { return FormatDate(Today(), format); }

void SetShortDateFormat(std::string fmt) { format = std::move(fmt); }
const std::string& ShortDateFormat() { return format; }
void SetToday(const Date& date) { fixedToday = date; }

Date Today() {
    if (fixedToday) return *fixedToday;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace platform
