#pragma once
// A file of fixed-size records and the ways the system uses one: open for
// scan and append, sequential scan, append, and rewrite through the
// temporary file (RecordChanges.h changes records in place). Every record
// read lands in the caller's one buffer.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "RecordBatch.h"
#include "RecordReader.h"
#include "platform/AppendNote.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/RollbackJournal.h"

namespace store {

template <class Record>
class RecordFile {
public:
    // An existing file opened for reading and writing at its start; a missing
    // one created empty.
    static RecordFile OpenForScanAndAppend(const std::string& path) {
        return RecordFile(path, platform::OpenMode::ReadWrite);
    }
    // An existing file for reading; "File not found" when it is missing.
    static RecordFile OpenForReading(const std::string& path) { return RecordFile(path, platform::OpenMode::Read); }

    platform::File& File() { return file_; }
    bool Eof() { return file_.Eof(); }
    // Whole records in the file, from its length.
    int Count() { return static_cast<int>(file_.Size() / static_cast<std::int64_t>(Record::Size)); }
    bool EndsInPartRecord() { return file_.Size() % static_cast<std::int64_t>(Record::Size) != 0; }

    // Reads the next record into the buffer; "Read beyond end of file" when
    // no whole record is left.
    void Read(Record& buffer) {
        char bytes[Record::Size];
        file_.ReadExact(bytes, Record::Size);
        buffer = Record::Decode(bytes);
    }
    // Reads the records from the current one on, as a scan into the buffer
    // does, deciding on each one's stored bytes in place until `stop` says
    // so; true when it stopped before the end. The buffer is left as such a
    // scan leaves it: holding the record it stopped at, or the last record
    // read, also when an error ends the scan; only that record is decoded.
    template <class Stop>
    bool ScanUntil(Record& buffer, Stop stop) {
        RecordReader reader(file_, Record::Size);
        auto leaveLastInBuffer = [&] {
            if (reader.Last()) buffer = Record::Decode(reader.Last());
        };
        bool stopped = false;
        try {
            while (const char* stored = reader.Next()) {
                if (stop(stored)) {
                    stopped = true;
                    break;
                }
            }
        } catch (...) {
            leaveLastInBuffer();
            throw;
        }
        leaveLastInBuffer();
        return stopped;
    }
    // Reads the record at the 1-based position straight into the buffer.
    void ReadAt(int position, Record& buffer) {
        file_.Seek(OffsetOf(position));
        Read(buffer);
    }
    // The stored bytes of the record at the 1-based position, undecoded. The
    // last two records read so are kept, the one used last first: a change
    // looks at the same record and at the file's last one again and again,
    // and nothing else writes the file while it is open.
    void ReadStoredAt(int position, char* bytes) {
        if (kept_[1].Position == position) std::swap(kept_[0], kept_[1]);
        if (kept_[0].Position == position) {
            std::memcpy(bytes, kept_[0].Bytes, Record::Size);
            return;
        }
        file_.ReadExactAt(OffsetOf(position), bytes, Record::Size);
        kept_[1] = kept_[0];
        kept_[0].Position = position;
        std::memcpy(kept_[0].Bytes, bytes, Record::Size);
    }
    static std::int64_t OffsetOf(int position) {
        return static_cast<std::int64_t>(position - 1) * static_cast<std::int64_t>(Record::Size);
    }
    // Where a scan to the end would leave the file: positioned after the last
    // record, the buffer holding that record. A part record at the end stops
    // it as it would stop the scan, with "Read beyond end of file".
    void SkipToEnd(Record& buffer) {
        const int count = Count();
        if (EndsInPartRecord()) {
            if (count > 0) ReadAt(count, buffer);
            throw platform::InOutError(platform::kReadBeyondEnd);
        }
        if (count > 0) ReadAt(count, buffer);
    }
    // Writes the buffer as the next record, in one write. A write that fails
    // part-way (a disk that fills up) is cut back off, so the file never ends
    // in part of a record that every later scan would stop at.
    void Write(const Record& buffer) {
        Forget();
        char bytes[Record::Size];
        buffer.Encode(bytes);
        const std::int64_t before = file_.Position();
        try {
            file_.Write(bytes, Record::Size);
        } catch (...) {
            CutBackTo(before);
            throw;
        }
    }
    // Writes the buffer as the next record and puts it on the disk before
    // the caller reports it saved; a record that cannot be made durable is
    // cut back off, so a failure reported is a record not stored. A first
    // record also puts the file's name on the disk.
    void Append(const Record& buffer) {
        char bytes[Record::Size];
        buffer.Encode(bytes);
        AppendBytes(bytes, Record::Size);
    }
    // The records of the batch appended as Append appends one: one write of
    // them all and one flush, so that after a failure, or a power cut, the
    // file holds all of them or none.
    void AppendBatch(const RecordBatch<Record>& batch) {
        if (!batch.Empty()) AppendBytes(batch.Bytes().data(), batch.Bytes().size());
    }
    void Close() { file_.Close(); }

private:
    // A change of the file that failed and could not be undone is rolled
    // back first: what it left is never read.
    RecordFile(const std::string& path, platform::OpenMode mode) : path_(Settled(path)), file_(path, mode) {}
    static const std::string& Settled(const std::string& path) {
        platform::SettleLeftChange(path);
        return path;
    }
    // A kill can still stop the write between two pages: the note lets the
    // next start cut off what it let through, a batch's records with it.
    void AppendBytes(const char* bytes, std::size_t size) {
        Forget();
        const std::int64_t before = file_.Position();
        {
            // Gone before the folder is flushed, so that the flush never
            // makes the note last.
            const platform::AppendNote note(path_, before, size);
            try {
                file_.Write(bytes, size);
                file_.Flush();
            } catch (...) {
                CutBackTo(before);
                throw;
            }
        }
        if (before == 0) platform::Files().FlushFolder(platform::FolderOf(path_));
    }
    void CutBackTo(std::int64_t size) {
        try {
            file_.Truncate(size);
        } catch (...) {
        }
    }
    void Forget() { kept_[0].Position = kept_[1].Position = 0; }
    struct Kept {
        int Position = 0;  // none
        char Bytes[Record::Size];
    };

