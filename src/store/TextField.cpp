/*
 * Turns UTF-8 values and integers into a record's fixed bytes and back. Text is cut first and
 * converted second, and EncodeText writes what StoredKey returns, so keys match stored bytes.
 */
#include "TextField.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Ansi.h"

namespace store {

std::string FitText(const std::string& utf8, std::size_t capacity) { return platform::LeftChars(utf8, capacity); }

std::string StoredKey(const std::string& utf8, std::size_t capacity) {
    return platform::ToAnsi(FitText(utf8, capacity));
}

std::string StoredText(const std::string& utf8, std::size_t capacity) {
    std::string fitted = FitText(utf8, capacity);
    if (platform::IsAscii(fitted)) return fitted;
    return platform::FromAnsi(platform::ToAnsi(fitted));
}

void EncodeText(char* record, FieldSpec field, const std::string& utf8) {
    // One byte per character in the code page, so the cut text fits Capacity bytes.
    const std::string bytes = StoredKey(utf8, field.Capacity);
    char* at = record + field.Offset;
    std::memset(at, 0, field.Capacity + 1);
    // A single length byte, so Capacity must not exceed 255.
    at[0] = static_cast<char>(bytes.size());
    std::memcpy(at + 1, bytes.data(), bytes.size());
}

std::string DecodeText(const char* record, FieldSpec field) {
    return platform::FromAnsi(std::string(StoredBytes(record, field)));
}

std::optional<std::string> ExactBytes(const std::string& utf8) {
    if (platform::IsAscii(utf8)) return utf8;
    std::string bytes = platform::ToAnsi(utf8);
    // A '?' put in for a character makes the round trip differ.
    if (platform::FromAnsi(bytes) != utf8) return std::nullopt;
    return bytes;
}

void EncodeInt32(char* record, std::size_t offset, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first on any host: 258 is stored as 02 01 00 00.
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::int32_t DecodeInt32(const char* record, std::size_t offset) {
    std::uint32_t bits = 0;
    // Bytes count as 0 to 255: FE FF FF FF gives -2.
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{static_cast<unsigned char>(record[offset + i])} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

}  // namespace store
