#pragma once
// Reads a rich-text (RTF) document as word processors and our own writer
// produce it, keeping its plain text only: one line per paragraph or line
// break, tabs as tab characters, Windows-1252 and Unicode characters as
// UTF-8. Fonts, colours, styles, document information, pictures and every
// other destination are left out.
#include <string>
#include <vector>

namespace forms {

// The plain lines of a document given as bytes.
std::vector<std::string> RtfLines(const std::string& rtf);

// The plain lines of a rich-text file; "Cannot open file %s" when it cannot
// be opened or read.
std::vector<std::string> ReadRtfFile(const std::string& path);

}  // namespace forms
