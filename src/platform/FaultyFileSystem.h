#pragma once
// A wrapper for tests: passes every call to the file system behind it, but
// fails the Nth checked call (open, read, write, size, flush, close, rename),
// once or from then on, and counts the faults it fired. A test loops N = 1,
// 2, 3 ... over one user action until no fault fires.
// Removes (of files and folders) are counted only when FaultOp::Remove is
// asked for: a removal made to fail does nothing and answers false, as a
// refused unlink does, and Any leaves them alone so that a failing run can
// still clean up its temporary files.
#include "FileSystem.h"

namespace platform {

enum class FaultOp { Any, Open, Read, Write, Size, Flush, Close, Rename, Remove };

class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Fails the nth call of the kind (counted from 1); code 0 picks the
    // error that call would give on a real disk.
    void FailAt(int nth, FaultOp op = FaultOp::Any, bool always = false, int code = 0);
    void Reset();
    // A write made to fail first writes half of its bytes, as a disk that
    // fills up during the write does.
    void SetShortWrites(bool shortWrites) { shortWrites_ = shortWrites; }
    int FaultsFired() const { return fired_; }
    int CallsSeen() const { return calls_; }

    int Open(const std::string& path, OpenMode mode) override;
    std::size_t Read(int handle, char* data, std::size_t size) override;
    void Write(int handle, const char* data, std::size_t size) override;
    std::int64_t Size(int handle) override;
    void Truncate(int handle, std::int64_t size) override { inner_.Truncate(handle, size); }
    void Seek(int handle, std::int64_t offset) override { inner_.Seek(handle, offset); }
    void Flush(int handle) override;
    bool FlushFolder(const std::string& path) override { return inner_.FlushFolder(path); }
    void Close(int handle) override;
    void Rename(const std::string& from, const std::string& to) override;

    void CopyExecutable(const std::string& from, const std::string& to) override {
        inner_.CopyExecutable(from, to);
    }
    std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder, const std::string& prefix) override {
        return inner_.ListFolder(folder, prefix);
    }
    bool Exists(const std::string& path) override { return inner_.Exists(path); }
    bool IsFolder(const std::string& path) override { return inner_.IsFolder(path); }
    bool Remove(const std::string& path) override { return Refused() ? false : inner_.Remove(path); }
    bool MakeFolder(const std::string& path) override { return inner_.MakeFolder(path); }
    bool RemoveFolder(const std::string& path) override { return Refused() ? false : inner_.RemoveFolder(path); }
    std::string CurrentFolder() override { return inner_.CurrentFolder(); }
    bool SetCurrentFolder(const std::string& path) override { return inner_.SetCurrentFolder(path); }
    std::int64_t FreeSpace(const std::string& path) override { return inner_.FreeSpace(path); }

private:
    // Throws when this call is the one to fail.
    void Check(FaultOp op, int defaultCode);
    // True when this removal is the one to fail.
    bool Refused();

    FileSystem& inner_;
    int failAt_ = 0;
    FaultOp op_ = FaultOp::Any;
    bool always_ = false;
    int code_ = 0;
    int calls_ = 0;
    int fired_ = 0;
    bool shortWrites_ = false;
};

}  // namespace platform
