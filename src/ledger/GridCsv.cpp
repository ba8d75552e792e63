/*
 * Turns a grid into CSV text, cell by cell through CsvField, row by row through CsvRecord. The
 * text is built whole in memory before WriteGridCsv hands it over to replace the file.
 */
#include "GridCsv.h"

#include "platform/FileReplacement.h"

namespace ledger {

namespace {

// An optional sign, digits and at most one point: "-12.50" and ".5" pass, while "-", "1e5" and
// "1,000" do not.
bool IsPlainNumber(const std::string& text) {
    std::size_t at = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    bool digits = false, point = false;
    for (; at < text.size(); ++at) {
        if (text[at] >= '0' && text[at] <= '9') {
            digits = true;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool RunsAsFormula(const std::string& text) {
    if (text.empty()) return false;
    switch (text[0]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r': return !IsPlainNumber(text);
    default: return false;
    }
}

std::string CsvField(const std::string& cell) {
    // The apostrophe goes on before the quoting so that it lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    const std::string text = RunsAsFormula(cell) ? "'" + cell : cell;
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        record += CsvField(fields[i]);
    }
    return record + "\r\n";
}

std::string GridCsv(const forms::StringGrid& grid, int rows) {
    std::string text;
    std::vector<std::string> fields(static_cast<std::size_t>(grid.ColCount()));
    // Row 0 is the heading, so the bound is inclusive: rows = 3 gives four records. Every field is
    // overwritten on each pass, which lets the vector be reused.
    for (int row = 0; row <= rows; ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) fields[static_cast<std::size_t>(col)] = grid.Cell(col, row);
        text += CsvRecord(fields);
    }
    return text;
}

void WriteGridCsv(const std::string& path, const forms::StringGrid& grid, int rows) {
    platform::ReplaceFile(path, GridCsv(grid, rows));
}

}  // namespace ledger
