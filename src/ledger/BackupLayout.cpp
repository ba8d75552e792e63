/*
 * Builds and checks the texts and names a backup archive is made of, without opening a file or
 * keeping state between calls. MarkerText and ParseMarker are a pair, as are ArchiveName and
 * IsArchiveName, so a change of format has to be made on both sides. JudgeName compares against
 * literal paths that repeat the names in WorkingFiles, and these too have to change together.
 */
#include "BackupLayout.h"

#include <cinttypes>
#include <cstdio>

#include "store/InvoiceRecord.h"
#include "store/OptionsRecord.h"
#include "store/ProductRecord.h"

namespace ledger::backup {

namespace {

constexpr const char* kMarkerTitle = "Quorvane backup 1";

bool AllDigits(const std::string& text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The number after the label, or nullopt. The limit of 18 digits keeps std::stoll from
// overflowing, since a 64-bit integer holds any number of that length. A sign, a space or a
// missing number is refused.
std::optional<std::int64_t> Count(const std::string& line, const std::string& label) {
    if (line.compare(0, label.size(), label) != 0) return std::nullopt;
    const std::size_t digits = line.size() - label.size();
    if (digits == 0 || digits > 18 || !AllDigits(line, label.size(), digits)) return std::nullopt;
    return std::stoll(line.substr(label.size()));
}

// "2026-12-21 10:30"
bool IsTakenText(const std::string& text) {
    // Only the shape is checked, not the calendar: "2026-99-99 99:99" passes.
    return text.size() == 16 && AllDigits(text, 0, 4) && text[4] == '-' && AllDigits(text, 5, 2) && text[7] == '-' &&
           AllDigits(text, 8, 2) && text[10] == ' ' && AllDigits(text, 11, 2) && text[13] == ':' &&
           AllDigits(text, 14, 2);
}

// Not empty, not absolute, and no part of it empty, "." or "..".
bool StaysBelow(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    std::size_t start = 0;
    while (true) {
        // Each pass cuts out the part up to the next slash. "a//b" and "a/" both yield an empty
        // part and are refused.
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

}  // namespace

std::vector<WorkingFile> WorkingFiles(const store::DataFiles& files) {
    return {
        {"Inventory/Inventory.dat", files.InventoryDat, files.InventoryTmp, store::ProductRecord::Size, true},
        {"Invoices/Invoice.dat", files.InvoiceDat, files.InvoiceTmp, store::InvoiceRecord::Size, true},
        {"Options.dat", files.OptionsDat, files.DataFolder + "/Options.tmp", store::OptionsRecord::Size, false},
    };
}

bool WholeRecords(const WorkingFile& file, std::int64_t size) {
    // With ExactRecords an empty file passes, as 0 is a multiple of any record size; without it at
    // least one full record must be there.
    return file.ExactRecords ? size % file.RecordSize == 0 : size >= file.RecordSize;
}

std::string MarkerText(const Marker& marker) {
    return std::string(kMarkerTitle) + "\nTaken " + marker.Taken + "\nProducts " + std::to_string(marker.Products) +
           "\nInvoices " + std::to_string(marker.Invoices) + "\n";
}

std::optional<Marker> ParseMarker(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only lines closed by a line feed are collected, and start ends up just past the last one.
    // Any unfinished text after it leaves start short of text.size(), which the next check
    // refuses.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start != text.size() || lines.size() != 4 || lines[0] != kMarkerTitle) return std::nullopt;
    Marker marker;
    // The label is compared first because substr(6) would throw on a line shorter than six
    // characters.
    if (lines[1].compare(0, 6, "Taken ") != 0 || !IsTakenText(lines[1].substr(6))) return std::nullopt;
    marker.Taken = lines[1].substr(6);
    const auto products = Count(lines[2], "Products ");
    const auto invoices = Count(lines[3], "Invoices ");
    if (!products || !invoices) return std::nullopt;
    marker.Products = *products;
    marker.Invoices = *invoices;
    return marker;
}

std::string TakenText(const platform::Moment& taken) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", taken.Day.Year, taken.Day.Month, taken.Day.Day,
                  taken.Hour, taken.Minute);
    return text;
}

// A file with CRC 0x1a2b and 512 bytes reads "00001a2b 512 Options.dat". The longest head is 30
// characters, so it fits the buffer whole.
std::string ListLine(const std::string& name, bool folder, std::uint32_t crc, std::int64_t size) {
    if (folder) return "folder " + name + "\n";
    char head[40];
    std::snprintf(head, sizeof head, "%08" PRIx32 " %" PRId64 " ", crc, size);
    return head + name + "\n";
}

NameVerdict JudgeName(const std::string& name, bool folder) {
    // The folder flag and the closing slash must agree. An empty name given as a file gets past
    // this test and is then judged Outside by StaysBelow.
    if (folder != (!name.empty() && name.back() == '/')) return NameVerdict::Foreign;
    const std::string path = folder ? name.substr(0, name.size() - 1) : name;
    if (!StaysBelow(path)) return NameVerdict::Outside;
    // Anything below the export folder is accepted, which holds only because StaysBelow ran first:
    // "Xport/../x" starts the same way but has already been judged Outside.
    if (path.compare(0, 6, "Xport/") == 0) return NameVerdict::Own;
    if (folder)
        return path == "Inventory" || path == "Invoices" || path == kExport ? NameVerdict::Own : NameVerdict::Foreign;
    for (const char* working : {"Inventory/Inventory.dat", "Invoices/Invoice.dat", "Options.dat"})
        if (path == working) return NameVerdict::Own;
    return NameVerdict::Foreign;
}

std::string ArchiveName(const platform::Moment& taken) {
    char name[48];
    std::snprintf(name, sizeof name, "Quorvane-%04d-%02d-%02d-%02d%02d.tar", taken.Day.Year, taken.Day.Month,
                  taken.Day.Day, taken.Hour, taken.Minute);
    return name;
}

bool IsArchiveName(const std::string& fileName) {
    // "Quorvane-" 4-2-2-4 ".tar", or the hidden temporary file of one.
    const bool hidden = !fileName.empty() && fileName[0] == '.';
    const std::string name = hidden ? fileName.substr(1) : fileName;
    // The 28 characters are 9 for the prefix, 4+1+2+1+2 for the date, 1+4 for the dash and time,
    // and 4 for ".tar". The size is tested first so that the later positions exist.
    const bool shape = name.size() >= 28 && name.compare(0, 9, "Quorvane-") == 0 && AllDigits(name, 9, 4) &&
                       name[13] == '-' && AllDigits(name, 14, 2) && name[16] == '-' && AllDigits(name, 17, 2) &&
                       name[19] == '-' && AllDigits(name, 20, 4) && name.compare(24, 4, ".tar") == 0;
    if (!shape) return false;
    // A hidden name needs ".new" right after the 28 characters, and whatever follows that is
    // accepted. A visible name must end at exactly 28.
    return hidden ? name.compare(28, 4, ".new") == 0 : name.size() == 28;
}

}  // namespace ledger::backup
