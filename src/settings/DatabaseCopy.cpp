/*
 * Copies a database file block by block while moving a gauge, and builds on that copy to swap a
 * working database for another file. The swap goes through a temporary file and a rename, so the
 * working file is not written to during the copy.
 */
#include "DatabaseCopy.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/Errors.h"
#include "platform/File.h"

namespace settings {

namespace {
constexpr std::size_t kBlockSize = 501;
}

void CopyDatabaseFile(const std::string& source, const std::string& destination, forms::Gauge& gauge) {
    platform::File from(source, platform::OpenMode::Read);
    const std::int64_t blocks = from.Size() / static_cast<std::int64_t>(kBlockSize);
    // The gauge counts in int, so a larger block count is capped.
    gauge.SetMaxValue(blocks > INT_MAX ? INT_MAX : static_cast<int>(blocks));
    platform::File to(destination, platform::OpenMode::Create);
    char block[kBlockSize];
    std::size_t numRead = 0;
    // Only an empty read ends the loop; a shorter last block is written with just the bytes read.
    do {
        numRead = from.Read(block, sizeof block);
        if (numRead > 0) to.Write(block, numRead);
        gauge.AddProgress(1);
    } while (numRead > 0);
    from.Close();
    // The copy is flushed and closed before ReplaceDatabaseFile renames it.
    to.Flush();
    to.Close();
}

void ReplaceDatabaseFile(const std::string& source, const std::string& working, const std::string& tmp,
                         forms::Gauge& gauge) {
    try {
        CopyDatabaseFile(source, tmp, gauge);
        platform::Files().Rename(tmp, working);
    } catch (const platform::Error&) {
        // Drops the partial copy, then passes the same error on to the caller.
        platform::Files().Remove(tmp);
        throw;
    }
}

bool IsSameFile(const std::string& a, const std::string& b) {
    // With an error code given, equivalent does not throw: a path that cannot be examined gives
    // false.
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

}  // namespace settings
