#pragma once
// What the hardware allows, measured on the same files as the actions: the
// floor each action is compared with.
#include <filesystem>
#include <functional>
#include <string>

#include "Repeater.h"

namespace bench {

// Open, read() the whole file into one aligned buffer of 1 MiB, close.
void RawRead(const std::filesystem::path& file);
// Read the file in 1 MiB blocks into a new file, fsync it, close both.
void CopyAndSync(const std::filesystem::path& from, const std::filesystem::path& to);
// CopyAndSync into a new file beside `to`, renamed over it, the folder fsynced:
// a file replaced as safely as the database tools replace one.
void CopyReplaceAndSync(const std::filesystem::path& from, const std::filesystem::path& to);
// Append one invoice record's worth of bytes in one write, then fdatasync:
// one durable write.
void AppendRecordAndSync(const std::filesystem::path& file);
// Reads the names of the folder's entries.
void ListNames(const std::filesystem::path& folder);
// Writes back every dirty page of the file system that holds the folder.
void SyncFileSystem(const std::filesystem::path& folder);

// The baselines of one data folder, each timed afresh when asked for, just
// before the action it is compared with, so that both see the same machine.
class BaselineTimes {
public:
    BaselineTimes(const std::filesystem::path& dataFolder, Repeater& repeater);
    double ReadInventory();
    double ReadInvoices();
    // A copy renamed to a name that is free (Save As to a new file), or
    // over a file of the same size, kept from the go before (Open and the
    // delete's rewrite, which replace Invoice.dat).
    double ReplaceInvoices();
    double ReplaceInvoicesOverCopy();
    double AppendRecord();
    double ListFolder(const std::filesystem::path& folder);

private:
    double Median(const std::string& name, const std::function<void()>& go, const std::filesystem::path& scratch);

    std::filesystem::path inventory_, invoices_;
    Repeater& repeater_;
};

}  // namespace bench
