#pragma once
// What a backup archive holds and how its own two entries read: the marker
// that opens it, naming when it was taken and what it holds, and the list
// that closes it, with the size and CRC-32 of every file before it. Writing
// and restoring share these rules.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "store/DataFiles.h"

namespace ledger::backup {

constexpr const char* kMarker = "Quorvane-backup.txt";
constexpr const char* kList = "Quorvane-backup.crc";
constexpr const char* kExport = "Xport";
constexpr std::size_t kBlock = 64 * 1024;  // files are copied in blocks of this size
constexpr std::int64_t kLargestMarker = 4096;

// A working file of the data folder as the archive names it, with its
// temporary file and its records.
struct WorkingFile {
    const char* Name;  // e.g. "Invoices/Invoice.dat"
    std::string Path, Temp;
    std::int64_t RecordSize;
    bool ExactRecords;  // false: one record, and what follows it is never read
};
std::vector<WorkingFile> WorkingFiles(const store::DataFiles& files);
// The folders the archive holds besides those of the export folder.
inline const char* const kRecordFolders[] = {"Inventory/", "Invoices/"};

// True when a file of `size` bytes is whole records of that working file.
bool WholeRecords(const WorkingFile& file, std::int64_t size);

struct Marker {
    std::string Taken;  // "2026-12-21 10:30"
    std::int64_t Products = 0, Invoices = 0;
};
std::string MarkerText(const Marker& marker);
// nullopt when the text is not a marker this program writes.
std::optional<Marker> ParseMarker(const std::string& text);
std::string TakenText(const platform::Moment& taken);

// One line of the closing list: a file with its CRC-32 and size, or a folder.
std::string ListLine(const std::string& name, bool folder, std::uint32_t crc, std::int64_t size);

// Whether a name of the archive is one a backup holds (folders end in "/").
enum class NameVerdict { Own, Outside, Foreign };
NameVerdict JudgeName(const std::string& name, bool folder);

// "Quorvane-2026-12-21-1030.tar", and whether a file's name is one of those
// or the temporary file of one being written.
std::string ArchiveName(const platform::Moment& taken);
bool IsArchiveName(const std::string& fileName);

}  // namespace ledger::backup
