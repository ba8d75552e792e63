#pragma once
// Records replaced where they lie. A change that only replaces records by
// records of the same size needs no rewrite through the .tmp: the records
// are written in place as one change under the file's rollback journal
// (platform::WriteInPlace), so its cost does not grow with the file and it
// needs no free space for a copy. What the caller sees is what the rewrite
// gives: the same bytes in the file and the same record left in the buffer.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RecordFile.h"
#include "platform/Errors.h"
#include "platform/RollbackJournal.h"

namespace store {

// Records of a file replaced in memory and not yet written. Reads through
// them see the file as it will be; written, they go in as one change.
template <class Record>
class RecordChanges {
public:
    bool Empty() const { return changed_.empty(); }
    // The replaced record at the 1-based position, or null.
    const char* Changed(int position) const {
        const auto changed = changed_.find(position);
        return changed == changed_.end() ? nullptr : changed->second.data();
    }
    void Put(int position, const Record& record) {
        std::string bytes(Record::Size, '\0');
        record.Encode(bytes.data());
        changed_[position] = std::move(bytes);
    }
    // Later replacements of the same records win.
    void Add(const RecordChanges& later) {
        for (const auto& [position, bytes] : later.changed_) changed_[position] = bytes;
    }
    void Write(const std::string& datPath, const std::string& journalPath) const {
        std::vector<platform::PlacedBytes> pieces;
        for (const auto& [position, bytes] : changed_)
            pieces.push_back({RecordFile<Record>::OffsetOf(position), bytes});
        platform::WriteInPlace(datPath, journalPath, pieces);
    }

private:
    std::map<int, std::string> changed_;
};

// The record at the 1-based position as the file will hold it once the
// changes, if any, are written: the replaced one, or the stored one read
// into `bytes`.
template <class Record>
const char* StoredWith(const RecordChanges<Record>* changes, RecordFile<Record>& file, int position, char* bytes) {
    if (const char* changed = changes ? changes->Changed(position) : nullptr) return changed;
    file.ReadStoredAt(position, bytes);
    return bytes;
}

template <class Record>
struct Replacement {
    // The 1-based positions of the records to replace, in file order; those
    // the file does not hold are left. When Find is given, it works them out
    // on the file opened for the replacement instead.
    std::vector<int> Positions = {};
    std::function<std::vector<int>(RecordFile<Record>& file)> Find = nullptr;
    // Puts the record that replaces the stored one into the buffer.
    std::function<void(const char* stored, int position, Record& buffer)> Fill = nullptr;
    // Told the number of whole records before any is replaced, as a rewrite
    // has read them all by then.
    std::function<void(int records)> Counted = nullptr;
    // When given, the replacements only join these, which see them at once,
    // to be written with them as one change later.
    RecordChanges<Record>* Into = nullptr;
};

// The replacements worked out on the open file, as it stands with the
// changes of Into, and returned, not written: the records at the positions
// take what Fill puts into the buffer. Afterwards the buffer holds what a
// rewrite through the .tmp leaves there: the last record of the file as it
// now is, or the record that replaced it. A file that ends in part of a
// record is "Read beyond end of file" once every replacement is filled, as
// the rewrite meets that part at its end. When Fill fails, the buffer holds
// the record it was filling for, unless the record before that one was
// replaced: then what Fill left.
template <class Record>
RecordChanges<Record> ReplacedRecords(RecordFile<Record>& file, Record& buffer,
                                      const Replacement<Record>& replacement) {
    const int count = file.Count();
    if (replacement.Counted) replacement.Counted(count);
    RecordChanges<Record> changes;
    char bytes[Record::Size];
    auto stored = [&](int position) -> const char* {
        if (const char* mine = changes.Changed(position)) return mine;
        return StoredWith(replacement.Into, file, position, bytes);
    };
    int lastReplaced = 0;
    for (int position : replacement.Find ? replacement.Find(file) : replacement.Positions) {
        if (position < 1 || position > count) continue;
        const char* old = stored(position);
        try {
            replacement.Fill(old, position, buffer);
        } catch (...) {
            if (lastReplaced != position - 1) buffer = Record::Decode(old);
            throw;
        }
        changes.Put(position, buffer);
        lastReplaced = position;
    }
    if (count > 0 && lastReplaced != count) buffer = Record::Decode(stored(count));
    if (file.EndsInPartRecord()) throw platform::InOutError(platform::kReadBeyondEnd);
    return changes;
}

// Replaces the records in place, as ReplacedRecords works them out, written
// as one change; the .dat must exist. With Into they only join those.
template <class Record>
void RecordFileReplace(const std::string& datPath, const std::string& journalPath, Record& buffer,
                       const Replacement<Record>& replacement) {
    auto file = RecordFile<Record>::OpenForReading(datPath);
    const RecordChanges<Record> changes = ReplacedRecords(file, buffer, replacement);
    file.Close();
    if (replacement.Into)
        replacement.Into->Add(changes);
    else
        changes.Write(datPath, journalPath);
}

}  // namespace store
