/*
 * Cuts a text at its breaks in one pass over its characters; a file is read whole, converted, then
 * cut the same way.
 */
#include "TextLines.h"

#include "Ansi.h"
#include "Errors.h"
#include "File.h"

namespace platform {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            // Takes the LF of a pair together with its CR: "a\r\nb" gives "a" and "b", with no
            // empty line between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const InOutError&) {
        throw CannotOpenFile(path);
    }
    return SplitLines(FromAnsi(bytes));
}

}  // namespace platform
