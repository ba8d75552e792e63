#pragma once
// Reads a rich-text (RTF) document as word processors and our own writer
// produce it: its plain text, one line per paragraph or line break, tabs as
// tab characters, Windows-1252 and Unicode characters as UTF-8; and the
// look of its characters (font, size, bold, italic, underline, colour).
// Document information, pictures and every other destination are left out.
#include <cstdint>
#include <string>
#include <vector>

#include "TextStyle.h"

namespace forms {

struct RtfText {
    std::vector<std::string> Lines;
    LineStyles Styles;  // one entry per line; empty for a file that is not rich text
};

// The lines of a document given as bytes, with their styles.
RtfText RtfStyledLines(const std::string& rtf);
// The same from a file; "Cannot open file %s" when it cannot be opened or
// read, platform::FileTooLarge when it is larger than maxBytes.
RtfText ReadRtfStyledFile(const std::string& path, std::int64_t maxBytes);

// The plain lines of a document given as bytes.
std::vector<std::string> RtfLines(const std::string& rtf);

// The plain lines of a rich-text file; "Cannot open file %s" when it cannot
// be opened or read.
std::vector<std::string> ReadRtfFile(const std::string& path);

}  // namespace forms
