#pragma once
// Money amounts and the decimal numbers of the desk's boxes. An amount is a
// signed count of ten-thousandths. Text becomes an amount exactly: the decimal
// number times 10000, rounded to the nearest whole, ties to even. Formulas are
// evaluated in long double on the counts and rounded once at the end.
#include <cstdint>
#include <string>
#include <string_view>

namespace ledger {

using Amount = std::int64_t;
constexpr Amount kAmountScale = 10000;

// Decimal text: optional sign, digits with at most one period, optional
// exponent, nothing else. Throws "'%s' is not a valid floating point value".
long double ReadDecimal(const std::string& text);
// Decimal text as an amount; beyond the 64-bit range is a conversion error.
Amount ReadAmount(const std::string& text);
// A stored field's bytes read as ReadAmount reads their text; the plain
// forms ("12.50", "-3", ".5") are read in place, without building the text.
Amount ReadStoredAmount(std::string_view stored);
// A stored field's bytes read as a whole number, as StrToInt reads their text.
std::int32_t ReadStoredInt(std::string_view stored);
// A count computed in long double, rounded to the nearest, ties to even.
// A result no amount can hold is an error, never a wrap.
Amount RoundAmount(long double counts);
// Exact sums and products of amounts; an overflow is an error.
Amount AddAmounts(Amount a, Amount b);
Amount MultiplyAmount(Amount a, std::int64_t factor);

// The only amount formatter: exactly two decimals, cut and never rounded,
// and "0" for zero or less.
std::string AmountText(Amount amount);
// What the amount's text reads back as: ReadAmount(AmountText(amount)).
Amount ShownAmount(Amount amount);

}  // namespace ledger
