#pragma once
// The operating system's files and folders, behind one small interface so
// that tests can put a fault-injecting wrapper in front of the real one.
// The checked operations throw InOutError; the folder and name operations
// answer with a flag, since the system does not report their results.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class OpenMode {
    Read,       // an existing file, reading only
    ReadWrite,  // an existing file for reading and writing, created empty when missing
    Create,     // created afresh (emptied when it exists), reading and writing
    CreateNew,  // created, failing when anything of that name exists; never follows a link
    Update,     // an existing file for reading and writing in place; "File not found" when missing
};

// An entry of a folder as a listing names it. A link, or an entry the
// listing does not tell the kind of, is known only by a look at its path.
struct FolderEntry {
    std::string Name;
    bool Link = false;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Only regular files are opened: a folder, pipe or device is refused at
    // once with "File access denied", so nothing waits on a pipe or copies
    // an endless device.
    virtual int Open(const std::string& path, OpenMode mode) = 0;
    // Reads up to size bytes; returns how many were read (0 at the end).
    virtual std::size_t Read(int handle, char* data, std::size_t size) = 0;
    // Writes all bytes or throws.
    virtual void Write(int handle, const char* data, std::size_t size) = 0;
    // Reads up to size bytes at the offset, as Seek and then Read would; a
    // file system that reads without moving the position leaves it as it was.
    virtual std::size_t ReadAt(int handle, char* data, std::size_t size, std::int64_t offset) {
        Seek(handle, offset);
        return Read(handle, data, size);
    }
    // Writes all bytes at the offset, as Seek and then Write would, or
    // throws; the position likewise.
    virtual void WriteAt(int handle, const char* data, std::size_t size, std::int64_t offset) {
        Seek(handle, offset);
        Write(handle, data, size);
    }
    virtual std::int64_t Size(int handle) = 0;
    // Moves the position of the handle to the byte offset.
    virtual void Seek(int handle, std::int64_t offset) = 0;
    // Cuts the file back to the size, undoing a write that failed part-way.
    virtual void Truncate(int handle, std::int64_t size) = 0;
    // Forces what was written onto the disk.
    virtual void Flush(int handle) = 0;
    // Starts writing the range onto the disk without waiting for it, so that
    // the flush of a large file finds little left to write. Only a hint: it
    // makes nothing lasting and reports nothing.
    virtual void StartWriteBack(int handle, std::int64_t offset, std::int64_t length) {
        (void)handle;
        (void)offset;
        (void)length;
    }
    // Forces the folder's entries (a file created or renamed in it) onto the
    // disk. It answers with a flag: by then the change it makes lasting has
    // happened, and cannot be reported as failed.
    virtual bool FlushFolder(const std::string& path) = 0;
    virtual void Close(int handle) = 0;
    // Renames over an existing target in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Lets the file at `to` be run by whoever may run the one at `from`, so
    // that a copied program still starts. A file system without such a
    // permission has nothing to carry.
    virtual void CopyExecutable(const std::string& from, const std::string& to) {
        (void)from;
        (void)to;
    }

    // The entries of the folder whose names begin with the prefix, in no
    // order; none when the folder cannot be listed.
    virtual std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder, const std::string& prefix) {
        (void)folder;
        (void)prefix;
        return std::nullopt;
    }

    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsFolder(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool MakeFolder(const std::string& path) = 0;
    virtual bool RemoveFolder(const std::string& path) = 0;
    virtual std::string CurrentFolder() = 0;
    virtual bool SetCurrentFolder(const std::string& path) = 0;
    // Free bytes of the file system holding the path; -1 when it cannot be asked.
    virtual std::int64_t FreeSpace(const std::string& path) = 0;
};

// The file system in use: the real one unless a test installed another.
FileSystem& Files();
void SetFiles(FileSystem* files);
FileSystem& RealFiles();

}  // namespace platform
