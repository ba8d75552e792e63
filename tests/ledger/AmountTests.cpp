// Amounts: reading decimal text, rounding, and the one formatter.
#include <gtest/gtest.h>

#include "ledger/Amount.h"
#include "platform/Errors.h"

namespace {

using ledger::Amount;

// An Amount counts ten-thousandths, so 300000 is 30.00. The text cuts to two decimals: 7750 is
// 0.775 and shows 0.77, and 999999 stays 99.99 rather than becoming 100.00. Zero and negative
// counts give the bare "0", while a positive count too small to show, such as 1, gives "0.00".
TEST(AmountText, TwoDecimalsCutNeverRounded) {
    const std::pair<Amount, const char*> cases[] = {
        {300000, "30.00"},
        {125000, "12.50"},
        {7750, "0.77"},
        {12399, "1.23"},
        {1, "0.00"},
        {0, "0"},
        {-50000, "0"},
        {999999, "99.99"},
        {10000000000000000, "1000000000000.00"},
        // Beyond 15 significant digits the general form itself rounds.
        {12345678901239999, "1234567890124.00"},
    };
    for (auto [count, text] : cases) EXPECT_EQ(ledger::AmountText(count), text) << count;
}

// A tie goes to the even count: 0.00005 is half a unit and becomes 0, 0.00015 is one and a half
// and becomes 2. Just past the tie, 0.000051 goes up to 1. The last case is the largest 64-bit
// count, which must come through to its final digit.
TEST(ReadAmount, RoundsExactlyToTenThousandths) {
    const std::pair<const char*, Amount> cases[] = {
        {"19.99", 199900},
        {"0.333", 3330},
        {"12.5", 125000},
        {"-5", -50000},
        {"+2", 20000},
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.000051", 1},
        {"1e2", 1000000},
        {"1.5E-3", 15},
        {".5", 5000},
        {"7.", 70000},
        {"922337203685477.5807", 9223372036854775807},
    };
    for (auto [text, count] : cases) EXPECT_EQ(ledger::ReadAmount(text), count) << text;
}

// The whole text must be one number, so blanks, hex and "nan" are refused. 922337203685477.5808 is
// one ten-thousandth past the largest amount.
TEST(ReadAmount, RefusesWhatIsNotADecimalNumber) {
    for (const char* text : {"", "abc", "1.2.3", "1,5", " 1", "1 ", "nan", "inf", "1e", "e5", ".", "-", "0x10",
                             "922337203685477.5808", "1e300"}) {
        try {
            ledger::ReadAmount(text);
            // Reached only when no error was thrown, which is the failure here.
            ADD_FAILURE() << text;
        } catch (const platform::ConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(ReadDecimal, ReadsTheSameGrammar) {
    EXPECT_EQ(ledger::ReadDecimal("0.32"), 0.32L);
    EXPECT_EQ(ledger::ReadDecimal("-1e3"), -1000.0L);
    EXPECT_THROW(ledger::ReadDecimal("inf"), platform::ConvertError);
    // The form is good, but the value is past the range of a long double.
    EXPECT_THROW(ledger::ReadDecimal("1e99999"), platform::ConvertError);
}

// Ties go to the even number here too, as 2.5 and 3.5 show. Each throwing case has a true result
// above INT64_MAX.
TEST(AmountArithmetic, OverflowIsAnErrorNotAWrap) {
    EXPECT_EQ(ledger::RoundAmount(2.5L), 2);
    EXPECT_EQ(ledger::RoundAmount(3.5L), 4);
    EXPECT_THROW(ledger::RoundAmount(1e19L), platform::Error);
    EXPECT_THROW(ledger::MultiplyAmount(INT64_MAX / 2, 3), platform::Error);
    EXPECT_THROW(ledger::AddAmounts(INT64_MAX, 1), platform::Error);
}

// Stored bytes read in place give what reading their text gives, errors
// included, for the plain forms and for every other form alike.
TEST(ReadStoredAmount, ReadsAsTheTextReads) {
    for (const char* text : {"12.50", "0", "-3", "+2", ".5", "7.", "0.0001", "0.00005", "99999999999999.9999",
                             "999999999999999", "1e2", "0005.10", "-0", "1,5", "", "-", ".", "1.2.3", "abc"}) {
        SCOPED_TRACE(text);
        // Each string ends as either the count in digits or the error message, so one comparison
        // covers both outcomes.
        std::string slow, fast;
        try {
            slow = std::to_string(ledger::ReadAmount(text));
        } catch (const platform::ConvertError& e) {
            slow = e.what();
        }
        try {
            fast = std::to_string(ledger::ReadStoredAmount(text));
        } catch (const platform::ConvertError& e) {
            fast = e.what();
        }
        EXPECT_EQ(fast, slow);
    }
    // A stored byte outside ASCII shows as its character in the error.
    try {
        ledger::ReadStoredAmount("1\xA2");
        ADD_FAILURE() << "no error";
    } catch (const platform::ConvertError& e) {
        // Byte A2 is the character U+00A2, which the UTF-8 message spells as C2 A2.
        EXPECT_STREQ(e.what(), "'1\xC2\xA2' is not a valid floating point value");
    }
    EXPECT_THROW(ledger::ReadStoredInt("\xBD"), platform::ConvertError);
    EXPECT_EQ(ledger::ReadStoredInt("-12"), -12);
}

// ShownAmount must match formatting and reading back, cut included: 123456 shows as 12.34 and so
// gives 123400.
TEST(ShownAmount, IsWhatTheTextReadsBackAs) {
    for (Amount count :
         {Amount{0}, Amount{-7}, Amount{1}, Amount{99}, Amount{100}, Amount{123456}, Amount{999999999999999},
          Amount{1000000000000000}, Amount{12345678901239999}, Amount{9223372036854775807}}) {
        SCOPED_TRACE(count);
        Amount expected = 0;
        try {
            expected = ledger::ReadAmount(ledger::AmountText(count));
        } catch (const platform::ConvertError&) {
            // Rounding in the text can carry a huge count past what ReadAmount takes; ShownAmount
            // must then throw as well.
            EXPECT_THROW(ledger::ShownAmount(count), platform::ConvertError);
            continue;
        }
        EXPECT_EQ(ledger::ShownAmount(count), expected);
    }
}

}  // namespace
