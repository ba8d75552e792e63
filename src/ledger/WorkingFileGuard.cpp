/*
 * Compares the chosen file with each working file by identity, not spelling, and on the first
 * match warns the user and tells the caller to stop.
 */
#include "WorkingFileGuard.h"

#include <filesystem>

#include "forms/Backend.h"
#include "platform/SameFile.h"

namespace ledger {

namespace {

const std::string* WorkingFileAt(const std::vector<std::string>& workingFiles, const std::string& chosen) {
    for (const std::string& working : workingFiles)
        if (platform::IsSameFile(chosen, working)) return &working;
    return nullptr;
}

}  // namespace

bool RefuseWorkingFile(const std::vector<std::string>& workingFiles, const std::string& chosen) {
    const std::string* working = WorkingFileAt(workingFiles, chosen);
    if (!working) return false;
    const std::string name = std::filesystem::path(*working).filename().string();
    // Options.dat ends in .dat but is worded as a plain "working file"; other .dat names, and .tmp
    // or .jnl ones, read "working database file".
    const bool database = name.ends_with(".dat") && name != "Options.dat";
    const bool companion = name.ends_with(".tmp") || name.ends_with(".jnl");
    forms::MessageDlg(
        "\"" + name + "\" is a working " + (database || companion ? "database " : "") + "file: choose another file.",
        forms::MsgType::Warning, forms::MsgButtons::Ok);
    return true;
}

}  // namespace ledger
