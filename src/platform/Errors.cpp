#include "Errors.h"

#include <cerrno>

namespace platform {

namespace {
std::string IoText(int code) {
    switch (code) {
    case kFileNotFound: return "File not found";
    case kAccessDenied: return "File access denied";
    case kReadBeyondEnd: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(code);
    }
}
}  // namespace

InOutError::InOutError(int code) : Error(IoText(code)), code_(code) {}

int IoCodeOfErrno(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR: return kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EIO: return kDeviceError;
    default: return err;
    }
}

ConvertError ConvertError::NotInteger(const std::string& text) {
    return ConvertError("'" + text + "' is not a valid integer value");
}

ConvertError ConvertError::NotFloat(const std::string& text) {
    return ConvertError("'" + text + "' is not a valid floating point value");
}

Error CannotOpenFile(const std::string& path) { return Error("Cannot open file " + path); }
Error CannotCreateFile(const std::string& path) { return Error("Cannot create file " + path); }
Error ListIndexOutOfBounds(long long index) {
    return Error("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace platform
