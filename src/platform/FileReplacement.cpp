#include "FileReplacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include "Errors.h"

namespace platform {

namespace {

std::string HiddenTempBeside(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".new";
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path, const std::string& temp)
    : path_(path), temp_(temp.empty() ? HiddenTempBeside(path) : temp) {
    struct stat st {};
    const bool exists = ::stat(path_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) throw InOutError(kAccessDenied);
    CreateTemp();
    // The replacement keeps the permissions the old file had.
    if (exists) ::chmod(temp_.c_str(), st.st_mode & 07777);
}

// Whatever has the usual name already (the half-written copy of a run that
// was killed, or of another program's replacement under way, or a link) is
// not ours: it is left as it is, and a name of our own is taken beside it.
// Only the replacement that created its temporary file renames or removes it.
void FileReplacement::CreateTemp() {
    static unsigned taken = 0;
    const std::string usual = temp_;
    for (int attempt = 0;; ++attempt) {
        try {
            file_.emplace(temp_, OpenMode::CreateNew);
            return;
        } catch (const InOutError&) {
            struct stat st {};
            if (attempt >= kTempAttempts || ::lstat(temp_.c_str(), &st) != 0) throw;
        }
        temp_ = usual + "." + std::to_string(::getpid()) + "." + std::to_string(++taken);
    }
}

FileReplacement::~FileReplacement() {
    if (!done_) Abandon();
}

void FileReplacement::Write(const char* data, std::size_t size) {
    try {
        file_->Write(data, size);
    } catch (...) {
        Abandon();
        throw;
    }
    const std::int64_t written = file_->Position();
    if (written - sentToDisk_ >= kWriteBackStep) {
        file_->StartWriteBack(sentToDisk_, written - sentToDisk_);
        sentToDisk_ = written;
    }
}

void FileReplacement::CopyExecutable(const std::string& source) {
    try {
        Files().CopyExecutable(source, temp_);
    } catch (...) {
        Abandon();
        throw;
    }
}

void FileReplacement::Commit() {
    try {
        file_->Flush();
        file_->Close();
        file_.reset();
        Files().Rename(temp_, path_);
    } catch (...) {
        Abandon();
        throw;
    }
    done_ = true;
    Files().FlushFolder(FolderOf(path_));
}

void FileReplacement::Abandon() {
    if (done_) return;
    done_ = true;
    file_.reset();  // closes quietly
    Files().Remove(temp_);
}

void ReplaceFile(const std::string& path, const std::string& bytes) {
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace platform
