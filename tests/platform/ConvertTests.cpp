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
        {"0", 0},           {"42", 42},          {"007", 7},
        {"+15", 15},        {"-15", -15},        {"-0", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, RefusesAnythingElseWithTheSystemsText) {
    const char* cases[] = {
        "",     " ",    " 12", "12 ", "1 2",  "+",   "-",    "--1", "+-1",  "abc", "12a",
        "1.5",  "1e3",  "$1F", "0x1F", "2147483648", "-2147483649", "99999999999999999999",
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

}  // namespace
