#include "RtfWriter.h"

#include <optional>

#include "platform/Ansi.h"
#include "platform/Errors.h"
#include "platform/File.h"

namespace forms {

namespace {

// Text as RTF: the three characters with a meaning of their own escaped, and
// every byte outside printable ASCII written as its Windows-1252 code.
std::string Escaped(const std::string& utf8) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (char c : platform::ToAnsi(utf8)) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (byte < 0x20 || byte > 0x7E) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// RTF sizes are half-points; a pixel is 3/4 of a point on a 96 dpi screen.
int HalfPoints(int pixels) { return (pixels * 144 + 48) / 96; }

}  // namespace

std::string RtfDocument(const std::vector<std::string>& lines, const Font& font) {
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 " + Escaped(font.Name) + ";}}\r\n";
    // Side margins of three quarters of an inch leave room for 80 characters
    // of the 10-point fixed pitch on both Letter and A4 paper.
    rtf += "\\margl1080\\margr1080\\viewkind4\\uc1\\pard\\plain\\f0";
    if (font.Bold) rtf += "\\b";
    rtf += "\\fs" + std::to_string(HalfPoints(font.Height)) + " ";
    for (const std::string& line : lines) rtf += Escaped(line) + "\\par\r\n";
    rtf += "}\r\n";
    return rtf;
}

void WriteRtfFile(const std::string& path, const std::vector<std::string>& lines, const Font& font) {
    std::string rtf = RtfDocument(lines, font);
    std::optional<platform::File> file;
    try {
        file.emplace(path, platform::OpenMode::Create);
    } catch (const platform::InOutError&) {
        throw platform::CannotCreateFile(path);
    }
    file->Write(rtf);
    file->Close();
}

}  // namespace forms
