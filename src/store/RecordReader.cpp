#include "RecordReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/Errors.h"

namespace store {

namespace {
// About a megabyte of whole records, on a page boundary: large enough that a
// scan costs what reading the file costs.
constexpr std::size_t kBlockBytes = 1 << 20;
constexpr std::size_t kPage = 4096;

// The block of the reader that ended last, kept for the next one: a fresh
// megabyte costs a page fault per page on its first fill, which on a cached
// file takes longer than the read itself, and a move or an undo reads twice.
struct SpareBlock {
    char* block = nullptr;
    std::size_t bytes = 0;
    ~SpareBlock() { std::free(block); }
};
thread_local SpareBlock spare;

std::size_t AllocatedBytes(std::size_t capacity) { return (capacity + kPage - 1) / kPage * kPage; }

char* TakeBlock(std::size_t bytes) {
    if (spare.block != nullptr && spare.bytes == bytes) return std::exchange(spare.block, nullptr);
    char* block = static_cast<char*>(std::aligned_alloc(kPage, bytes));
    if (!block) throw std::bad_alloc();
    return block;
}
}  // namespace

void RecordReader::FreeBlock::operator()(char* block) const {
    if (spare.block == nullptr) {
        spare.block = block;
        spare.bytes = bytes;
        return;
    }
    std::free(block);
}

RecordReader::RecordReader(platform::File& file, std::size_t recordSize)
    : file_(file),
      recordSize_(recordSize),
      capacity_(std::max<std::size_t>(1, kBlockBytes / recordSize) * recordSize),
      block_(TakeBlock(AllocatedBytes(capacity_)), FreeBlock{AllocatedBytes(capacity_)}) {
    last_.resize(recordSize_);
}

const char* RecordReader::Next() {
    if (at_ + recordSize_ <= have_) {
        const char* record = block_.get() + at_;
        at_ += recordSize_;
        ++count_;
        return record;
    }
    // Blocks hold whole records, so bytes left over mean the file ended
    // inside a record.
    if (at_ < have_) throw platform::InOutError(platform::kReadBeyondEnd);
    if (end_) return nullptr;
    if (at_ > 0) {
        std::memcpy(last_.data(), block_.get() + at_ - recordSize_, recordSize_);
        lastSaved_ = true;
    }
    // Emptied first: a read that fails part-way leaves no bytes to hand out.
    at_ = have_ = 0;
    have_ = file_.Read(block_.get(), capacity_);
    if (have_ < capacity_) end_ = true;
    if (have_ == 0) return nullptr;
    return Next();
}

const char* RecordReader::Last() const {
    if (at_ >= recordSize_) return block_.get() + at_ - recordSize_;
    return lastSaved_ ? last_.data() : nullptr;
}

}  // namespace store
