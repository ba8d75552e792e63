#pragma once
// Reads a record file in large blocks and hands out each whole record's
// stored bytes where they lie, so a scan decodes only the records it shows.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/File.h"

namespace store {

class RecordReader {
public:
    RecordReader(platform::File& file, std::size_t recordSize);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The next record's bytes, valid until the next call; null at the end of
    // the file. A part record at the end is "Read beyond end of file", as a
    // reader taking one record at a time meets it.
    const char* Next();
    // The bytes of the record handed out last, kept across block reads, so
    // the buffer can be left as a record-by-record scan leaves it, even when
    // the scan ends in an error; null before the first record.
    const char* Last() const;
    // True when the next record is already in memory: bytes handed out stay
    // valid over the next call.
    bool HasBuffered() const { return at_ + recordSize_ <= have_; }
    // Records handed out so far.
    int Count() const { return count_; }
    std::size_t RecordSize() const { return recordSize_; }

private:
    struct FreeBlock {
        std::size_t bytes = 0;
        void operator()(char* block) const;
    };

    platform::File& file_;
    std::size_t recordSize_;
    std::size_t capacity_;
    std::unique_ptr<char, FreeBlock> block_;
    std::size_t have_ = 0, at_ = 0;
    bool end_ = false;
    std::vector<char> last_;  // the last record of the previous block
    bool lastSaved_ = false;
    int count_ = 0;
};

}  // namespace store
