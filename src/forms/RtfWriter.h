#pragma once
// Writes lines of plain text in one font as a rich-text (RTF) document that
// word processors open: a font table, the font's size and weight, one
// paragraph per line, and the text in Windows-1252.
#include <string>
#include <vector>

#include "RichEdit.h"

namespace forms {

// The whole document as bytes.
std::string RtfDocument(const std::vector<std::string>& lines, const Font& font);

// Writes the document to the file, replacing one of that name. A file that
// cannot be created fails with "Cannot create file %s".
void WriteRtfFile(const std::string& path, const std::vector<std::string>& lines, const Font& font);

}  // namespace forms
