#pragma once
// One program per folder: an exclusive lock on a hidden file in the folder,
// held while this object lives and dropped by the kernel when the process
// ends, however it ends, so a killed run never blocks the next start. The
// holder writes its process id and host name into the file, so that a start
// refused can name them. The file stays: removing it would let a third start
// lock a new file while a second still holds the old one.
#include <string>

namespace platform {

class FolderLock {
public:
    enum class Outcome {
        Taken,     // this process holds the folder
        Unneeded,  // a read-only file system without the file: nothing there can change
        Held,      // another process holds it
        Failed,    // the lock file could not be opened or locked
    };
    static constexpr const char* kFileName = ".Quorvane.lock";

    // Takes the lock of the folder at once, never waiting for it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome Result() const { return outcome_; }
    // Held: the holder as its lock file names it; 0 and "" where not known
    // (a holder that has not written them yet, or a file cut short).
    long HolderProcess() const { return holderProcess_; }
    const std::string& HolderHost() const { return holderHost_; }
    // Failed: why, in the system's words.
    const std::string& Reason() const { return reason_; }

private:
    void Open(const std::string& path);
    void Lock();
    void ReadHolder();
    void WriteHolder();

    int fd_ = -1;
    bool writable_ = false;
    Outcome outcome_ = Outcome::Failed;
    long holderProcess_ = 0;
    std::string holderHost_, reason_;
};

}  // namespace platform
