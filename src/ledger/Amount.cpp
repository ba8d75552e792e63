#include "Amount.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"

namespace ledger {

namespace {

const platform::Error& Overflow() {
    static const platform::Error error("Floating point overflow");
    return error;
}

// The parts of a decimal text; false when it is not one.
struct DecimalParts {
    bool Negative = false;
    std::string Digits;      // mantissa digits, period removed
    long long Exponent = 0;  // value = Digits x 10^Exponent
};

bool SplitDecimal(const std::string& text, DecimalParts& parts) {
    std::size_t i = 0, n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) parts.Negative = text[i++] == '-';
    bool period = false, anyDigit = false;
    long long fraction = 0;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            parts.Digits += c;
            anyDigit = true;
            if (period) ++fraction;
        } else if (c == '.' && !period) {
            period = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i == n) return false;
        for (; i < n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (i != n) return false;
    parts.Exponent = exponent - fraction;
    return true;
}

}  // namespace

long double ReadDecimal(const std::string& text) {
    DecimalParts parts;
    if (!SplitDecimal(text, parts)) throw platform::ConvertError::NotFloat(text);
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    long double value = 0;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw platform::ConvertError::NotFloat(text);
    return value;
}

Amount ReadAmount(const std::string& text) {
    DecimalParts parts;
    if (!SplitDecimal(text, parts)) throw platform::ConvertError::NotFloat(text);
    // Shift the decimal point four places, then round the digits that fall
    // behind it, exactly, ties to even.
    std::string digits = parts.Digits;
    long long shift = parts.Exponent + 4;
    std::string whole, rest;
    if (shift >= 0) {
        std::size_t firstNonZero = digits.find_first_not_of('0');
        if (firstNonZero != std::string::npos && digits.size() - firstNonZero + shift > 19)
            throw platform::ConvertError::NotFloat(text);
        whole = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        auto cut = static_cast<long long>(digits.size()) + shift;
        if (cut > 0) {
            whole = digits.substr(0, static_cast<std::size_t>(cut));
            rest = digits.substr(static_cast<std::size_t>(cut));
        } else {
            rest = std::string(static_cast<std::size_t>(std::min<long long>(-cut, 2)), '0') + digits;
        }
    }
    unsigned long long value = 0;
    for (char c : whole) {
        if (value > (std::numeric_limits<unsigned long long>::max() - 9) / 10)
            throw platform::ConvertError::NotFloat(text);
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (!rest.empty()) {
        bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        bool tie = rest[0] == '5' && !above;
        if (above || (tie && value % 2 == 1)) ++value;
    }
    unsigned long long limit =
        static_cast<unsigned long long>(std::numeric_limits<Amount>::max()) + (parts.Negative ? 1 : 0);
    if (value > limit) throw platform::ConvertError::NotFloat(text);
    return parts.Negative ? static_cast<Amount>(0 - value) : static_cast<Amount>(value);
}

namespace {

// The digits from p on: their value (wrapping beyond 19 of them) and their
// count; p moves past them.
std::uint64_t ReadDigits(const char*& p, const char* end, std::size_t& count) {
    const char* start = p;
    std::uint64_t value = 0;
    while (p < end && static_cast<unsigned>(*p - '0') < 10) value = value * 10 + static_cast<unsigned>(*p++ - '0');
    count = static_cast<std::size_t>(p - start);
    return value;
}

}  // namespace

Amount ReadStoredAmount(std::string_view stored) {
    // A sign, at most 14 whole digits and at most 4 decimals: the amount is
    // exact in integers and far inside the 64-bit range.
    constexpr std::size_t kMaxWhole = 14, kMaxDecimals = 4;
    constexpr Amount kScale[kMaxDecimals + 1] = {10000, 1000, 100, 10, 1};
    const char* p = stored.data();
    const char* end = p + stored.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::size_t wholeDigits = 0, decimals = 0;
    const std::uint64_t whole = ReadDigits(p, end, wholeDigits);
    std::uint64_t fraction = 0;
    if (p < end && *p == '.') fraction = ReadDigits(++p, end, decimals);
    if (p != end || wholeDigits + decimals == 0 || wholeDigits > kMaxWhole || decimals > kMaxDecimals)
        return ReadAmount(platform::FromAnsi(std::string(stored)));
    const auto amount = static_cast<Amount>(whole) * kAmountScale + static_cast<Amount>(fraction) * kScale[decimals];
    return negative ? -amount : amount;
}

std::int32_t ReadStoredInt(std::string_view stored) {
    // A sign and at most 9 digits always fit; anything else is read as text.
    constexpr std::size_t kMaxDigits = 9;
    const char* p = stored.data();
    const char* end = p + stored.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::size_t digits = 0;
    const std::uint64_t value = ReadDigits(p, end, digits);
    if (p == end && digits > 0 && digits <= kMaxDigits) {
        const auto number = static_cast<std::int32_t>(value);
        return negative ? -number : number;
    }
    return platform::StrToInt(platform::FromAnsi(std::string(stored)));
}

Amount RoundAmount(long double counts) {
    long double rounded = std::nearbyintl(counts);
    // 2^63 is exactly representable; anything at or beyond it cannot be held.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (!std::isfinite(rounded) || rounded >= kLimit || rounded < -kLimit) throw Overflow();
    return static_cast<Amount>(rounded);
}

Amount AddAmounts(Amount a, Amount b) {
    Amount sum;
    if (__builtin_add_overflow(a, b, &sum)) throw Overflow();
    return sum;
}

Amount MultiplyAmount(Amount a, std::int64_t factor) {
    Amount product;
    if (__builtin_mul_overflow(a, factor, &product)) throw Overflow();
    return product;
}

std::string AmountText(Amount amount) {
    if (amount <= 0) return "0";
    // The value in general form with up to 15 significant digits, from the
    // exact count: round to 15 digits, drop trailing zeros of the fraction.
    std::string digits = std::to_string(amount);
    int scale = 4;  // digits after the decimal point
    if (digits.size() > 15) {
        std::size_t drop = digits.size() - 15;
        bool up = digits[15] >= '5';
        unsigned long long head = std::stoull(digits.substr(0, 15)) + (up ? 1 : 0);
        digits = std::to_string(head) + std::string(drop, '0');
        scale = 4;
    }
    const auto decimals = static_cast<std::size_t>(scale);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    // Two decimals of the general form: trailing zeros it drops come back
    // as the filling zeros, so they are the first two of the four.
    std::string text(digits, 0, digits.size() - decimals);
    text += '.';
    text.append(digits, digits.size() - decimals, 2);
    return text;
}

Amount ShownAmount(Amount amount) {
    // Below 15 digits the text is the amount cut to two decimals.
    constexpr Amount kExactDigits = 1'000'000'000'000'000;
    if (amount <= 0) return 0;
    if (amount < kExactDigits) return amount - amount % 100;
    return ReadAmount(AmountText(amount));
}

}  // namespace ledger
