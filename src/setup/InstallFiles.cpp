// The steps of an installation: the restored shortcut, the folders and the
// copied files.
#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "DriveFallback.h"
#include "Install.h"
#include "ListLine.h"
#include "SetupPaths.h"
#include "SetupSettings.h"
#include "forms/Backend.h"
#include "platform/Drives.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/LastingFolders.h"
#include "platform/SameFile.h"

namespace setup {

namespace {
constexpr std::size_t kBlockBytes = 101;
}  // namespace

// The shortcut travels masked; restored, it is the first source file and is
// installed with the others.
void TSetForm::RestoreShortcut() {
    char buffer[kShortcutBytes];
    platform::File masked(SetupFile("Icon.lnk"), platform::OpenMode::Read);
    std::size_t count = masked.Read(buffer, sizeof buffer);
    masked.Close();
    for (std::size_t i = 0; i < count; ++i) buffer[i] = static_cast<char>(buffer[i] ^ kShortcutMask);

    const std::string& name = Line(*SourceFiles, 0);
    if (name.empty()) throw platform::CannotCreateFile(EmptyLine("Source.inf", 0));
    if (!InsideSetupFolder(name)) throw platform::CannotCreateFile(name);
    platform::FileReplacement restored(SetupFile(name));
    restored.Write(buffer, count);
    restored.Commit();
}

// Only the last level of each folder is made; "Folders.inf" lists parents
// first. A folder that is already there counts as made, so it is not made
// again on another drive. A folder made lasts with the files copied into it.
void TSetForm::CreateFolders() {
    for (const std::string& folder : Folders->Items()) {
        DriveTry made = WithDriveFallback(folder, Folders->Items(), [](const std::string& path) {
            return platform::MakeFolderLasting(path) || platform::Files().IsFolder(path);
        });
        if (made.Link) LeaveForLink(*made.Link);
    }
}

void TSetForm::CopyFiles() {
    Gauge1->SetMaxValue(static_cast<int>(std::min<std::int64_t>(RequiredBytes / kBlockBytes, INT_MAX)));
    std::set<std::string> copied;
    for (int k = 0; k < FileNames->Count(); ++k) {
        std::string source = SetupFile(SourceName(k));
        // A target listed again is the file already copied.
        if (!copied.insert(PlaceOf(FileNames->Item(k))).second) continue;
        auto created = CreateTargetFile(FileNames->Item(k));
        if (!created) continue;
        std::string target = *platform::LocalPath(*created);

        // The new file is made beside the old one and renamed into place, so
        // a program that is running keeps running and a failed copy leaves
        // the old file whole.
        platform::File from(source, platform::OpenMode::Read);
        platform::FileReplacement to(target);
        char block[kBlockBytes];
        std::size_t count;
        do {
            count = from.Read(block, sizeof block);
            to.Write(block, count);
            Gauge1->AddProgress(1);
        } while (count > 0);
        from.Close();
        to.CopyExecutable(source);
        to.Commit();
    }
    Finish(ProductName() + " Installation Finished.", "Not installed");
}

// A source that is its own target (Setup started in the folder it installs
// into) would be replaced by itself: refused before anything is written.
bool TSetForm::RefuseSelfCopies() {
    for (int k = 0; k < FileNames->Count(); ++k) {
        const std::string source = SetupFile(SourceName(k));
        const std::string& target = FileNames->Item(k);
        for (char drive : {target.empty() ? 'C' : target[0], 'D', 'E', 'F', 'G'}) {
            auto local = platform::LocalPath(OnDrive(target, drive));
            if (!local || !platform::IsSameFile(source, *local)) continue;
            forms::MessageDlg("\"" + source + "\" is the file it would be installed as: start Setup from the " +
                                  ProductName() + " distribution folder, not from the folder it installs into.",
                              forms::MsgType::Error, forms::MsgButtons::Ok);
            return true;
        }
    }
    return false;
}

std::optional<std::string> TSetForm::CreateTargetFile(const std::string& target) {
    std::optional<platform::InOutError> firstError;
    DriveTry created = WithDriveFallback(target, Folders->Items(), [&](const std::string& path) {
        // The file can be made where its replacement can: the old file
        // itself is not touched until the copy is whole.
        try {
            platform::FileReplacement file(path);
            file.Abandon();
            return true;
        } catch (const platform::InOutError& error) {
            if (!firstError) firstError = error;
            return false;
        }
    });
    if (created.Done) return created.Done;
    if (created.Link) {
        LeaveForLink(*created.Link);
        return std::nullopt;
    }

    forms::MessageDlg("Could not transfer \"File: \"" + OnDrive(target, 'X') +
                          " Please verify if this path exsists on your computer where this file is to go, report the "
                          "correct path to: " +
                          kSupportAddress,
                      forms::MsgType::Error, forms::MsgButtons::Ok);
    throw firstError.value_or(platform::InOutError(platform::kFileNotFound));
}

}  // namespace setup
