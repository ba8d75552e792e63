#pragma once
// The short date format of the system's locale, in the letters the system's
// dates use (d, dd, m, mm, yy, yyyy).
#include <QString>
#include <optional>
#include <string>

namespace qtui {

// Qt's d/dd/M/MM/yy/yyyy and separators; nothing when the format holds any
// other field (day or month names, quoted text, times).
std::optional<std::string> ShortDateFormatOf(const QString& qtFormat);

}  // namespace qtui
