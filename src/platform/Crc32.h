#pragma once
// The CRC-32 of zip, gzip and PNG (polynomial 0xEDB88320, reflected), kept
// running over a file read in blocks.
#include <cstddef>
#include <cstdint>

namespace platform {

class Crc32 {
public:
    void Add(const char* data, std::size_t size);
    std::uint32_t Value() const { return ~state_; }

private:
    std::uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace platform
