// Removing the installed product: every file of "Target.inf" and every folder
// of "Folders.inf" that is empty once the files are gone. Files the product
// wrote after installation keep their folders, and nothing is removed that
// this installation did not put there.
#include <algorithm>
#include <set>
#include <vector>

#include "DriveFallback.h"
#include "Install.h"
#include "ListLine.h"
#include "forms/Backend.h"
#include "platform/Drives.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/LastingFolders.h"

namespace setup {

namespace {

// True when both files hold the same bytes; false when either cannot be read.
bool SameBytes(const std::string& a, const std::string& b) {
    try {
        platform::File first(a, platform::OpenMode::Read), second(b, platform::OpenMode::Read);
        if (first.Size() != second.Size()) return false;
        std::vector<char> blockA(65536), blockB(65536);
        for (;;) {
            std::size_t count = first.Read(blockA.data(), blockA.size());
            if (second.Read(blockB.data(), blockB.size()) != count ||
                !std::equal(blockA.begin(), blockA.begin() + static_cast<std::ptrdiff_t>(count), blockB.begin()))
                return false;
            if (count == 0) return true;
        }
    } catch (const platform::Error&) {
        return false;
    }
}

}  // namespace

void TSetForm::UnInstallClick() {
    auto program = platform::LocalPath(Line(*FileNames, 3));
    if (!program || !platform::Files().Exists(*program)) {
        if (forms::MessageDlg(ProductName() + " is not Installed..... Install the program Now?", forms::MsgType::Error,
                              forms::MsgButtons::OkCancel) == forms::ModalResult::Ok)
            InstallClick();
        return;
    }
    if (forms::MessageDlg(
            "This will \"Uninstall\" " + ProductName() + " and all of its files.  Proceed with the uninstall?",
            forms::MsgType::Confirmation, forms::MsgButtons::OkCancel) != forms::ModalResult::Ok)
        return;
    BeginRun();

    Gauge1->SetMaxValue(FileNames->Count() + Folders->Count());
    // A file or folder listed again is removed once: a second try would
    // reach for one of that name on another drive.
    std::set<std::string> tried;
    for (int k = 0; k < FileNames->Count(); ++k) {
        const std::string& file = FileNames->Item(k);
        if (tried.insert(PlaceOf(file)).second) DeleteTargetFile(file, InstalledFrom(k));
        Gauge1->AddProgress(1);
    }
    // Parents come first in the list, so this pass removes the deepest
    // folders; the top folder goes once its subfolders are gone.
    std::set<std::string> removed;
    for (const std::string& folder : Folders->Items()) {
        if (!removed.count(PlaceOf(folder)) && RemoveFolder(folder)) removed.insert(PlaceOf(folder));
        Gauge1->AddProgress(1);
    }
    if (Folders->Count() > 0 && !removed.count(PlaceOf(Folders->Item(0)))) RemoveFolder(Folders->Item(0));
    Finish(ProductName() + " Uninstall Finished.", "Not removed");
}

// A file the system would not remove stops the uninstall with its error, so
// that it is not reported finished while the product is still there; a
// removal lasts through a power cut, so a finished uninstall stays done. On the
// other drives a file of that name is taken only when it is the one this
// installation copies there: anything else is the user's.
void TSetForm::DeleteTargetFile(const std::string& path, const std::string& source) {
    const auto asWritten = platform::Drives().Resolve(path);
    bool refused = false;
    DriveTry tried = WithDriveFallback(path, Folders->Items(), [&](const std::string& local) {
        if (!platform::Files().Exists(local)) return false;
        if (local != asWritten && !SameBytes(local, source)) return false;
        if (platform::RemoveLasting(local)) return true;
        refused = true;
        return false;
    });
    if (tried.Link)
        LeaveForLink(*tried.Link);
    else if (!tried.Done && refused)
        throw platform::InOutError(platform::kAccessDenied);
}

// Only an empty folder is removed, and only on the first drive that holds
// it: a folder of that name on another drive is not this installation's.
bool TSetForm::RemoveFolder(const std::string& path) {
    bool removed = false;
    DriveTry tried = WithDriveFallback(path, Folders->Items(), [&](const std::string& local) {
        removed = platform::RemoveFolderLasting(local);
        return removed || platform::Files().IsFolder(local);
    });
    if (tried.Link) LeaveForLink(*tried.Link);
    return removed;
}

}  // namespace setup
