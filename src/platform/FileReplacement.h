#pragma once
// Writing a file that may already exist without ever destroying it: the new
// content goes to a temporary file beside it, is flushed to the disk, and is
// renamed over the old one in one step; then the folder is flushed, so the
// rename lasts too. Until then the old file is untouched, and a replacement
// that fails or is given up removes its temporary file. The temporary file
// is created afresh, never taken over: a replacement renames or removes only
// the file it created itself.
#include <optional>
#include <string>

#include "File.h"

namespace platform {

class FileReplacement {
public:
    // Refuses a destination that exists but is not a regular file (a folder,
    // pipe or device) with "File access denied", before anything is written.
    // A link in the destination's place is replaced, never written through,
    // so nothing lands anywhere but at the path named.
    // The temporary file is `temp` when given, else a hidden name beside it;
    // when that name is taken, the name followed by ".<process id>.<n>".
    explicit FileReplacement(const std::string& path, const std::string& temp = "");
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void Write(const char* data, std::size_t size);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    // Lets the new file be run by whoever may run `source`.
    void CopyExecutable(const std::string& source);
    // Puts the new content in the destination's place, durably.
    void Commit();
    // Gives up: the temporary file goes, the destination stays as it was.
    void Abandon();

    const std::string& Path() const { return path_; }
    const std::string& TempPath() const { return temp_; }

private:
    // Names tried beyond the usual one before the error is given up on.
    static constexpr int kTempAttempts = 1000;
    // A large file goes to the disk as it is written, a step at a time, so
    // that its flush at the commit does not start from nothing; a copy of a
    // database then takes about half as long.
    static constexpr std::int64_t kWriteBackStep = 8 << 20;
    void CreateTemp();

    std::string path_, temp_;
    std::optional<File> file_;
    bool done_ = false;
    std::int64_t sentToDisk_ = 0;  // the bytes whose write-back was started
};

// The whole file replaced by the bytes, by the rule above.
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace platform
