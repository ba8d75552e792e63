#pragma once
// The errors the system reports to the user. Each carries the system's own
// text; a handler catches Error and shows what() in an error box.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    // The whole text is kept: a NUL byte (padding of a stored field) shows
    // as the symbol for NUL instead of ending the text where it stands.
    explicit Error(const std::string& text);
};

// The text with each NUL byte made visible.
std::string VisibleText(const std::string& text);

// A failed file operation with its error number.
enum IoCode : int {
    kFileNotFound = 2,
    kInvalidFilename = 3,  // a name too long, or a loop of links
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kReadBeyondEnd = 100,
    kDiskFull = 101,
    kDeviceError = 1117,  // a failing disk (EIO)
};

class InOutError : public Error {
public:
    explicit InOutError(int code);
    int Code() const { return code_; }

private:
    int code_;
};

// The error number of an errno value.
int IoCodeOfErrno(int err);

// Text that does not convert to a number.
class ConvertError : public Error {
public:
    using Error::Error;
    static ConvertError NotInteger(const std::string& text);
    static ConvertError NotFloat(const std::string& text);
};

// A file larger than the most the program reads of its kind.
class FileTooLarge : public Error {
public:
    FileTooLarge(const std::string& path, std::int64_t maxBytes);
    std::int64_t MaxBytes() const { return maxBytes_; }

private:
    std::int64_t maxBytes_;
};

// "Cannot open file %s", "Cannot create file %s", "List index out of bounds (%d)".
Error CannotOpenFile(const std::string& path);
Error CannotCreateFile(const std::string& path);
Error ListIndexOutOfBounds(long long index);

}  // namespace platform
