#pragma once
// The report files: text lines in Windows-1252, each ended by CR LF. The first
// whole number of the file is the count of rows; every further line is the
// text of one cell.
#include <string>
#include <vector>

namespace ledger {

struct ReportFileText {
    int Count = 0;
    std::vector<std::string> Lines;  // the lines after the count's line

    // Line i (0-based) after the count; a line missing at the end reads empty.
    const std::string& Line(std::size_t i) const;
};

// Reads the count and the lines after it. A count that is not a whole number,
// is negative, or names more rows than the file holds lines for (linesPerRow
// each) fails with "Invalid numeric input", so a damaged file never builds a
// huge grid.
ReportFileText ReadReportFile(const std::string& path, int linesPerRow);
// The same from the file's bytes.
ReportFileText ParseReportFile(const std::string& bytes, int linesPerRow);

// Writes the lines, each ended by CR LF, in place of the file: an existing
// report is replaced only once the new one is whole on the disk.
void WriteReportFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace ledger
