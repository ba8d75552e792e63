#pragma once
// A money amount: a signed count of ten-thousandths.
#include <cstdint>

namespace desk {

using Amount = std::int64_t;

}  // namespace desk
