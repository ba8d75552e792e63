/*
 * Builds the setup window, fills it from the files beside Setup and starts an installation from
 * its button. Showing the window loads the lists, and the later steps read product name, sources
 * and targets from those list controls by line number. Source line k belongs to target line k, so
 * the two lists must stay in step. A run is bracketed by BeginRun and Finish, which share the
 * finished flag, the saved size text and the paths left for links.
 */
#include "Install.h"

#include <algorithm>

#include "ListLine.h"
#include "SetupPaths.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "platform/Drives.h"
#include "platform/File.h"

namespace setup {

namespace {

// Shared by the constructor and BeginRun, so the label gets back exactly the text it started with.
constexpr const char* kSpaceRequired = "Space Required:";

// Decimal units, with the rest cut off by integer division: 1234567 bytes show as 1234 kilo bytes.
std::string KiloBytes(std::int64_t bytes) { return std::to_string(bytes / 1000) + "  kilo bytes"; }
std::string MegaBytes(std::int64_t bytes) { return std::to_string(bytes / 1000000) + "  mega bytes"; }

forms::ListBox* AddList(forms::Form& form, std::string name, forms::Bounds b, std::string spoken) {
    auto* list = form.Add<forms::ListBox>(&form, std::move(name));
    list->SetBounds(b);
    list->SetAccessibleName(std::move(spoken));
    return list;
}

}  // namespace

TSetForm::TSetForm() : Form("SetForm", "Setup", 497, 339) {
    using forms::AddButton;
    using forms::AddLabel;
    SetBorder(forms::BorderStyle::Single);

    Bevel1 = Add<forms::Bevel>(this, "Bevel1");
    Bevel1->SetBounds({8, 8, 273, 123});
    Bevel1->SetStyle(forms::BevelStyle::Raised);
    Image1 = Add<forms::Image>(this, "Image1");
    Image1->SetBounds({12, 12, 265, 115});
    ListBox1 = AddList(*this, "ListBox1", {8, 139, 273, 150}, "License");
    ListBox1->SetColor(forms::ListColor::Silver);

    Label1 = AddLabel(*this, this, "Label1", "The following files will", {290, 8, 199, 16});
    Label1->SetBold(true);
    Label3 = AddLabel(*this, this, "Label3", "be Installed on your computer:", {290, 24, 199, 16});
    Label3->SetBold(true);
    FileNames = AddList(*this, "FileNames", {290, 44, 199, 206}, "Files to install");
    Gauge1 = Add<forms::Gauge>(this, "Gauge1");
    Gauge1->SetBounds({290, 258, 199, 31});
    Gauge1->SetBold(true);
    Gauge1->SetProgress(0);

    // The sizes sit beside the buttons, where the end-of-run text that
    // replaces Label2 has room to run on under the emptied size.
    Label2 = AddLabel(*this, this, "Label2", kSpaceRequired, {8, 299, 240, 16});
    // This size and the free space below are only starting texts; FormShow replaces both with
    // measured values.
    InstallSize = AddLabel(*this, this, "InstallSize", "1230 kilo bytes", {112, 299, 136, 16});
    Label4 = AddLabel(*this, this, "Label4", "Free Disk Space:", {8, 316, 100, 16});
    DiskSize = AddLabel(*this, this, "DiskSize", "2521 mega bytes", {112, 316, 136, 16});

    Install = AddButton(*this, this, "Install", "Install", "Install Kestrum v4.0", "install", {254, 299, 75, 32});
    UnInstall =
        AddButton(*this, this, "UnInstall", "Uninstall", "Unstall Kestrum v4.0", "uninstall", {334, 299, 75, 32});
    Cancle = AddButton(*this, this, "Cancle", "Close", "Exit Installation", "close", {414, 299, 75, 32});

    // The form is 497 wide and these two lists start at 520, which keeps them out of view while
    // their lines stay readable to the code.
    SourceFiles = AddList(*this, "SourceFiles", {520, 8, 120, 97}, "Source files");
    Folders = AddList(*this, "Folders", {520, 113, 120, 97}, "Folders");

    Install->OnClick = [this] { InstallClick(); };
    UnInstall->OnClick = [this] { UnInstallClick(); };
    Cancle->OnClick = [this] { CancleClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    FormCreate();
}

// --- handlers ---

void TSetForm::FormCreate() { RemoveMinMaxBoxes(); }

// A failing step ends the start with its error box; the window stays open
// with what the earlier steps filled in.
void TSetForm::FormShow() {
    // The loop below adds to this total, so without the reset a second showing would count every
    // file twice.
    RequiredBytes = 0;
    // SetupFile joins names to this folder, so it has to be set before the first load.
    SetupFolder = platform::Files().CurrentFolder();

    ListBox1->LoadFromFile(SetupFile("License.txt"));
    Image1->LoadFromFile(SetupFile("Logo.bmp"));
    FileNames->LoadFromFile(SetupFile("Target.inf"));
    SourceFiles->LoadFromFile(SetupFile("Source.inf"));
    Folders->LoadFromFile(SetupFile("Folders.inf"));
    // The product name is the first licence line, so this must come after ListBox1 is loaded.
    SetCaption(ProductName() + " Setup");
    // This writes the first source file, which the loop below opens to measure; it also needs
    // SourceFiles loaded already.
    RestoreShortcut();

    for (int k = 0; k < FileNames->Count(); ++k) {
        platform::File source(SetupFile(SourceName(k)), platform::OpenMode::Read);
        RequiredBytes += source.Size();
        source.Close();
    }
    InstallSize->SetCaption(KiloBytes(RequiredBytes));

    std::int64_t freeBytes = FreeBytes();
    DiskSize->SetCaption(MegaBytes(freeBytes));
    // An unknown amount of free space arrives as -1, which is below any total, so Setup ends in
    // that case too.
    if (freeBytes < RequiredBytes) {
        forms::MessageDlg("Not enough DiskSpace to install " + ProductName() + ", Setup Aborting!",
                          forms::MsgType::Error, forms::MsgButtons::Ok);
        forms::CurrentBackend()->Terminate();
        return;
    }
    Install->SetFocus();
}

void TSetForm::InstallClick() {
    // Only the first target, on the drive as written, decides whether the update question appears;
    // a path that does not resolve skips it.
    auto first = platform::LocalPath(Line(*FileNames, 0));
    if (first && platform::Files().Exists(*first) &&
        forms::MessageDlg(ProductName() +
                              " Already Installed..... Do you want to \"UPDATE\" Your current program with this new "
                              "version and its files shown in the list box to the right?",
                          forms::MsgType::Warning, forms::MsgButtons::OkCancel) != forms::ModalResult::Ok)
        return;
    // Begun after the question, so a cancel leaves the previous end text standing. The self-copy
    // check precedes the folders because it must refuse before anything is made, and the folders
    // precede the files that go into them.
    BeginRun();
    if (RefuseSelfCopies()) return;
    CreateFolders();
    CopyFiles();
}

void TSetForm::CancleClick() { Close(); }

void TSetForm::FormClose() { forms::CurrentBackend()->Terminate(); }

// --- helpers ---

std::string TSetForm::ProductName() const { return Line(*ListBox1, 0); }

std::string TSetForm::JoinSetupPath(const std::string& name) const { return setup::JoinSetupPath(SetupFolder, name); }

std::string TSetForm::SetupFile(const std::string& name) const {
    std::string path = JoinSetupPath(name);
    // A path that does not resolve is passed on as written.
    return platform::LocalPath(path).value_or(path);
}

// Throws for an index past the end, an empty line or a name that leads out of the setup folder.
// The reference points into the list, so it should not be kept across a reload.
const std::string& TSetForm::SourceName(int index) const {
    const std::string& name = Line(*SourceFiles, index);
    if (name.empty()) throw platform::CannotOpenFile(EmptyLine("Source.inf", index));
    if (!InsideSetupFolder(name)) throw platform::CannotOpenFile(name);
    return name;
}

// Turns a refused source line into an empty path, so an uninstall can go on to the other files.
std::string TSetForm::InstalledFrom(int index) const {
    try {
        return SetupFile(SourceName(index));
    } catch (const platform::Error&) {
        return "";
    }
}

std::int64_t TSetForm::FreeBytes() const {
    auto root = platform::Drives().Root('C');
    return root ? platform::Files().FreeSpace(*root) : -1;
}

void TSetForm::ShowFreeBytes() { DiskSize->SetCaption(MegaBytes(FreeBytes())); }

void TSetForm::BeginRun() {
    // Cleared even when the last run did not finish: a run stopped by an error may have left paths
    // here that the next end message would name again.
    Left.clear();
    if (!finished_) return;
    Label2->SetCaption(kSpaceRequired);
    InstallSize->SetCaption(sizeBeforeFinish_);
    finished_ = false;
}

void TSetForm::LeaveForLink(const std::string& drivePath) {
    // The same path can be reported twice in one run, as when the uninstall tries the top folder
    // again, but is named once.
    if (std::find(Left.begin(), Left.end(), drivePath) == Left.end()) Left.push_back(drivePath);
}

void TSetForm::Finish(const std::string& text, const std::string& notDone) {
    // Saved only on the first finish: a second one would find the caption already emptied and lose
    // the size that BeginRun puts back.
    if (!finished_) sizeBeforeFinish_ = InstallSize->Caption();
    finished_ = true;
    Label2->SetCaption(text);
    InstallSize->SetCaption("");
    ShowFreeBytes();
    Gauge1->SetProgress(0);
    Cancle->SetFocus();
    // The warning comes last, when the window already shows the finished state behind it.
    if (Left.empty()) return;
    std::string names;
    for (const std::string& path : Left) names += "\n" + path;
    forms::MessageDlg(notDone + ", since each is a symbolic link that Setup did not make or lies behind one:" + names,
                      forms::MsgType::Warning, forms::MsgButtons::Ok);
}

}  // namespace setup
