#pragma once
// The errors the system reports to the user. Each carries the system's own
// text; a handler catches Error and shows what() in an error box.
#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file operation with its error number.
enum IoCode : int {
    kFileNotFound = 2,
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

// "Cannot open file %s", "Cannot create file %s", "List index out of bounds (%d)".
Error CannotOpenFile(const std::string& path);
Error CannotCreateFile(const std::string& path);
Error ListIndexOutOfBounds(long long index);

}  // namespace platform
