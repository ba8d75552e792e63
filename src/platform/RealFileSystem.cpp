// The file system of this machine, through POSIX calls.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string_view>

#include "Errors.h"
#include "FileSystem.h"

namespace platform {

namespace {

// Reads errno, so it must come straight after the failed call, before another call can overwrite
// it.
[[noreturn]] void ThrowErrno() { throw InOutError(IoCodeOfErrno(errno)); }

// Calls `part` with the bytes done so far until `size` are done or it finds
// the end; an interrupted call is made again.
template <class Part>
std::size_t ReadAll(std::size_t size, Part part) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = part(done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno();
        }
        // Zero is the end of the file: the caller gets a count below `size`, not an error.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// The same for writing: every byte is written, or the call fails; a write
// of nothing is a full disk.
template <class Part>
void WriteAll(std::size_t size, Part part) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = part(done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno();
        }
        if (n == 0) throw InOutError(kDiskFull);
        // A short write goes on where it stopped: if 4 of 10 bytes were taken, the next call gets
        // 4 as `done` and offers the other 6.
        done += static_cast<std::size_t>(n);
    }
}

// Holds no state of its own: a handle is the plain file descriptor. Read, Write, Seek and Truncate
// share the descriptor's position, while ReadAt and WriteAt leave it where it is. Most failures on
// an open handle throw the code made from errno; questions about a path answer false, -1 or
// nullopt instead.
class RealFileSystem : public FileSystem {
public:
    int Open(const std::string& path, OpenMode mode) override {
        struct stat st {};
        // A path that cannot be looked at is no error yet, as it may be about to be created; open
        // decides.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw InOutError(kAccessDenied);
        // Not blocking while opening: a pipe put in the path's place after
        // the look above must not hold the program.
        int flags = O_CLOEXEC | O_NONBLOCK;
        switch (mode) {
        case OpenMode::Read: flags |= O_RDONLY; break;
        case OpenMode::ReadWrite: flags |= O_RDWR | O_CREAT; break;
        case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        // O_EXCL makes the check and the creation one step, so of two programs creating the same
        // name only one succeeds.
        case OpenMode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
        case OpenMode::Update: flags |= O_RDWR; break;
        }
        int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) ThrowErrno();
        // The first look was at the path, this one is at the file really opened. No caller has the
        // descriptor yet, so it is closed here before the throw.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            throw InOutError(kAccessDenied);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }

    std::size_t Read(int handle, char* data, std::size_t size) override {
        return ReadAll(size, [&](std::size_t done) { return ::read(handle, data + done, size - done); });
    }

    void Write(int handle, const char* data, std::size_t size) override {
        WriteAll(size, [&](std::size_t done) { return ::write(handle, data + done, size - done); });
    }

