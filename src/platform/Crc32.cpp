/*
 * Advances a CRC-32 by one table lookup per byte, so data may be split anywhere but must be added
 * in order.
 */
#include "Crc32.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // For n = 128, seven plain shifts leave 1 and the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

void Crc32::Add(const char* data, std::size_t size) {
    std::uint32_t c = state_;
    for (std::size_t i = 0; i < size; ++i) c = kTable[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
    // Stored uninverted, so more blocks can follow a call to Value().
    state_ = c;
}

}  // namespace platform
