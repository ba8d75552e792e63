#pragma once
// The fixed text field of capacity N: N+1 bytes, a length byte, then the
// characters in Windows-1252. Bytes after the text are not significant.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace store {

struct FieldSpec {
    std::size_t Offset;
    std::size_t Capacity;
    constexpr std::size_t End() const { return Offset + Capacity + 1; }
};

// The value as it can be stored: its first capacity characters.
std::string FitText(const std::string& utf8, std::size_t capacity);
// The value as a field of that capacity gives it back: cut, and with every
// character that has no byte in the code page read back as '?'.
std::string StoredText(const std::string& utf8, std::size_t capacity);

// Writes the value cut to the capacity; unused bytes are zero.
void EncodeText(char* record, FieldSpec field, const std::string& utf8);
// A length byte above the capacity reads as the capacity, so bad bytes never
// read past the field.
std::string DecodeText(const char* record, FieldSpec field);

// The stored characters of a field, where they lie in the record; the length
// byte is held to the capacity as DecodeText holds it.
inline std::string_view StoredBytes(const char* record, FieldSpec field) {
    const char* at = record + field.Offset;
    const std::size_t length = static_cast<unsigned char>(at[0]);
    return {at + 1, length < field.Capacity ? length : field.Capacity};
}
// The bytes a field of that capacity stores for the value.
std::string StoredKey(const std::string& utf8, std::size_t capacity);
// The bytes that read back as exactly this text, or none when no stored
// field can: a character without a byte in the code page. Comparing these
// with stored bytes is comparing the decoded texts.
std::optional<std::string> ExactBytes(const std::string& utf8);

void EncodeInt32(char* record, std::size_t offset, std::int32_t value);
std::int32_t DecodeInt32(const char* record, std::size_t offset);

}  // namespace store