    // One call each: a change of records in place reads and writes them
    // where they lie.
    std::size_t ReadAt(int handle, char* data, std::size_t size, std::int64_t offset) override {
        return ReadAll(size, [&](std::size_t done) {
            return ::pread(handle, data + done, size - done,
                           static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        });
    }

    void WriteAt(int handle, const char* data, std::size_t size, std::int64_t offset) override {
        // The offset moves with the bytes done: after 30 bytes of a write at 100, the next call
        // writes at 130.
        WriteAll(size, [&](std::size_t done) {
            return ::pwrite(handle, data + done, size - done,
                            static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        });
    }

    std::int64_t Size(int handle) override {
        struct stat st {};
        if (::fstat(handle, &st) != 0) ThrowErrno();
        return st.st_size;
    }

    void Seek(int handle, std::int64_t offset) override {
        if (::lseek(handle, static_cast<off_t>(offset), SEEK_SET) < 0) ThrowErrno();
    }

    void Truncate(int handle, std::int64_t size) override {
        if (::ftruncate(handle, static_cast<off_t>(size)) != 0) ThrowErrno();
        // ftruncate does not move the position. Without this step a Write after shrinking a file
        // would start beyond its end and leave a gap of zeros.
        if (::lseek(handle, static_cast<off_t>(size), SEEK_SET) < 0) ThrowErrno();
    }

    // The data and the length, which is all a reader needs back.
    void Flush(int handle) override {
        if (::fdatasync(handle) != 0) ThrowErrno();
    }

    // Only starts the writing and ignores the result, so it promises nothing about the disk;
    // lasting data still needs Flush.
    void StartWriteBack(int handle, std::int64_t offset, std::int64_t length) override {
        (void)::sync_file_range(handle, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
    }

    bool FlushFolder(const std::string& path) override {
        int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        // Syncing the folder itself is what makes its entries last, such as a new name after a
        // rename.
        bool flushed = ::fsync(fd) == 0;
        ::close(fd);
        return flushed;
    }

    void Close(int handle) override {
        // On Linux the descriptor is released even when close reports an error, so the caller must
        // not close it a second time.
        if (::close(handle) != 0) ThrowErrno();
    }

    void Rename(const std::string& from, const std::string& to) override {
        // An existing target is replaced in one step; a reader sees either the old file or the new
        // one.
        if (std::rename(from.c_str(), to.c_str()) != 0) ThrowErrno();
    }

    void CopyExecutable(const std::string& from, const std::string& to) override {
        struct stat source {
        }, target{};
        if (::stat(from.c_str(), &source) != 0 || ::stat(to.c_str(), &target) != 0) ThrowErrno();
        mode_t execute = source.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH);
        if (execute == 0 || (target.st_mode & execute) == execute) return;
        // Execute bits are only added: a source of 0755 turns a target of 0644 into 0755. The mask
        // drops the file type, which chmod does not take, and keeps the target's other mode bits.
        if (::chmod(to.c_str(), (target.st_mode & 07777) | execute) != 0) ThrowErrno();
    }

    std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder, const std::string& prefix) override {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return std::nullopt;
        std::vector<FolderEntry> entries;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (!name.starts_with(prefix) || name == "." || name == "..") continue;
            // Some file systems leave the type unknown, so a true flag does not prove a link, only
            // that the entry may be one.
            entries.push_back({std::string(name), entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN});
        }
        ::closedir(dir);
        return entries;
    }

    bool Exists(const std::string& path) override {
        struct stat st {};
        // stat follows links, so a link whose target is gone does not exist here, and neither does
        // a folder.
        return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    }

    bool IsFolder(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    bool Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
    // False also when the folder is already there, so MakeFolderLasting flushes the parent only
    // for a folder really made.
    bool MakeFolder(const std::string& path) override { return ::mkdir(path.c_str(), 0777) == 0; }
    // rmdir takes only an empty folder; one with entries stays and gives false.
    bool RemoveFolder(const std::string& path) override { return ::rmdir(path.c_str()) == 0; }

    std::string CurrentFolder() override {
        char buffer[PATH_MAX];
        if (::getcwd(buffer, sizeof buffer) == nullptr) return ".";
        return buffer;
    }

    // The current folder belongs to the whole process, so this changes what relative paths mean
    // for every thread.
    bool SetCurrentFolder(const std::string& path) override { return ::chdir(path.c_str()) == 0; }

    std::int64_t FreeSpace(const std::string& path) override {
        struct statvfs vfs {};
        if (::statvfs(path.c_str(), &vfs) != 0) return -1;
        // Counts the blocks open to ordinary users, without those reserved for root. Both factors
        // are widened first: 1,000,000 blocks of 4096 bytes are 4,096,000,000, too many for a
        // signed 32-bit number.
        return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
    }
};

FileSystem* current = nullptr;

}  // namespace

FileSystem& RealFiles() {
    // Made at the first call, so it is ready even for code that runs before main.
    static RealFileSystem real;
    return real;
}

FileSystem& Files() { return current ? *current : RealFiles(); }
// The pointer is kept but not owned: the object must outlive its use here, and nullptr brings back
// the real files.
void SetFiles(FileSystem* files) { current = files; }

}  // namespace platform