    std::string path_;
    platform::File file_;
    Kept kept_[2];
};

enum class RewriteAction { Copy, Replace, Remove };

// What to do with one record, given its stored bytes and its 1-based
// position; for Replace the callback has put the new record into the buffer.
template <class Record>
using RewriteDecision = std::function<RewriteAction(const char* stored, int position, Record& buffer)>;

// Copies the .dat into the .tmp, then puts the .tmp in its place by the one
// rule for replacing a file (platform::FileReplacement): flushed, renamed
// over the .dat in one step, the rename flushed too, so there is never a
// moment without a whole .dat, and a rewrite that fails leaves no .tmp.
// Records kept are copied as they are stored, in blocks; only replaced ones
// are encoded. The records of `appended` follow the last, so that they come
// with the changes or not at all. Afterwards, or when an error stops it, the
// buffer holds the last record read (or the record that replaced it), as a
// copy record by record leaves it.
template <class Record>
void RecordFileRewrite(const std::string& datPath, const std::string& tmpPath, Record& buffer,
                       const RewriteDecision<Record>& decide, const RecordBatch<Record>& appended = {}) {
    platform::SettleBeforeReplacing(datPath);
    platform::File dat(datPath, platform::OpenMode::Read);
    platform::FileReplacement tmp(datPath, tmpPath);
    RecordReader reader(dat, Record::Size);
    bool lastReplaced = false;
    auto leaveLastInBuffer = [&] {
        if (!lastReplaced && reader.Last()) buffer = Record::Decode(reader.Last());
    };
    // Kept records next to each other in the block are written in one go.
    const char* run = nullptr;
    std::size_t runBytes = 0;
    auto writeRun = [&] {
        if (runBytes > 0) tmp.Write(run, runBytes);
        runBytes = 0;
    };
    try {
        for (int position = 1;; ++position) {
            if (!reader.HasBuffered()) writeRun();
            const char* stored = reader.Next();
            if (!stored) break;
            const RewriteAction action = decide(stored, position, buffer);
            lastReplaced = action == RewriteAction::Replace;
            if (action == RewriteAction::Copy) {
                if (runBytes == 0 || run + runBytes != stored) {
                    writeRun();
                    run = stored;
                }
                runBytes += Record::Size;
                continue;
            }
            writeRun();
            if (action == RewriteAction::Replace) {
                char bytes[Record::Size];
                buffer.Encode(bytes);
                tmp.Write(bytes, Record::Size);
            }
        }
        writeRun();
    } catch (...) {
        leaveLastInBuffer();
        throw;
    }
    leaveLastInBuffer();
    if (!appended.Empty()) tmp.Write(appended.Bytes());
    dat.Close();
    tmp.Commit();
}

}  // namespace store
