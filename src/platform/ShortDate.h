#pragma once
// Today's date in the system's short date format. The format uses d, dd, m,
// mm, yy and yyyy; any other character stands for itself. The window system
// supplies the locale's format; tests set the date and the format.
#include <cstddef>
#include <string>

namespace platform {

struct Date {
    int Year, Month, Day;
};

std::string FormatDate(const Date& date, const std::string& format);
// The format as it is when every date it writes takes at most `width`
// characters (8 or more). Otherwise it is shortened until they do, keeping
// day, month and year in the format's order: a two-digit year first, then
// no leading zeros in day and month, then one separator character between
// the fields and none around them.
std::string FittedDateFormat(const std::string& format, std::size_t width);

// Today in the short date format ("m/d/yy" unless set).
std::string ShortDateToday();
// Today in the short date format fitted to a field of `width` characters.
std::string FittedShortDateToday(std::size_t width);

void SetShortDateFormat(std::string format);
const std::string& ShortDateFormat();
// Fixes today's date (for tests); otherwise the clock gives it.
void SetToday(const Date& date);
Date Today();

}  // namespace platform
