#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Errors.h"

namespace platform {

namespace {

std::string SystemText(int err) {
    switch (err) {
    case ENOLCK:
    case ENOSYS:
    case EOPNOTSUPP: return "its file system cannot lock files";
    default: return InOutError(IoCodeOfErrno(err)).what();
    }
}

std::string NotRegular(const std::string& path) { return "\"" + path + "\" is not a regular file"; }

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = (folder.ends_with('/') ? folder : folder + "/") + kFileName;
    Open(path);
    if (fd_ >= 0) Lock();
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

// Never through a link, and without waiting on a pipe put in the file's
// place. A lock file that this user may not write (another user's) is locked
// read-only: flock needs no more.
void FolderLock::Open(const std::string& path) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd_ = ::open(path.c_str(), kFlags | O_RDWR | O_CREAT, 0666);
    writable_ = fd_ >= 0;
    int err = errno;
    if (fd_ < 0 && (err == EACCES || err == EROFS)) {
        fd_ = ::open(path.c_str(), kFlags | O_RDONLY);
        if (fd_ < 0 && errno == ENOENT && err == EROFS) {
            outcome_ = Outcome::Unneeded;
            return;
        }
        if (fd_ < 0 && errno != ENOENT) err = errno;
    }
    if (fd_ < 0) {
        reason_ = err == ELOOP || err == EISDIR ? NotRegular(path) : SystemText(err);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) return;
    ::close(fd_);
    fd_ = -1;
    reason_ = NotRegular(path);
}

void FolderLock::Lock() {
    int result;
    do result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        outcome_ = Outcome::Taken;
        if (writable_) WriteHolder();
        return;
    }
    const int err = errno;
    if (err == EWOULDBLOCK) {
        outcome_ = Outcome::Held;
        ReadHolder();
    } else {
        reason_ = SystemText(err);
    }
    ::close(fd_);
    fd_ = -1;
}

// "<process id> <host name>", as WriteHolder leaves it.
void FolderLock::ReadHolder() {
    char text[320];
    const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
    if (n <= 0) return;
    const std::string line(text, static_cast<std::size_t>(n));
    std::size_t at = 0;
    long process = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && process < 100000000; ++at)
        process = process * 10 + (line[at] - '0');
    if (at == 0 || (at < line.size() && line[at] != ' ' && line[at] != '\n')) return;
    holderProcess_ = process;
    if (at < line.size() && line[at] == ' ') {
        const std::size_t end = line.find('\n', at + 1);
        if (end != std::string::npos) holderHost_ = line.substr(at + 1, end - at - 1);
    }
}

// Only the holder writes, and only once it holds the lock: a start refused
// leaves the file as the holder wrote it. What the file says is a courtesy
// to the next start; the lock holds without it, so a full disk does not stop
// the program here.
void FolderLock::WriteHolder() {
    const std::string host = HostName();
    const std::string line = std::to_string(::getpid()) + (host.empty() ? "" : " " + host) + "\n";
    if (::ftruncate(fd_, 0) != 0) return;
    const ssize_t written = ::pwrite(fd_, line.data(), line.size(), 0);
    (void)written;
}

}  // namespace platform
