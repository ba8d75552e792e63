// Box texts to whole numbers.
#include <gtest/gtest.h>

#include "platform/Convert.h"
#include "platform/Errors.h"

namespace {

TEST(StrToInt, ReadsSignedDecimalDigits) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"+15", 15},
        {"-15", -15},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, RefusesAnythingElseWithTheSystemsText) {
    const char* cases[] = {
        "",    " ",   " 12", "12 ", "1 2", "+",    "-",          "--1",         "+-1",
        "abc", "12a", "1.5", "1e3", "$1F", "0x1F", "2147483648", "-2147483649", "99999999999999999999",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            platform::StrToInt(text);
            ADD_FAILURE() << "converted";
        } catch (const platform::ConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// A stored field whose length counts NUL padding: the whole text is shown,
// its NULs as the symbol for NUL, never cut where the first one stands.
TEST(StrToInt, ErrorTextKeepsTextAfterANul) {
    try {
        platform::StrToInt(std::string("50\0\0", 4));
        ADD_FAILURE() << "converted";
    } catch (const platform::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'50\u2400\u2400' is not a valid integer value");
    }
    EXPECT_STREQ(platform::CannotCreateFile(std::string("/x/A\0B.rtf", 10)).what(),
                 "Cannot create file /x/A\u2400B.rtf");
}

}  // namespace
