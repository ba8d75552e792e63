// Removing the installed product: every file of "Target.inf" and every folder
// of "Folders.inf" that is empty once the files are gone. Files the product
// wrote after installation keep their folders.
#include "DriveFallback.h"
#include "Install.h"
#include "ListLine.h"
#include "forms/Backend.h"
#include "platform/Drives.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"

namespace setup {

void TSetForm::UnInstallClick() {
    auto program = platform::LocalPath(Line(*FileNames, 3));
    if (!program || !platform::Files().Exists(*program)) {
        if (forms::MessageDlg(ProductName() + " is not Installed..... Install the program Now?", forms::MsgType::Error,
                              forms::MsgButtons::OkCancel) == forms::ModalResult::Ok)
            InstallClick();
        return;
    }
    if (forms::MessageDlg("This will \"Uninstall\" " + ProductName() +
                              " and all of its files.  Proceed with the uninstall?",
                          forms::MsgType::Confirmation, forms::MsgButtons::OkCancel) != forms::ModalResult::Ok)
        return;

    Gauge1->SetMaxValue(FileNames->Count() + Folders->Count());
    for (const std::string& file : FileNames->Items()) {
        DeleteTargetFile(file);
        Gauge1->AddProgress(1);
    }
    // Parents come first in the list, so this pass removes the deepest
    // folders; the top folder goes once its subfolders are gone.
    for (const std::string& folder : Folders->Items()) {
        RemoveFolder(folder);
        Gauge1->AddProgress(1);
    }
    if (Folders->Count() > 0) RemoveFolder(Folders->Item(0));
    Finish(ProductName() + " Uninstall Finished.");
}

// A file the system would not remove stops the uninstall with its error, so
// that it is not reported finished while the product is still there.
void TSetForm::DeleteTargetFile(const std::string& path) {
    if (WithDriveFallback(path, [](const std::string& local) { return platform::Files().Remove(local); })) return;
    if (WithDriveFallback(path, [](const std::string& local) { return platform::Files().Exists(local); }))
        throw platform::InOutError(platform::kAccessDenied);
}

// Only an empty folder is removed.
void TSetForm::RemoveFolder(const std::string& path) {
    WithDriveFallback(path, [](const std::string& local) { return platform::Files().RemoveFolder(local); });
}

}  // namespace setup
