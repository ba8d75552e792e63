#include "ReportFile.h"

#include <cstdint>

#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/TextLines.h"

namespace ledger {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

platform::Error InvalidNumericInput() { return platform::Error("Invalid numeric input"); }

}  // namespace

const std::string& ReportFileText::Line(std::size_t i) const {
    static const std::string empty;
    return i < Lines.size() ? Lines[i] : empty;
}

ReportFileText ReadReportFile(const std::string& path, int linesPerRow) {
    return ParseReportFile(platform::ReadWholeFile(path), linesPerRow);
}

ReportFileText ParseReportFile(const std::string& bytes, int linesPerRow) {
    const std::string text = platform::FromAnsi(bytes);
    ReportFileText report;

    // The count: blanks and line ends before it are skipped, the rest of its
    // line is ignored; an empty or blank file counts 0.
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) return report;
    std::size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    try {
        report.Count = platform::StrToInt(text.substr(at, end - at));
    } catch (const platform::ConvertError&) {
        throw InvalidNumericInput();
    }
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;

    report.Lines = platform::SplitLines(text.substr(end));
    if (report.Count < 0 || std::int64_t{report.Count} * linesPerRow > std::int64_t(report.Lines.size()))
        throw InvalidNumericInput();
    return report;
}

void WriteReportFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += platform::ToAnsi(line) + "\r\n";
    platform::ReplaceFile(path, bytes);
}

}  // namespace ledger
