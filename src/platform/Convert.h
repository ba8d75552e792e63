#pragma once
// Text to whole numbers, as the system converts box texts: an optional sign
// and decimal digits, nothing else, within 32 bits.
#include <cstdint>
#include <string>

namespace platform {

// Throws "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace platform
