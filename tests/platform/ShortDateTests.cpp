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

// The locales' short formats, as the window system hands them over: a date
// of more than 8 characters keeps its order and separators with a two-digit
// year, then loses the leading zeros, then all but one separator character.
TEST(FittedDateFormat, KeepsDayMonthAndYearWithinEightCharacters) {
    const struct {
        const char *Locale, *Format, *Fitted, *Christmas, *March7;
    } cases[] = {
        {"en_US", "m/d/yy", "m/d/yy", "12/25/26", "3/7/26"},
        {"de_DE", "dd.mm.yy", "dd.mm.yy", "25.12.26", "07.03.26"},
        {"en_GB fr_FR", "dd/mm/yyyy", "dd/mm/yy", "25/12/26", "07/03/26"},
        {"en_CA sv_SE", "yyyy-mm-dd", "yy-mm-dd", "26-12-25", "26-03-07"},
        {"ja_JP", "yyyy/mm/dd", "yy/mm/dd", "26/12/25", "26/03/07"},
        {"zh_CN", "yyyy/m/d", "yy/m/d", "26/12/25", "26/3/7"},
        {"ru_RU", "dd.mm.yyyy", "dd.mm.yy", "25.12.26", "07.03.26"},
        {"nl_NL", "dd-mm-yyyy", "dd-mm-yy", "25-12-26", "07-03-26"},
        {"pl_PL", "d.mm.yyyy", "d.mm.yy", "25.12.26", "7.03.26"},
        {"fi_FI", "d.m.yyyy", "d.m.yy", "25.12.26", "7.3.26"},  // fits in March, not in December
        {"set in upper case", "MM/DD/YYYY", "mm/dd/yy", "12/25/26", "03/07/26"},
        {"sl_SI", "d. mm. yy", "d.m.yy", "25.12.26", "7.3.26"},
        {"sr_RS", "d.m.yy.", "d.m.yy", "25.12.26", "7.3.26"},
        {"ko_KR", "yy. m. d.", "yy.m.d", "26.12.25", "26.3.7"},
        {"hu_HU", "yyyy. mm. dd.", "yy.m.d", "26.12.25", "26.3.7"},
        {"hr_HR", "dd. mm. yyyy.", "d.m.yy", "25.12.26", "7.3.26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + " " + c.Format);
        const std::string fitted = platform::FittedDateFormat(c.Format, 8);
        EXPECT_EQ(fitted, c.Fitted);
        EXPECT_EQ(platform::FormatDate({2026, 12, 25}, fitted), c.Christmas);
        EXPECT_EQ(platform::FormatDate({2026, 3, 7}, fitted), c.March7);
    }
    // A wider field keeps the four-digit year.
    EXPECT_EQ(platform::FittedDateFormat("dd/mm/yyyy", 10), "dd/mm/yyyy");
    EXPECT_EQ(platform::FittedDateFormat("yyyy. mm. dd.", 10), "yy.m.d");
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
    EXPECT_EQ(platform::FittedShortDateToday(8), "12/21/26");
    EXPECT_EQ(platform::FittedShortDateToday(10), "12/21/2026");
    platform::SetShortDateFormat(saved);
}

}  // namespace
