#pragma once
// Text files read whole as lines: CR LF, a lone CR or a lone LF ends a line;
// a break at the very end adds no empty line; nothing is trimmed.
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> SplitLines(const std::string& text);
// The lines of a file, converted from Windows-1252; "Cannot open file %s" when
// it cannot be opened.
std::vector<std::string> ReadTextLines(const std::string& path);

}  // namespace platform
