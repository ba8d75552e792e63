#pragma once
// Text to whole numbers, as the system converts box texts: an optional sign
// and decimal digits, nothing else, within 32 bits.
#include <cstdint>
#include <string>

namespace platform {

// Throws "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// A count for a message, its digits grouped in threes: 1,000,000.
std::string GroupedDigits(std::int64_t value);

}  // namespace platform
