/*
 * Counts the matching calls to a wrapped file system and makes the chosen one fail, passing the
 * others on. Operations that throw ask Check first, removals ask Refused, and both use the same
 * counters. FailAt must come before the action under test, since it sets the counters back to
 * zero.
 */
#include "FaultyFileSystem.h"

#include "Errors.h"

namespace platform {

void FaultyFileSystem::FailAt(int nth, FaultOp op, bool always, int code) {
    failAt_ = nth;
    op_ = op;
    always_ = always;
    code_ = code;
    calls_ = 0;
    fired_ = 0;
}

// An nth of 0 turns the fault off and clears both counts; the short-write setting stays as it was.
void FaultyFileSystem::Reset() { FailAt(0); }

void FaultyFileSystem::Check(FaultOp op, int defaultCode) {
    // Calls are not counted while no fault is set, or when they are of another kind than the one
    // asked for.
    if (failAt_ <= 0 || (op_ != FaultOp::Any && op_ != op)) return;
    ++calls_;
    // With nth 3, calls 1 and 2 pass and call 3 fails; call 4 passes again unless always is set.
    if (calls_ == failAt_ || (always_ && calls_ > failAt_)) {
        ++fired_;
        throw InOutError(code_ != 0 ? code_ : defaultCode);
    }
}

bool FaultyFileSystem::Refused() {
    if (failAt_ <= 0 || op_ != FaultOp::Remove) return false;
    ++calls_;
    if (calls_ == failAt_ || (always_ && calls_ > failAt_)) {
        ++fired_;
        return true;
    }
    return false;
}

int FaultyFileSystem::Open(const std::string& path, OpenMode mode) {
    Check(FaultOp::Open, kAccessDenied);
    return inner_.Open(path, mode);
}

// ReadAt is not overridden, so the base class turns it into Seek and Read and it is counted here
// too; WriteAt reaches Write the same way.
std::size_t FaultyFileSystem::Read(int handle, char* data, std::size_t size) {
    Check(FaultOp::Read, kDeviceError);
    return inner_.Read(handle, data, size);
}

void FaultyFileSystem::Write(int handle, const char* data, std::size_t size) {
    try {
        Check(FaultOp::Write, kDiskFull);
    } catch (...) {
        // The half is rounded down, so 5 of 11 bytes go out before the injected error is passed
        // on.
        if (shortWrites_) inner_.Write(handle, data, size / 2);
        throw;
    }
    inner_.Write(handle, data, size);
}

std::int64_t FaultyFileSystem::Size(int handle) {
    Check(FaultOp::Size, kDeviceError);
    return inner_.Size(handle);
}

void FaultyFileSystem::Flush(int handle) {
    Check(FaultOp::Flush, kDeviceError);
    inner_.Flush(handle);
}

void FaultyFileSystem::Close(int handle) {
    // The handle is released even when the close is made to fail, as a real
    // close does, so a failed action leaks nothing.
    try {
        Check(FaultOp::Close, kDeviceError);
    } catch (...) {
        // An error of the real close is dropped here so that the caller sees the injected one.
        try {
            inner_.Close(handle);
        } catch (...) {
        }
        throw;
    }
    inner_.Close(handle);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    Check(FaultOp::Rename, kAccessDenied);
    inner_.Rename(from, to);
}

}  // namespace platform
