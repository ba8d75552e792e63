#pragma once
// One open file with every operation checked. The position is where the next
// read or write happens.
#include <cstdint>
#include <string>
#include <utility>

#include "FileSystem.h"

namespace platform {

class File {
public:
    File(const std::string& path, OpenMode mode);
    ~File();  // closes quietly when an error ended the action first
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    // The open file goes with the move; the one moved from holds none.
    File(File&& other) noexcept
        : handle_(std::exchange(other.handle_, -1)),
          position_(other.position_),
          size_(other.size_),
          placed_(other.placed_) {}

    // Reads up to size bytes; returns how many were read.
    std::size_t Read(char* data, std::size_t size);
    // Reads exactly size bytes, or fails with "Read beyond end of file".
    void ReadExact(char* data, std::size_t size);
    void Write(const char* data, std::size_t size);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    void Seek(std::int64_t offset);
    // As Seek to the offset and then ReadExact or Write, in one call to the
    // system where it has one.
    void ReadExactAt(std::int64_t offset, char* data, std::size_t size);
    void WriteAt(std::int64_t offset, const char* data, std::size_t size);
    void WriteAt(std::int64_t offset, const std::string& bytes) { WriteAt(offset, bytes.data(), bytes.size()); }
    // Cuts the file back to the size and goes on writing there.
    void Truncate(std::int64_t size);
    // The file's length, asked of the system once and then kept up to date
    // by this file's own writes: nothing else writes to it while it is open.
    std::int64_t Size();
    std::int64_t Position() const { return position_; }
    bool Eof() { return position_ >= Size(); }
    void Flush();
    // See FileSystem::StartWriteBack.
    void StartWriteBack(std::int64_t offset, std::int64_t length) { Files().StartWriteBack(handle_, offset, length); }
    void Close();

private:
    int handle_ = -1;
    std::int64_t position_ = 0;
    std::int64_t size_ = -1;  // not asked yet
    // Whether the system's own position is position_: a read or write at an
    // offset may leave it elsewhere, and the next plain one puts it back.
    bool placed_ = true;
    void PutBackPosition();
};

// The whole content of a file.
std::string ReadWholeFile(const std::string& path);
// The same of a file that may hold at most maxBytes: a larger one fails with
// FileTooLarge before its bytes are read, and so does one that grows past
// the bound while it is read.
std::string ReadWholeFile(const std::string& path, std::int64_t maxBytes);
// The folder that holds the path ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace platform
