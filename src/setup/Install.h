#pragma once
// TSetForm, the setup window: shows the product's logo, licence and files,
// installs them from the folder Setup was started in, and removes them again.
// Everything it knows about the product comes from the files beside it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lists.h"

namespace setup {

class TSetForm : public forms::Form {
public:
    TSetForm();

    // --- controls ---
    forms::Bevel* Bevel1;
    forms::Image* Image1;      // "Logo.bmp"
    forms::ListBox* ListBox1;  // "License.txt"; its first line is the product name
    forms::Label *Label1, *Label3;
    forms::ListBox* FileNames;  // "Target.inf"
    forms::Label *Label2, *InstallSize;
    forms::Label *Label4, *DiskSize;
    forms::Gauge* Gauge1;
    forms::Button *Install, *UnInstall, *Cancle;
    forms::ListBox* SourceFiles;  // "Source.inf", out of sight
    forms::ListBox* Folders;      // "Folders.inf", out of sight

    // --- state ---
    std::string SetupFolder;  // taken when the window is first shown
    std::int64_t RequiredBytes = 0;
    // What the last installation or uninstallation left for a symbolic link
    // in its way, as the lists name it; named in its end message.
    std::vector<std::string> Left;

    // --- handlers ---
    void FormCreate();
    void FormShow();
    void InstallClick();
    void UnInstallClick();  // Uninstall.cpp
    void CancleClick();
    void FormClose();

    // --- installation (InstallFiles.cpp) ---
    std::string JoinSetupPath(const std::string& name) const;
    void RestoreShortcut();
    void CreateFolders();
    void CopyFiles();
    // True, after an error box, when a source file is its own target.
    bool RefuseSelfCopies();
    // The drive path at which the file was created; nullopt when a link
    // stands in its way (the target is then in Left).
    std::optional<std::string> CreateTargetFile(const std::string& target);

    // --- uninstallation (Uninstall.cpp) ---
    // `source` is the file it was installed from: on a drive other than the
    // one written, only a file of the same bytes is taken as installed.
    void DeleteTargetFile(const std::string& path, const std::string& source);
    // True when it was removed.
    bool RemoveFolder(const std::string& path);

private:
    std::string ProductName() const;
    // The path of this system for a file beside Setup.
    std::string SetupFile(const std::string& name) const;
    // Line k of "Source.inf", which must name a file beside Setup.
    const std::string& SourceName(int index) const;
    // The path of the file line k was installed from; empty when "Source.inf"
    // names none.
    std::string InstalledFrom(int index) const;
    std::int64_t FreeBytes() const;
    void ShowFreeBytes();
    // The start of an installation or uninstallation: an earlier one's end
    // text goes, so that one that fails is not shown finished.
    void BeginRun();
    void LeaveForLink(const std::string& drivePath);
    // The end of an installation or uninstallation; what it left is named
    // after `notDone` ("Not installed").
    void Finish(const std::string& text, const std::string& notDone);

    bool finished_ = false;
    std::string sizeBeforeFinish_;  // InstallSize as it was before the end text
};

}  // namespace setup
