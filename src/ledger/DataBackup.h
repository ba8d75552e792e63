#pragma once
// One-step backup and restore of a whole data folder: Inventory.dat,
// Invoice.dat, Options.dat and the export folder in one tar archive that
// opens with a marker of its own and closes with the size and CRC-32 of
// every file it holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "store/DataFiles.h"

namespace platform {
class TarReader;
}
namespace ledger::backup {
struct Marker;
}

namespace ledger {

struct BackupSummary {
    std::string Taken;  // "2026-12-21 10:30"
    std::int64_t Products = 0, Invoices = 0;
    int LeftOut = 0;  // links and special files of the export folder, which a backup never follows
};

// The archive's name for a backup taken at that moment, "Quorvane-2026-12-21-1030.tar".
std::string BackupName(const platform::Moment& taken);

// Writes every file of the data folder into the archive, reading each once,
// one after another with nothing run in between: the files it holds are the
// files as they were together. A working file that is not whole records is
// refused before anything is written. The archive is written to a temporary
// file beside it, which takes its place once it is whole and on the disk.
// Earlier backups in the export folder are left out, so backups do not nest.
BackupSummary BackUpDataFolder(const store::DataFiles& files, const std::string& archive, const platform::Moment& taken,
                               forms::Gauge& gauge);

// An archive read to its end and checked before anything is restored from
// it. Construction refuses, with the reason, an archive that is not a
// Quorvane backup, is damaged (a header, a size or a CRC-32 that does not
// agree), holds a path outside the data folder, a link or special file, or
// a record file that is not whole records, or would be restored through a
// link or onto something that is not a file or folder.
class BackupArchive {
public:
    BackupArchive(const std::string& path, const store::DataFiles& files);
    const BackupSummary& Summary() const { return summary_; }

    // Replaces each file of the data folder that the archive holds, each
    // through a temporary file, checking its CRC-32 again before it takes
    // the file's place; a working file the archive does not hold is removed.
    // Files of the export folder that the archive does not hold stay. A
    // failure part way says how many files were restored before it.
    void Restore(forms::Gauge& gauge);

    struct Item {
        std::string Name;  // as the archive names it
        bool Folder = false;
        std::int64_t Size = 0;
        std::uint32_t Crc = 0;
    };

private:
    void ReadItems();
    backup::Marker ReadMarker(platform::TarReader& reader) const;
    void ReadEntries(platform::TarReader& reader);
    void CheckItems(const backup::Marker& marker);
    const Item* Held(const std::string& name) const;
    void CheckDestinations() const;
    std::string DestinationOf(const Item& item) const;
    void ReplaceFiles(forms::Gauge& gauge, int& restored);
    void MakeFolders(const std::string& name) const;
    void RestoreFile(platform::TarReader& reader, const Item& item, forms::Gauge& gauge);
    platform::Error Refusal(const std::string& why) const;
    platform::Error Damaged() const;

    std::string path_;
    store::DataFiles files_;
    std::optional<platform::File> file_;
    std::vector<Item> items_;
    BackupSummary summary_;
};

}  // namespace ledger
