/*
 * Converts between text and whole numbers one character at a time: parsing refuses with a
 * ConvertError at the first thing that does not fit, and formatting only adds commas to plain
 * digits.
 */
#include "Convert.h"

#include <cstdint>
#include <limits>

#include "Errors.h"

namespace platform {

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Catches an empty text as well as a lone sign.
    if (i == text.size()) throw ConvertError::NotInteger(text);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') throw ConvertError::NotInteger(text);
        value = value * 10 + (c - '0');
        // One past the largest value is let through so that -2147483648 can still be read.
        // Checking at each digit also keeps the 64-bit value from overflowing on a long text.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) throw ConvertError::NotInteger(text);
    }
    if (negative) value = -value;
    // Only 2147483648 without a minus sign can still be too large here.
    if (value > std::numeric_limits<std::int32_t>::max()) throw ConvertError::NotInteger(text);
    return static_cast<std::int32_t>(value);
}

std::string GroupedDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    const std::size_t start = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = start; i < digits.size(); ++i) {
        // A comma goes before a digit when the count of digits from it to the end divides by
        // three: 1234567 gets one before the 2 and the 5. The test against start keeps -123456
        // from becoming -,123,456.
        if (i > start && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace platform
