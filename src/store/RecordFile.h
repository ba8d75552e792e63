#pragma once
// A file of fixed-size records and the four ways the system uses one:
// open for scan and append, sequential scan, append, and rewrite through the
// temporary file. Every record read lands in the caller's one buffer.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/File.h"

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
    static RecordFile Create(const std::string& path) { return RecordFile(path, platform::OpenMode::Create); }

    bool Eof() { return file_.Eof(); }
    // Reads the next record into the buffer; "Read beyond end of file" when
    // no whole record is left.
    void Read(Record& buffer) {
        char bytes[Record::Size];
        file_.ReadExact(bytes, Record::Size);
        buffer = Record::Decode(bytes);
    }
    // Writes the buffer as the next record, in one write. A write that fails
    // part-way (a disk that fills up) is cut back off, so the file never ends
    // in part of a record that every later scan would stop at.
    void Write(const Record& buffer) {
        char bytes[Record::Size];
        buffer.Encode(bytes);
        const std::int64_t before = file_.Position();
        try {
            file_.Write(bytes, Record::Size);
        } catch (...) {
            try {
                file_.Truncate(before);
            } catch (...) {
            }
            throw;
        }
    }
    void Flush() { file_.Flush(); }
    void Close() { file_.Close(); }

private:
    RecordFile(const std::string& path, platform::OpenMode mode) : file_(path, mode) {}
    platform::File file_;
};

enum class RewriteAction { Copy, Replace, Remove };

// Copies the .dat record by record into the .tmp, then puts the .tmp in its
// place. For each record, read into the buffer, the callback (given the
// record's 1-based position) says what to do; for Replace it has put the new
// record into the buffer. The .tmp is flushed to disk and renamed over the
// .dat in one step, so there is never a moment without a whole .dat.
template <class Record>
void RecordFileRewrite(const std::string& datPath, const std::string& tmpPath, Record& buffer,
                       const std::function<RewriteAction(Record& buffer, int position)>& decide) {
    auto dat = RecordFile<Record>::OpenForReading(datPath);
    auto tmp = RecordFile<Record>::Create(tmpPath);
    for (int position = 1; !dat.Eof(); ++position) {
        dat.Read(buffer);
        if (decide(buffer, position) != RewriteAction::Remove) tmp.Write(buffer);
    }
    dat.Close();
    tmp.Flush();
    tmp.Close();
    platform::Files().Rename(tmpPath, datPath);
}

}  // namespace store
