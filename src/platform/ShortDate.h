#pragma once
// Today's date in the system's short date format. The format uses d, dd, m,
// mm, yy and yyyy; any other character stands for itself. The window system
// supplies the locale's format; tests set the date and the format.
#include <string>

namespace platform {

struct Date {
    int Year, Month, Day;
};

std::string FormatDate(const Date& date, const std::string& format);
// Today in the short date format ("m/d/yy" unless set).
std::string ShortDateToday();

void SetShortDateFormat(std::string format);
const std::string& ShortDateFormat();
// Fixes today's date (for tests); otherwise the clock gives it.
void SetToday(const Date& date);
Date Today();

}  // namespace platform
