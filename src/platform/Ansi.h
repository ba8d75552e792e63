#pragma once
// Windows-1252, the code page of every byte the system stores. Controls hold
// UTF-8; the conversion happens at the file boundary only.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Windows-1252; a character with no Windows-1252 byte becomes '?'.
std::string ToAnsi(const std::string& utf8);
std::string FromAnsi(std::string_view ansi);

// Plain ASCII: the same bytes in both encodings.
bool IsAscii(std::string_view text);

// Decodes the UTF-8 character at i and moves i past it; a malformed byte
// reads as its own value and moves i by one.
char32_t NextChar(const std::string& utf8, std::size_t& i);

// Appends one character, given by its code point, in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Lengths and cuts count characters, not bytes.
std::size_t CharCount(const std::string& utf8);
std::string LeftChars(const std::string& utf8, std::size_t count);

}  // namespace platform
