// The short date in the formats a locale gives.
#include <gtest/gtest.h>

#include "platform/ShortDate.h"

namespace {

TEST(FormatDate, WritesTheFormatsFields) {
    const platform::Date march7{2026, 3, 7};
    const platform::Date december21{2026, 12, 21};
    const platform::Date early{2005, 1, 2};
    const struct {
        platform::Date date;
        const char* format;
        const char* text;
    } cases[] = {
        {march7, "m/d/yy", "3/7/26"},
        {december21, "m/d/yy", "12/21/26"},
        {early, "m/d/yy", "1/2/05"},
        {march7, "mm/dd/yyyy", "03/07/2026"},
        {december21, "mm/dd/yyyy", "12/21/2026"},
        {march7, "d.m.yyyy", "7.3.2026"},
        {december21, "d.m.yyyy", "21.12.2026"},
        {march7, "MM/DD/YYYY", "03/07/2026"},
        {march7, "yyyy-mm-dd", "2026-03-07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(platform::FormatDate(c.date, c.format), c.text);
    }
}

// Every test here puts the format back, so the default is still in place.
TEST(ShortDateToday, DefaultIsMonthDayTwoDigitYear) {
    EXPECT_EQ(platform::ShortDateFormat(), "m/d/yy");
    platform::SetToday({2026, 3, 7});
    EXPECT_EQ(platform::ShortDateToday(), "3/7/26");
}

TEST(ShortDateToday, UsesTheSetFormat) {
    const std::string saved = platform::ShortDateFormat();
    platform::SetShortDateFormat("m/d/yy");
    platform::SetToday({2026, 12, 21});
    EXPECT_EQ(platform::ShortDateToday(), "12/21/26");
    platform::SetShortDateFormat("mm/dd/yyyy");
    EXPECT_EQ(platform::ShortDateToday(), "12/21/2026");
    platform::SetShortDateFormat(saved);
}

}  // namespace
