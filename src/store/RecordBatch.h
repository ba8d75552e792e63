#pragma once
// Records encoded one after the other, ready to be appended in one write.
// Only the stored bytes are kept, so a batch of many records costs no more
// memory than the file they go to grows by.
#include <string>

namespace store {

template <class Record>
class RecordBatch {
public:
    void Add(const Record& record) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + Record::Size);
        record.Encode(bytes_.data() + at);
    }
    int Count() const { return static_cast<int>(bytes_.size() / Record::Size); }
    bool Empty() const { return bytes_.empty(); }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace store
