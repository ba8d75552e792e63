// One Quorvane per data folder: two desks on one folder would each rewrite
// the files from what they alone had read, and lose the other's changes.
#include "Main.h"
#include "forms/Backend.h"

namespace desk {

namespace {

std::string HolderText(const platform::FolderLock& lock) {
    if (lock.HolderProcess() <= 0) return "";
    const std::string host = lock.HolderHost().empty() ? "" : " on host " + lock.HolderHost();
    return " (process " + std::to_string(lock.HolderProcess()) + host + ")";
}

std::string RefusalText(const platform::FolderLock& lock, const std::string& folder) {
    if (lock.Result() == platform::FolderLock::Outcome::Held)
        return "Another Quorvane is already working on the data folder " + folder + HolderText(lock) +
               ". Close it first, or start this one in another folder.";
    return "Quorvane cannot lock the data folder " + folder + ": " + lock.Reason() +
           ". Without the lock another Quorvane could work on the folder at the same time, so this one ends.";
}

}  // namespace

bool TMainForm::LockDataFolder(const std::string& folder) {
    folderLock_ = std::make_unique<platform::FolderLock>(folder);
    const auto outcome = folderLock_->Result();
    if (outcome == platform::FolderLock::Outcome::Taken || outcome == platform::FolderLock::Outcome::Unneeded)
        return true;
    folderRefused_ = true;
    forms::MessageDlg(RefusalText(*folderLock_, folder), forms::MsgType::Error, forms::MsgButtons::Ok);
    forms::CurrentBackend()->Terminate();
    return false;
}

}  // namespace desk
