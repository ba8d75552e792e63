// Restoring a backup: the archive read and checked to its end, then each
// file put in its place through a temporary file.
#include <algorithm>
#include <climits>
#include <set>

#include "BackupLayout.h"
#include "DataBackup.h"
#include "platform/Crc32.h"
#include "platform/FileReplacement.h"
#include "platform/FileSystem.h"
#include "platform/FolderTree.h"
#include "platform/LastingFolders.h"
#include "platform/RollbackJournal.h"
#include "platform/Tar.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace ledger {

namespace {

using namespace backup;

std::string ReadAll(platform::TarReader& reader, std::int64_t size) {
    std::string text(static_cast<std::size_t>(size), '\0');
    if (reader.Read(text.data(), text.size()) != text.size()) throw platform::TarDamaged();
    return text;
}

// Whether the entry's data is the text, read in blocks.
bool SameText(platform::TarReader& reader, const std::string& text) {
    std::vector<char> block(kBlock);
    std::size_t at = 0;
    while (const std::size_t n = reader.Read(block.data(), block.size())) {
        if (text.compare(at, n, block.data(), n) != 0) return false;
        at += n;
    }
    return at == text.size();
}

std::string WithoutSlash(const std::string& name) {
    return !name.empty() && name.back() == '/' ? name.substr(0, name.size() - 1) : name;
}

// The parts of a "/"-separated name, one after another.
std::vector<std::string> Parts(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = name.find('/', start)) != std::string::npos; start = end + 1)
        parts.push_back(name.substr(start, end - start));
    parts.push_back(name.substr(start));
    return parts;
}

}  // namespace

BackupArchive::BackupArchive(const std::string& path, const store::DataFiles& files) : path_(path), files_(files) {
    file_.emplace(path, platform::OpenMode::Read);
    ReadItems();
    CheckDestinations();
}

platform::Error BackupArchive::Refusal(const std::string& why) const {
    return platform::Error("Cannot restore \"" + path_ + "\": " + why);
}

void BackupArchive::ReadItems() {
    platform::TarReader reader(*file_);
    const Marker marker = ReadMarker(reader);
    try {
        ReadEntries(reader);
    } catch (const platform::TarDamaged&) {
        throw Damaged();
    }
    CheckItems(marker);
}

// The first entry is the marker, or this is no backup of ours.
Marker BackupArchive::ReadMarker(platform::TarReader& reader) const {
    std::optional<Marker> marker;
    try {
        const auto first = reader.Next();
        if (first && first->Name == kMarker && first->Type == platform::tar::kFile && first->Size <= kLargestMarker)
            marker = ParseMarker(ReadAll(reader, first->Size));
    } catch (const platform::TarDamaged&) {
    }
    if (!marker) throw Refusal("it is not a Quorvane backup.");
    return *marker;
}

// Every entry up to the list that closes the archive, each name judged and
// each file's CRC-32 taken; the list must name them all as they are.
void BackupArchive::ReadEntries(platform::TarReader& reader) {
    std::string list;
    std::set<std::string> seen;
    std::vector<char> block(kBlock);
    while (true) {
        const auto entry = reader.Next();
        if (!entry) throw Damaged();  // it ends without its list
        if (entry->Name == kList && entry->Type == platform::tar::kFile) {
            if (entry->Size != static_cast<std::int64_t>(list.size()) || !SameText(reader, list) || reader.Next())
                throw Damaged();
            return;
        }
        const bool folder = entry->Type == platform::tar::kFolder;
        if (!folder && entry->Type != platform::tar::kFile)
            throw Refusal("it holds \"" + entry->Name + "\", which is a link or a special file.");
        switch (JudgeName(entry->Name, folder)) {
        case NameVerdict::Outside: throw Refusal("it holds \"" + entry->Name + "\", a path outside the data folder.");
        case NameVerdict::Foreign:
            throw Refusal("it holds \"" + entry->Name + "\", which is no file of a Quorvane data folder.");
        case NameVerdict::Own: break;
        }
        if ((folder && entry->Size != 0) || !seen.insert(WithoutSlash(entry->Name)).second) throw Damaged();
        Item item{entry->Name, folder, entry->Size, 0};
        if (!folder) {
            platform::Crc32 crc;
            while (const std::size_t n = reader.Read(block.data(), block.size())) crc.Add(block.data(), n);
            item.Crc = crc.Value();
        }
        list += ListLine(item.Name, folder, item.Crc, item.Size);
        items_.push_back(item);
    }
}

// No file stands where another entry needs a folder, the databases are
// whole records, and they hold what the marker says.
void BackupArchive::CheckItems(const Marker& marker) {
    std::set<std::string> files;
    for (const Item& item : items_)
        if (!item.Folder) files.insert(item.Name);
    for (const Item& item : items_) {
        const std::string name = WithoutSlash(item.Name);
        for (std::size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1))
            if (files.count(name.substr(0, at))) throw Damaged();
    }
    std::int64_t records[2] = {0, 0};
    const auto working = WorkingFiles(files_);
    for (std::size_t k = 0; k < working.size(); ++k) {
        const Item* item = Held(working[k].Name);
        if (!item) continue;
        if (!WholeRecords(working[k], item->Size))
            throw Refusal("\"" + std::string(working[k].Name) + "\" in it is not whole records.");
        if (k < 2) records[k] = item->Size / working[k].RecordSize;
    }
    if (records[0] != marker.Products || records[1] != marker.Invoices) throw Damaged();
    summary_ = {marker.Taken, records[0], records[1], 0};
}

