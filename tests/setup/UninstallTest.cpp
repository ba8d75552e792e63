// Uninstalling: the files of "Target.inf", the folders that are empty once
// they are gone, and the questions on the way.
#include "SetupFixture.h"

namespace setuptest {
namespace {

using forms::ModalResult;
using forms::MsgType;

// Installs the product, changes the disk or the prepared answer where the case needs it, clicks
// UnInstall and checks what is left on the drives. The click first looks for the program, the
// fourth target, and offers to install if it is missing; otherwise it asks for confirmation,
// deletes the files and then the folders that have become empty. Answers must be queued before the
// click, since the questions are put while it runs. Without a queued answer the questions count as
// accepted.
class Uninstalling : public SetupTest {};

TEST_F(Uninstalling, RemovesTheFilesAndTheEmptyFolders) {
    WriteDistribution();
    StartAndInstall();
    // Installing moves the same gauge, so its entries are dropped to leave only the uninstall's
    // steps in the log.
    Backend.GaugeLog.clear();
    Form->UnInstall->Click();

    ASSERT_EQ(Backend.Messages.size(), 1u);
    EXPECT_EQ(Backend.Messages[0].Text,
              "This will \"Uninstall\" Quorvane v3.0 and all of its files.  Proceed with the uninstall?");
    EXPECT_EQ(Backend.Messages[0].Type, MsgType::Confirmation);
    EXPECT_EQ(Backend.Messages[0].Buttons, forms::MsgButtons::OkCancel);
    EXPECT_TRUE(fs::is_empty(Drive('C')));
    EXPECT_EQ(Form->Gauge1->MaxValue(), 6);
    // The gauge advances one step at a time up to its maximum of 6 and is then set back to 0.
    EXPECT_EQ(Backend.GaugeLog["Gauge1"], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Uninstall Finished.");
    EXPECT_EQ(Form->InstallSize->Caption(), "");
    EXPECT_EQ(Form->DiskSize->Caption(), "1000  mega bytes");
    EXPECT_EQ(Backend.Focused, Form->Cancle);

    // The lists stay loaded: the product installs again at once.
    Form->Install->Click();
    // Still only the uninstall's question: with all targets gone, the second installation has no
    // reason to warn that the product is already installed.
    EXPECT_EQ(Backend.Messages.size(), 1u);
    EXPECT_EQ(Read(OnDisk("C:\\P\\Quorvane")), StandardFiles()[3].Bytes);
}

TEST_F(Uninstalling, CancelRemovesNothing) {
    WriteDistribution();
    StartAndInstall();
    // A value that neither a reset to 0 nor a finished run would leave, so the later check shows
    // that cancelling does not touch the gauge at all.
    Form->Gauge1->SetProgress(3);
    Backend.Answer(ModalResult::Cancel);
    Form->UnInstall->Click();

    EXPECT_EQ(Backend.Messages.size(), 1u);
    for (const DistFile& file : StandardFiles()) EXPECT_TRUE(fs::exists(OnDisk(file.Target))) << file.Target;
    EXPECT_EQ(Form->Gauge1->Progress(), 3);
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Installation Finished.");
}

TEST_F(Uninstalling, LeavesFoldersThatStillHoldSomething) {
    struct Case {
        const char* layout;
        std::vector<std::string> folders;
        // Null when the case adds no file.
        const char* dataFile;  // written by the product after installation
        // Paths relative to drive C, in sorted order, because they are compared with a sorted
        // listing.
        std::vector<const char*> remaining;
    } cases[] = {
        {"two levels", {"C:\\P", "C:\\P\\A"}, nullptr, {}},
        {"three levels", {"C:\\P", "C:\\P\\A", "C:\\P\\A\\B"}, nullptr, {"P", "P/A"}},
        {"data file", {"C:\\P", "C:\\P\\A"}, "P/A/Invoice.dat", {"P", "P/A", "P/A/Invoice.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The earlier layouts leave folders and a data file behind, which would otherwise count as
        // leftovers of this one.
        fs::remove_all(Drive('C'));
        fs::create_directories(Drive('C'));
        WriteDistribution(StandardFiles(), c.folders);
        StartAndInstall();
        if (c.dataFile) Write(Drive('C') / c.dataFile, "data");
        Form->UnInstall->Click();

        std::vector<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(Drive('C')))
            left.push_back(fs::relative(entry.path(), Drive('C')).string());
        // A directory iterator gives its entries in no specified order.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, std::vector<std::string>(c.remaining.begin(), c.remaining.end()));
        if (c.dataFile) {
            EXPECT_EQ(Read(Drive('C') / c.dataFile), "data");
        }
    }
}

TEST_F(Uninstalling, DeletesOnTheDriveThatHoldsTheFile) {
    WriteDistribution();
    StartAndInstall();
    fs::create_directories(Drive('D') / "P");
    // The target list still says drive C, so the uninstall has to find the same path on another
    // drive.
    fs::rename(OnDisk("C:\\P\\Readme.txt"), Drive('D') / "P" / "Readme.txt");
    fs::create_directories(Drive('E') / "P");
    // A second file with the same path, on a later drive. Only the copy found on D may go; a
    // search that carried on after its first hit would delete this one too.
    Write(Drive('E') / "P" / "Readme.txt", "another");
    Form->UnInstall->Click();

    EXPECT_FALSE(fs::exists(Drive('D') / "P" / "Readme.txt"));
    EXPECT_EQ(Read(Drive('E') / "P" / "Readme.txt"), "another");
    EXPECT_TRUE(fs::is_empty(Drive('C')));
}

TEST_F(Uninstalling, OffersToInstallWhenTheProgramIsMissing) {
    for (ModalResult answer : {ModalResult::Cancel, ModalResult::Ok}) {
        SCOPED_TRACE(answer == ModalResult::Ok ? "OK" : "Cancel");
        // Removes what the cancelled round left installed. On the first round there is no such
        // folder, which remove_all accepts without an error.
        fs::remove_all(Drive('C') / "P");
        WriteDistribution();
        StartAndInstall();
        fs::remove(OnDisk("C:\\P\\Quorvane"));  // line 4; line 1 is still there
        Backend.Messages.clear();
        Backend.Answer(answer);
        Form->UnInstall->Click();

        ASSERT_GE(Backend.Messages.size(), 1u);
        EXPECT_EQ(Backend.Messages[0].Text, "Quorvane v3.0 is not Installed..... Install the program Now?");
        EXPECT_EQ(Backend.Messages[0].Type, MsgType::Error);
        EXPECT_EQ(Backend.Messages[0].Buttons, forms::MsgButtons::OkCancel);
        if (answer == ModalResult::Ok) {
            // Accepting the offer starts an installation that meets the targets still on disk, so
            // a warning follows the first question. It is accepted too, and the program file is
            // back afterwards.
            ASSERT_EQ(Backend.Messages.size(), 2u);
            EXPECT_EQ(Backend.Messages[1].Type, MsgType::Warning);  // "Already Installed"
            EXPECT_EQ(Read(OnDisk("C:\\P\\Quorvane")), StandardFiles()[3].Bytes);
        } else {
            EXPECT_EQ(Backend.Messages.size(), 1u);
            EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\Quorvane")));
            EXPECT_TRUE(fs::exists(OnDisk("C:\\P\\Readme.txt")));
        }
    }
}

TEST_F(Uninstalling, NeedsFourTargetsToTell) {
    auto files = StandardFiles();
    // Drops the program, the fourth file, leaving indexes 0 to 2. The look for index 3 then fails
    // before anything has been deleted, so all three files must survive.
    files.pop_back();
    WriteDistribution(files, StandardFolders());
    StartAndInstall();
    Form->UnInstall->Click();

    EXPECT_EQ(MessageTexts().back(), "List index out of bounds (3)");
    for (const DistFile& file : files) EXPECT_TRUE(fs::exists(OnDisk(file.Target))) << file.Target;
}

TEST_F(Uninstalling, FinishesWithoutAFolderList) {
    auto files = StandardFiles();
    // Puts every target directly in the drive's root, so that the installation needs no folder
    // from the empty list.
    for (DistFile& file : files) file.Target = "C:\\" + file.Source;
    WriteDistribution(files, {});
    StartAndInstall();
    Form->UnInstall->Click();

    EXPECT_EQ(Backend.Messages.size(), 1u);
    EXPECT_TRUE(fs::is_empty(Drive('C')));
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Uninstall Finished.");
}

}  // namespace
}  // namespace setuptest
