#include "ListingSearch.h"

#include "platform/Ansi.h"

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

}  // namespace

std::string FoldCase(const std::string& text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = platform::NextChar(text, i);
        // A byte of no whole character is kept as it is.
        if (i == at + 1 && static_cast<unsigned char>(text[at]) >= 0x80)
            folded += text[at];
        else
            platform::AppendUtf8(folded, Lower(c));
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
