// Writing a backup: the files of the data folder read one after another
// into one tar archive, between its marker and its list of CRC-32s.
#include <algorithm>
#include <climits>
#include <ctime>

#include "BackupLayout.h"
#include "DataBackup.h"
#include "platform/Crc32.h"
#include "platform/FileReplacement.h"
#include "platform/FolderTree.h"
#include "platform/RollbackJournal.h"
#include "platform/Tar.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace ledger {

namespace {

using namespace backup;

// One entry to be archived, with the size noted while the list was gathered. The gauge total, the
// tar header and the line in the list all use that size, not a later one.
struct Source {
    std::string Name;  // in the archive; a folder's ends in "/"
    std::string Path;
    platform::PathInfo Info;
};

// Turns a local calendar time into seconds since the epoch. tm counts years from 1900 and months
// from 0, so March 2024 becomes 124 and 2.
std::int64_t SecondsOf(const platform::Moment& taken) {
    std::tm local{};
    local.tm_year = taken.Day.Year - 1900;
    local.tm_mon = taken.Day.Month - 1;
    local.tm_mday = taken.Day.Day;
    local.tm_hour = taken.Hour;
    local.tm_min = taken.Minute;
    // A negative value lets mktime work out whether daylight saving applies; 0 would put summer
    // times an hour off where clocks change.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

platform::Error NotWholeRecords(const std::string& name) {
    return platform::Error("Cannot back up the data: \"" + name + "\" is not whole records.");
}

// The record folders with their databases, then the settings. A working
// file is read as the desk reads it, through a link too.
void AddWorkingFiles(const store::DataFiles& files, std::vector<Source>& sources) {
    const auto working = WorkingFiles(files);
    for (std::size_t k = 0; k < working.size(); ++k) {
        // The first working files pair by index with kRecordFolders, so the order of both lists
        // matters. Each folder goes in ahead of its database, even when the database is missing.
        if (k < std::size(kRecordFolders)) {
            const std::string folder = files.DataFolder + "/" + std::string(kRecordFolders[k]);
            sources.push_back(
                {kRecordFolders[k], folder, {platform::PathKind::Folder, 0, platform::LookAt(folder).Modified}});
        }
        // A change of it that failed and could not be undone is rolled back first.
        platform::SettleLeftChange(working[k].Path);
        // Looked at only after the settling above, which may change the file.
        const platform::PathInfo info = platform::LookAt(working[k].Path);
        if (info.Kind == platform::PathKind::Missing) continue;
        platform::File opened(working[k].Path, platform::OpenMode::Read);
        const std::int64_t size = opened.Size();
        // Thrown while the sources are still being gathered, before the archive's writer exists.
        if (!WholeRecords(working[k], size)) throw NotWholeRecords(working[k].Name);
        sources.push_back({working[k].Name, working[k].Path, {platform::PathKind::File, size, info.Modified}});
    }
}

// The export folder as it lies, links and special files left out and
// counted, and earlier backups left out.
void AddExportFolder(const store::DataFiles& files, std::vector<Source>& sources, int& leftOut) {
    const platform::PathInfo exportInfo = platform::LookAt(files.ExportFolder);
    // A missing export folder is simply skipped, while anything else in its place, such as a link,
    // counts as one item left out.
    if (exportInfo.Kind != platform::PathKind::Folder) {
        if (exportInfo.Kind != platform::PathKind::Missing) ++leftOut;
        return;
    }
    sources.push_back({std::string(kExport) + "/", files.ExportFolder, exportInfo});
    for (const platform::TreeEntry& entry : platform::ListTree(files.ExportFolder)) {
        const std::string name = std::string(kExport) + "/" + entry.Name;
        const std::string path = files.ExportFolder + "/" + entry.Name;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept; "a/b" gives "b".
        const std::string base = entry.Name.substr(entry.Name.find_last_of('/') + 1);
        switch (entry.Info.Kind) {
        case platform::PathKind::Folder: sources.push_back({name + "/", path, entry.Info}); break;
        case platform::PathKind::File:
            // Earlier backups are known by name alone and are not counted in leftOut. Taking them
            // in would make each backup carry the ones before it.
            if (!IsArchiveName(base)) sources.push_back({name, path, entry.Info});
            break;
        default: ++leftOut;
        }
    }
}

// Writes the archive in a fixed order: the marker through Text, each source through Add, then
// Finish once. Add collects a line per entry in list_, which can only be written last because a
// file's CRC is known only after its data has been read.
class ArchiveWriter {
public:
    ArchiveWriter(const std::string& archive, forms::Gauge& gauge, std::int64_t totalBytes)
        : out_(archive), tar_(out_), gauge_(gauge) {
        // The gauge counts blocks rather than bytes, and the maximum is capped because it takes an
        // int.
        const std::int64_t blocks = totalBytes / static_cast<std::int64_t>(kBlock);
        gauge_.SetMaxValue(blocks > INT_MAX ? INT_MAX : static_cast<int>(blocks));
    }

    // Stores a text made in memory. It adds no line to list_, so the marker and the list are not
    // listed themselves.
    void Text(const std::string& name, const std::string& text, std::int64_t modified) {
        tar_.BeginFile(name, static_cast<std::int64_t>(text.size()), modified);
        tar_.WriteData(text.data(), text.size());
        tar_.EndFile();
    }

    void Add(const Source& source) {
        const bool folder = source.Info.Kind == platform::PathKind::Folder;
        // Checked before any part of this entry is written.
        if (!platform::TarWriter::Fits(source.Name))
            throw platform::Error("Cannot back up \"" + source.Name + "\": its name is too long for the archive.");
        if (folder) {
            tar_.AddFolder(source.Name, source.Info.Modified);
            list_ += ListLine(source.Name, true, 0, 0);
            return;
        }
        // Exactly the size looked at: a file that shrank since fails,
        // one that grew gives what it held then.
        platform::File in(source.Path, platform::OpenMode::Read);
        tar_.BeginFile(source.Name, source.Info.Size, source.Info.Modified);
        platform::Crc32 crc;
        std::vector<char> block(kBlock);
        for (std::int64_t left = source.Info.Size; left > 0;) {
            // The last block may be short: a file of kBlock + 10 bytes is read as kBlock bytes,
            // then 10. The CRC covers exactly the bytes written.
            const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(left, kBlock));
            in.ReadExact(block.data(), want);
            crc.Add(block.data(), want);
            tar_.WriteData(block.data(), want);
            left -= static_cast<std::int64_t>(want);
            gauge_.AddProgress(1);
        }
        in.Close();
        tar_.EndFile();
        list_ += ListLine(source.Name, false, crc.Value(), source.Info.Size);
    }

    void Finish(std::int64_t modified) {
        Text(kList, list_, modified);
        tar_.Finish();
        // Committing comes last, so an exception in any earlier step leaves the replacement
        // uncommitted.
        out_.Commit();
    }

private:
    // Must stay declared before tar_, which is constructed on it; members are initialized in order
    // of declaration.
    platform::FileReplacement out_;
    platform::TarWriter tar_;
    forms::Gauge& gauge_;
    std::string list_;
};

}  // namespace

