/*
 * Rewrites a Qt date pattern run by run into lower-case field letters, giving up at the first run
 * it cannot carry over.
 */
#include "LocaleDate.h"

namespace qtui {

std::optional<std::string> ShortDateFormatOf(const QString& qtFormat) {
    const std::string format = qtFormat.toStdString();
    std::string result;
    bool hasDay = false, hasMonth = false, hasYear = false;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // dd.MM.yyyy becomes dd.mm.yyyy, while ddd or MMM, a name in Qt, falls through to the
        // refusal below.
        if (c == 'd' && run <= 2) {
            result.append(run, 'd');
            hasDay = true;
        } else if (c == 'M' && run <= 2) {
            result.append(run, 'm');
            hasMonth = true;
        } else if (c == 'y' && (run == 2 || run == 4)) {
            result.append(run, 'y');
            hasYear = true;
        } else if (c == ' ' || c == '/' || c == '.' || c == '-' || c == ',') {
            result.append(run, c);
        } else {
            return std::nullopt;
        }
        i += run;
    }
    // A pattern like dd.MM passes the loop without a year, an empty one without any field.
    if (!hasDay || !hasMonth || !hasYear) return std::nullopt;
    return result;
}

}  // namespace qtui
