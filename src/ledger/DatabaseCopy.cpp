#include "DatabaseCopy.h"

#include <climits>
#include <cstdint>

#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/SameFile.h"

namespace ledger {

namespace {

constexpr std::size_t kBlockSize = 501;

// In the order a copy goes: the source opened (a missing one fails before
// the destination is touched), the gauge set, the new content written beside
// the destination, which it replaces only once it is whole and on the disk.
void Copy(const std::string& source, const std::string& destination, const std::string& tmp, forms::Gauge& gauge) {
    if (platform::IsSameFile(source, destination)) throw SameFileError(destination);
    platform::File from(source, platform::OpenMode::Read);
    const std::int64_t blocks = from.Size() / static_cast<std::int64_t>(kBlockSize);
    gauge.SetMaxValue(blocks > INT_MAX ? INT_MAX : static_cast<int>(blocks));
    platform::FileReplacement to(destination, tmp);
    char block[kBlockSize];
    std::size_t numRead = 0;
    do {
        numRead = from.Read(block, sizeof block);
        if (numRead > 0) to.Write(block, numRead);
        gauge.AddProgress(1);
    } while (numRead > 0);
    from.Close();
    to.Commit();
}

}  // namespace

void CopyDatabaseFile(const std::string& source, const std::string& destination, forms::Gauge& gauge) {
    Copy(source, destination, "", gauge);
}

void ReplaceDatabaseFile(const std::string& source, const std::string& working, const std::string& tmp,
                         forms::Gauge& gauge) {
    Copy(source, working, tmp, gauge);
}

platform::Error SameFileError(const std::string& path) {
    return platform::Error("\"" + path + "\" is the file being copied: choose another file.");
}

}  // namespace ledger