std::string BackupName(const platform::Moment& taken) { return ArchiveName(taken); }

// Gathers all sources before writing anything, because the marker goes first in the archive and
// already states the product and invoice counts.
BackupSummary BackUpDataFolder(const store::DataFiles& files, const std::string& archive, const platform::Moment& taken,
                               forms::Gauge& gauge) {
    BackupSummary summary;
    summary.Taken = TakenText(taken);
    std::vector<Source> sources;
    AddWorkingFiles(files, sources);
    AddExportFolder(files, sources, summary.LeftOut);
    std::int64_t totalBytes = 0;
    for (const Source& source : sources) {
        totalBytes += source.Info.Size;
        // The counts come from the file's size divided by the record size, so no record has to be
        // read.
        if (source.Name == "Inventory/Inventory.dat") summary.Products = source.Info.Size / store::ProductRecord::Size;
        if (source.Name == "Invoices/Invoice.dat") summary.Invoices = source.Info.Size / store::InvoiceRecord::Size;
    }

    // The marker and the list carry the time of the backup; the sources keep their own
    // modification times.
    const std::int64_t modified = SecondsOf(taken);
    ArchiveWriter writer(archive, gauge, totalBytes);
    writer.Text(kMarker, MarkerText({summary.Taken, summary.Products, summary.Invoices}), modified);
    for (const Source& source : sources) writer.Add(source);
    writer.Finish(modified);
    return summary;
}

}  // namespace ledger
