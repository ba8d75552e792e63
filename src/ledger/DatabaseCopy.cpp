#include "DatabaseCopy.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/RollbackJournal.h"
#include "platform/SameFile.h"

namespace ledger {

namespace {

// The gauge counts the 501-byte blocks the copy has always been shown in;
// the bytes themselves move in blocks large enough to copy at the disk's pace.
constexpr std::int64_t kGaugeBlock = 501;
constexpr std::size_t kCopyBlock = 1 << 20;

int GaugeValue(std::int64_t steps) { return steps > INT_MAX ? INT_MAX : static_cast<int>(steps); }

// In the order a copy goes: the source opened (a missing one fails before
// the destination is touched), the gauge set, the new content written beside
// the destination, which it replaces only once it is whole and on the disk.
// The gauge moves as a copy read by read in 501-byte blocks moves it: one
// step a block, the short last block and the read that finds the end one
// step each, never beyond its maximum.
void Copy(const std::string& source, const std::string& destination, const std::string& tmp, forms::Gauge& gauge) {
    if (platform::IsSameFile(source, destination)) throw SameFileError(destination);
    // A working file's change that failed and could not be undone is rolled
    // back before the file is copied or replaced.
    platform::SettleLeftChange(source);
    platform::SettleBeforeReplacing(destination);
    platform::File from(source, platform::OpenMode::Read);
    const std::int64_t size = from.Size();
    gauge.SetMaxValue(GaugeValue(size / kGaugeBlock));
    const std::int64_t start = gauge.Progress();
    platform::FileReplacement to(destination, tmp);
    const auto block = std::make_unique<char[]>(kCopyBlock);
    std::int64_t copied = 0;
    for (;;) {
        const std::size_t numRead = from.Read(block.get(), kCopyBlock);
        if (numRead == 0) break;
        to.Write(block.get(), numRead);
        copied += static_cast<std::int64_t>(numRead);
        gauge.SetProgress(GaugeValue(start + copied / kGaugeBlock));
    }
    gauge.SetProgress(GaugeValue(start + (copied + kGaugeBlock - 1) / kGaugeBlock + 1));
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
