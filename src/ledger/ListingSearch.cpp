#include "ListingSearch.h"

#include <cstdint>

namespace ledger {

namespace {

// The lower-case code point of an upper-case one that Windows-1252 holds.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
    case 0x160: return 0x161;  // S with caron
    case 0x152: return 0x153;  // OE
    case 0x17D: return 0x17E;  // Z with caron
    case 0x178: return 0xFF;   // Y with diaeresis
    default: return c;
    }
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string FoldCase(const std::string& text) {
    std::string folded;
    folded.reserve(text.size());
    auto byte = [&text](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    for (std::size_t i = 0; i < text.size();) {
        const std::uint8_t lead = byte(i);
        // Two- and three-byte sequences hold every letter that folds; any
        // other byte, or a broken sequence, is kept as it is.
        const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 1;
        bool whole = i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = (byte(i + k) & 0xC0) == 0x80;
        if (length == 1 || !whole) {
            folded += lead < 0x80 ? static_cast<char>(Lower(lead)) : text[i];
            ++i;
            continue;
        }
        const char32_t c = length == 2 ? ((lead & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu)
                                       : ((lead & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
        AppendUtf8(folded, Lower(c));
        i += length;
    }
    return folded;
}

int FindInListing(const std::vector<std::string>& entries, const std::string& typed, int from) {
    const int count = static_cast<int>(entries.size());
    if (typed.empty() || count == 0) return -1;
    const std::string wanted = FoldCase(typed);
    const int start = from >= 0 && from < count ? from : 0;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (FoldCase(entries[static_cast<std::size_t>(i)]).find(wanted) != std::string::npos) return i;
    }
    return -1;
}

}  // namespace ledger
