/*
 * Builds the errors that reach the user: codes and offending values become message text, and errno
 * values are first folded into a smaller set of codes. The messages pass through the Error
 * constructor, which makes NUL bytes visible before the base class stores the text.
 */
#include "Errors.h"

#include <cerrno>

#include "Convert.h"

namespace platform {

namespace {
std::string IoText(int code) {
    switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kAccessDenied: return "File access denied";
    case kReadBeyondEnd: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    // kDeviceError has no text of its own and reads "I/O error 1117".
    default: return "I/O error " + std::to_string(code);
    }
}
}  // namespace

// The symbol takes three bytes in UTF-8, so the result can be longer than the input: a, NUL, b
// becomes five bytes. Text without a NUL comes back unchanged.
std::string VisibleText(const std::string& text) {
    if (text.find('\0') == std::string::npos) return text;
    std::string shown;
    for (char c : text) {
        if (c == '\0')
            shown += "\xE2\x90\x80";  // U+2400 SYMBOL FOR NULL
        else
            shown += c;
    }
    return shown;
}

Error::Error(const std::string& text) : std::runtime_error(VisibleText(text)) {}

InOutError::InOutError(int code) : Error(IoText(code)), code_(code) {}

// Several causes share one code, so an InOutError made from the result tells the kind of failure
// and no longer the exact errno.
int IoCodeOfErrno(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV: return kFileNotFound;
    case ENAMETOOLONG:
    case ELOOP: return kInvalidFilename;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:  // a running program opened for writing
    case EBUSY:
    case EEXIST:
    case ENOTEMPTY:
    case EXDEV: return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EIO: return kDeviceError;
    // A value without a case keeps its own number: EINVAL, 22 on Linux, is shown as "I/O error
    // 22".
    default: return err;
    }
}

ConvertError ConvertError::NotInteger(const std::string& text) {
    return ConvertError("'" + text + "' is not a valid integer value");
}

ConvertError ConvertError::NotFloat(const std::string& text) {
    return ConvertError("'" + text + "' is not a valid floating point value");
}

// The message gives the bound, not the file's real size: a maxBytes of 1000000 reads "is larger
// than 1,000,000 bytes".
FileTooLarge::FileTooLarge(const std::string& path, std::int64_t maxBytes)
    : Error(path + " is larger than " + GroupedDigits(maxBytes) + " bytes"), maxBytes_(maxBytes) {}

// This and the two functions below only build the error; throwing it is up to the caller.
Error CannotOpenFile(const std::string& path) { return Error("Cannot open file " + path); }
Error CannotCreateFile(const std::string& path) { return Error("Cannot create file " + path); }
Error ListIndexOutOfBounds(long long index) {
    return Error("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace platform
