/*
 * Converts text between UTF-8 and Windows-1252, and counts or cuts UTF-8 by character. Pure ASCII
 * is the same in both, so the conversions test for it first and copy it unchanged. Other text is
 * walked by NextChar, which moves forward by at least one byte even on malformed input, so the
 * loops over it end. Bytes 0x80 to 0x9F go through the table in both directions; those from 0xA0
 * up equal their code points.
 */
#include "Ansi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes map to
// the C1 controls of the same value, as Windows does.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t NextChar(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A stray continuation byte, or a sequence that the end of the string cuts short, is taken as
    // a single byte, so nothing past the end is read.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E2 82 AC
    // starts as 2, becomes 0x82, then 0x20AC, the euro sign.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Eight bytes at a time: every stored name passes through here on a listing.
bool IsAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // The copy allows a load from an unaligned address. Byte order is irrelevant, since the
        // mask tests the top bit of all eight bytes.
        std::memcpy(&word, text.data() + i, 8);
        if (word & kHighBits) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

std::string ToAnsi(const std::string& utf8) {
    if (IsAscii(utf8)) return utf8;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = NextChar(utf8, i);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // The euro sign, 0x20AC, is entry 0 and becomes byte 0x80. A code point missing from the
        // table keeps the question mark.
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == cp) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

std::string FromAnsi(std::string_view ansi) {
    if (IsAscii(ansi)) return std::string(ansi);
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
    }
    return out;
}

std::size_t CharCount(const std::string& utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) NextChar(utf8, i);
    return count;
}

std::string LeftChars(const std::string& utf8, std::size_t count) {
    // Plain text, the usual case, has one byte a character.
    const std::string_view head(utf8.data(), std::min(count, utf8.size()));
    // If the first `count` bytes are all ASCII they are exactly `count` characters, whatever
    // follows them. Otherwise the characters are walked, so that the cut never splits a sequence.
    if (IsAscii(head)) return std::string(head);
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < utf8.size(); ++n) NextChar(utf8, i);
    return utf8.substr(0, i);
}

}  // namespace platform
