/*
 * Wraps one handle of the file system in use and keeps its own record of position and length, so
 * that asking for them need not cost a system call each time. Reads and writes at an offset may
 * leave the system's position elsewhere; they mark it as not placed, and the next plain read or
 * write moves it back first. The free functions at the end read a whole file through the class and
 * find a path's folder.
 */
#include "File.h"

#include <limits>

#include "Errors.h"

namespace platform {

File::File(const std::string& path, OpenMode mode) : handle_(Files().Open(path, mode)) {}

File::~File() {
    // The handle is -1 after Close or a move, and then there is nothing to close. A destructor
    // must not throw, so an error of the close is dropped.
    if (handle_ >= 0) {
        try {
            Files().Close(handle_);
        } catch (...) {
        }
    }
}

std::size_t File::Read(char* data, std::size_t size) {
    PutBackPosition();
    std::size_t n = Files().Read(handle_, data, size);
    position_ += static_cast<std::int64_t>(n);
    return n;
}

void File::ReadExact(char* data, std::size_t size) {
    if (Read(data, size) != size) throw InOutError(kReadBeyondEnd);
}

void File::Write(const char* data, std::size_t size) {
    PutBackPosition();
    Files().Write(handle_, data, size);
    position_ += static_cast<std::int64_t>(size);
    // A length not asked for yet stays unknown. A known one grows only when the write passed the
    // end: with 100 bytes, writing 20 at 90 makes it 110.
    if (size_ >= 0 && position_ > size_) size_ = position_;
}

void File::Seek(std::int64_t offset) {
    Files().Seek(handle_, offset);
    position_ = offset;
    placed_ = true;
}

void File::ReadExactAt(std::int64_t offset, char* data, std::size_t size) {
    // Cleared before the call, so that it also holds when the call throws and the system's
    // position is unknown.
    placed_ = false;
    const std::size_t n = Files().ReadAt(handle_, data, size, offset);
    position_ = offset + static_cast<std::int64_t>(n);
    if (n != size) throw InOutError(kReadBeyondEnd);
}

void File::WriteAt(std::int64_t offset, const char* data, std::size_t size) {
    placed_ = false;
    Files().WriteAt(handle_, data, size, offset);
    position_ = offset + static_cast<std::int64_t>(size);
    if (size_ >= 0 && position_ > size_) size_ = position_;
}

void File::PutBackPosition() {
    if (placed_) return;
    Files().Seek(handle_, position_);
    placed_ = true;
}

// Sets placed_ without a Seek, so it counts on the file system's Truncate to leave the position at
// the cut.
void File::Truncate(std::int64_t size) {
    Files().Truncate(handle_, size);
    position_ = size;
    size_ = size;
    placed_ = true;
}

std::int64_t File::Size() {
    if (size_ < 0) size_ = Files().Size(handle_);
    return size_;
}

void File::Flush() { Files().Flush(handle_); }

void File::Close() {
    // The handle is given up before the call, so the destructor does not close it a second time
    // when this close throws.
    int handle = handle_;
    handle_ = -1;
    Files().Close(handle);
}

std::string ReadWholeFile(const std::string& path) {
    return ReadWholeFile(path, std::numeric_limits<std::int64_t>::max());
}

std::string ReadWholeFile(const std::string& path, std::int64_t maxBytes) {
    File file(path, OpenMode::Read);
    if (file.Size() > maxBytes) throw FileTooLarge(path, maxBytes);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.Size()));
    char block[65536];
    for (std::size_t n; (n = file.Read(block, sizeof block)) > 0;) {
        // Size() keeps its first answer, so growth shows only in the bytes read: with a bound of
        // 100000, a second full block makes 131072 and fails before it is appended.
        if (static_cast<std::int64_t>(bytes.size() + n) > maxBytes) throw FileTooLarge(path, maxBytes);
        bytes.append(block, n);
    }
    file.Close();
    return bytes;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "/a/b" gives "/a"; for "/a" the slash is at 0, and cutting there would leave an empty name
    // instead of the root.
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace platform