const BackupArchive::Item* BackupArchive::Held(const std::string& name) const {
    const auto item = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.Name == name; });
    return item == items_.end() ? nullptr : &*item;
}

platform::Error BackupArchive::Damaged() const { return Refusal("the archive is damaged."); }

// Every name is looked at part by part below the data folder: a link is
// never followed, and nothing but a folder stands where one is needed.
void BackupArchive::CheckDestinations() const {
    auto check = [this](const std::string& name, bool folder) {
        const std::vector<std::string> parts = Parts(name);
        std::string relative;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            relative += (k ? "/" : "") + parts[k];
            const platform::PathInfo info = platform::LookAt(files_.DataFolder + "/" + relative);
            if (info.Kind == platform::PathKind::Missing) return;
            if (info.Kind == platform::PathKind::Link)
                throw Refusal("\"" + relative + "\" in the data folder is a link, and a restore never follows one.");
            const bool wantFolder = folder || k + 1 < parts.size();
            if (info.Kind != (wantFolder ? platform::PathKind::Folder : platform::PathKind::File))
                throw Refusal("\"" + relative + "\" in the data folder is not a " +
                              (wantFolder ? "folder." : "plain file."));
        }
    };
    for (const Item& item : items_) check(WithoutSlash(item.Name), item.Folder);
    for (const WorkingFile& working : WorkingFiles(files_)) check(working.Name, false);
}

std::string BackupArchive::DestinationOf(const Item& item) const {
    return files_.DataFolder + "/" + WithoutSlash(item.Name);
}

void BackupArchive::Restore(forms::Gauge& gauge) {
    CheckDestinations();
    // A working file's change that failed and could not be undone is rolled
    // back before the file is replaced, and a cleared journal made lasting,
    // so that no journal outlives its file.
    for (const WorkingFile& working : WorkingFiles(files_)) platform::SettleBeforeReplacing(working.Path);
    std::int64_t totalBytes = 0;
    int fileCount = 0;
    for (const Item& item : items_) {
        totalBytes += item.Size;
        fileCount += item.Folder ? 0 : 1;
    }
    const std::int64_t blocks = totalBytes / static_cast<std::int64_t>(kBlock);
    gauge.SetMaxValue(blocks > INT_MAX ? INT_MAX : static_cast<int>(blocks));

    int restored = 0;
    try {
        ReplaceFiles(gauge, restored);
        for (const WorkingFile& working : WorkingFiles(files_))
            if (!Held(working.Name) && !platform::RemoveLasting(working.Path) && platform::Files().Exists(working.Path))
                throw platform::InOutError(platform::kAccessDenied);
    } catch (const std::exception& error) {
        // What is in place is said along with what stopped the rest.
        if (restored == 0) throw;
        throw platform::Error(std::string(error.what()) + "\n" + std::to_string(restored) + " of the " +
                              std::to_string(fileCount) +
                              " files of the backup were restored before this; the others are as they were.");
    }
}

// The archive read again from its start, each entry put in its place.
void BackupArchive::ReplaceFiles(forms::Gauge& gauge, int& restored) {
    try {
        file_->Seek(0);
        platform::TarReader reader(*file_);
        reader.Next();  // the marker
        for (const Item& item : items_) {
            const auto entry = reader.Next();
            if (!entry || entry->Name != item.Name || entry->Size != item.Size) throw Damaged();
            if (item.Folder) {
                MakeFolders(WithoutSlash(item.Name));
            } else {
                RestoreFile(reader, item, gauge);
                ++restored;
            }
        }
    } catch (const platform::TarDamaged&) {
        throw Damaged();
    }
}

void BackupArchive::MakeFolders(const std::string& name) const {
    std::string path = files_.DataFolder;
    for (const std::string& part : Parts(name)) {
        path += "/" + part;
        if (platform::LookAt(path).Kind == platform::PathKind::Missing) platform::MakeFolderLasting(path);
        if (platform::LookAt(path).Kind != platform::PathKind::Folder) throw platform::CannotCreateFile(path);
    }
}

void BackupArchive::RestoreFile(platform::TarReader& reader, const Item& item, forms::Gauge& gauge) {
    const std::string name = WithoutSlash(item.Name);
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos)
        MakeFolders(name.substr(0, slash));
    std::string temp;
    for (const WorkingFile& working : WorkingFiles(files_))
        if (item.Name == working.Name) temp = working.Temp;

    platform::FileReplacement out(DestinationOf(item), temp);
    platform::Crc32 crc;
    std::vector<char> block(kBlock);
    while (const std::size_t n = reader.Read(block.data(), block.size())) {
        crc.Add(block.data(), n);
        out.Write(block.data(), n);
        gauge.AddProgress(1);
    }
    // The archive changed since it was checked: nothing of it takes this file's place.
    if (crc.Value() != item.Crc) throw Damaged();
    out.Commit();
}

}  // namespace ledger
