// Installing: the folders, the copied files, the drive fallback, the gauge,
// and where an installation stops.
#include <sys/stat.h>

#include "SetupFixture.h"
#include "setup/SetupSettings.h"

namespace setuptest {
namespace {

using forms::ModalResult;
using forms::MsgType;

// Googletest builds a new fixture for each test, so each starts with empty drives; a test that
// loops over cases has to clean up between them itself.
class Installing : public SetupTest {
protected:
    void ExpectInstalled(const std::vector<DistFile>& files) {
        // Read gives an empty string for a missing file, so existence is checked on its own:
        // without that, the zero-byte file would pass even if it was never created.
        for (const DistFile& file : files) {
            EXPECT_TRUE(fs::exists(OnDisk(file.Target))) << file.Target;
            EXPECT_EQ(Read(OnDisk(file.Target)), file.Bytes) << file.Target;
        }
    }
};

// The sizes cover no block, part of one, exactly one, exactly two, and many with a rest: 100,003
// is 990 blocks of 101 and 13 bytes more. The shortcut is laid out masked as Icon.lnk but compared
// with its plain bytes, so a mask left on fails the test.
TEST_F(Installing, CopiesEveryFileWhole) {
    // Sizes around the 101-byte block, and the restored shortcut first.
    std::vector<DistFile> files = {{"Quorvane.lnk", "C:\\P\\Quorvane.lnk", Bytes(1001, 1)},
                                   {"Empty", "C:\\P\\Empty", ""},
                                   {"One", "C:\\P\\A\\One", Bytes(1, 2)},
                                   {"Block", "C:\\P\\Block", Bytes(101, 3)},
                                   {"Blocks", "C:\\P\\A\\Blocks", Bytes(202, 4)},
                                   {"More", "C:\\P\\More", Bytes(100'003, 5)}};
    WriteDistribution(files, StandardFolders());
    // Only one source gets execute permission, so the checks below show that it is carried over
    // per file: More has it and Block does not.
    fs::permissions(Dist / "More", fs::perms::owner_exec | fs::perms::group_exec, fs::perm_options::add);
    StartAndInstall();

    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    ExpectInstalled(files);
    auto perms = fs::status(OnDisk("C:\\P\\More")).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::status(OnDisk("C:\\P\\Block")).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(Installing, ShowsTheProgressAndTheEnd) {
    WriteDistribution();
    Files.Free = 7'654'321'000;
    Start();
    Backend.GaugeLog.clear();
    // Changed after the window opened, so the caption of 7000 shows that the free space is read
    // again: 7,000,000,000 / 1,000,000.
    Files.Free = 7'000'000'000;
    Form->Install->Click();

    // The four files have 800 + 300 + 202 + 5000 = 6302 bytes, and 6302 / 101 rounds down to 62.
    EXPECT_EQ(Form->Gauge1->MaxValue(), 6302 / 101);
    const auto& log = Backend.GaugeLog["Gauge1"];
    ASSERT_GT(log.size(), 60u);
    // The last entry is left out, since the return to 0 would break the rule that the gauge does
    // not go down.
    for (std::size_t i = 1; i + 1 < log.size(); ++i) {
        EXPECT_GE(log[i], log[i - 1]);
        EXPECT_LE(log[i], 62);
    }
    EXPECT_EQ(log[log.size() - 2], 62);  // full before it goes back to 0
    EXPECT_EQ(Form->Gauge1->Progress(), 0);
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Installation Finished.");
    EXPECT_EQ(Form->InstallSize->Caption(), "");
    EXPECT_EQ(Form->DiskSize->Caption(), "7000  mega bytes");
    EXPECT_EQ(Backend.Focused, Form->Cancle);
}

TEST_F(Installing, AsksBeforeUpdatingAnInstallation) {
    WriteDistribution();
    StartAndInstall();
    Write(OnDisk("C:\\P\\Readme.txt"), "changed");

    // This answer serves the next box only; the second click below gets the default OK. The
    // changed readme tells the two apart: it survives Cancel and is overwritten after OK.
    Backend.Answer(ModalResult::Cancel);
    Form->Install->Click();
    ASSERT_EQ(Backend.Messages.size(), 1u);
    EXPECT_EQ(Backend.Messages[0].Text,
              "Quorvane v3.0 Already Installed..... Do you want to \"UPDATE\" Your current program with this new "
              "version and its files shown in the list box to the right?");
    EXPECT_EQ(Backend.Messages[0].Type, MsgType::Warning);
    EXPECT_EQ(Backend.Messages[0].Buttons, forms::MsgButtons::OkCancel);
    EXPECT_EQ(Read(OnDisk("C:\\P\\Readme.txt")), "changed");

    Form->Install->Click();  // OK
    EXPECT_EQ(Backend.Messages.size(), 2u);
    ExpectInstalled(StandardFiles());
}

// The folder list does not name C:\Q, so Setup does not make it and the file needs a drive that
// already has a Q folder. D: has none, while E: and F: both do, so the file must land on E: alone.
TEST_F(Installing, FallsBackToTheFirstDriveThatHoldsTheFolder) {
    auto files = StandardFiles();
    files.push_back({"Far", "C:\\Q\\Far", Bytes(500, 6)});
    WriteDistribution(files, StandardFolders());
    fs::create_directories(Drive('E') / "Q");
    fs::create_directories(Drive('F') / "Q");
    StartAndInstall();

    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    EXPECT_EQ(Read(Drive('E') / "Q" / "Far"), files.back().Bytes);
    EXPECT_FALSE(fs::exists(Drive('C') / "Q"));
    EXPECT_FALSE(fs::exists(Drive('D') / "Q"));
    EXPECT_FALSE(fs::exists(Drive('F') / "Q" / "Far"));
}

TEST_F(Installing, MakesEachFolderOnceOnTheFirstDriveThatTakesIt) {
    // C:\P is there already; C:\R\S has no parent on C: but has one on D:.
    WriteDistribution(StandardFiles(), {"C:\\P", "C:\\P\\A", "C:\\R\\S"});
    fs::create_directories(Drive('C') / "P");
    fs::create_directories(Drive('D') / "R");
    StartAndInstall();

    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    ExpectInstalled(StandardFiles());
    EXPECT_TRUE(fs::is_directory(Drive('D') / "R" / "S"));
    // A folder that exists already counts as made; if it were taken as a failure, the fallback
    // would leave a second P on one of these drives.
    for (char letter : {'D', 'E', 'F', 'G'}) EXPECT_FALSE(fs::exists(Drive(letter) / "P")) << letter;
    EXPECT_FALSE(fs::exists(Drive('C') / "R"));
}

TEST_F(Installing, StopsAtATargetThatCannotBeCreated) {
    auto files = StandardFiles();
    // No drive has a Nowhere folder, so the fallback finds no place either. At index 2 the entry
    // has two files before it, which stay installed, and two after it, which must not be reached.
    // Its 700 bytes raise the required size to 7002, shown as 7.
    files.insert(files.begin() + 2, {"Lost", "C:\\Nowhere\\Lost", Bytes(700, 7)});
    WriteDistribution(files, StandardFolders());
    StartAndInstall();

    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "Could not transfer \"File: \"X:\\Nowhere\\Lost Please verify if this path exsists on your computer "
                  "where this file is to go, report the correct path to: " +
                      std::string(setup::kSupportAddress),
                  "File not found"}));
    EXPECT_EQ(Backend.Messages[0].Type, MsgType::Error);
    ExpectInstalled({files[0], files[1]});
    EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\A\\Notes.txt")));
    EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\Quorvane")));
    EXPECT_EQ(Form->Label2->Caption(), "Space Required:");
    EXPECT_EQ(Form->InstallSize->Caption(), "7  kilo bytes");
    EXPECT_GT(Form->Gauge1->Progress(), 0);
}

TEST_F(Installing, StopsAtAFailingCopy) {
    struct Case {
        platform::FaultOp op;
        const char* message;
    } cases[] = {
        {platform::FaultOp::Read, "I/O error 1117"},
        {platform::FaultOp::Write, "Disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Files left by the previous case would satisfy ExpectInstalled even if this run copied
        // nothing.
        fs::remove_all(Drive('C') / "P");
        WriteDistribution();
        Backend.Messages.clear();
        Start();
        Files.FailAt(14, c.op);  // the first block of the notes file
        Form->Install->Click();
        Files.Reset();

        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        ExpectInstalled({StandardFiles()[0], StandardFiles()[1]});
        EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\Quorvane")));
        EXPECT_EQ(Form->Label2->Caption(), "Space Required:");
    }
}

// The window shows how the latest run went: one that fails after an earlier
// one finished shows the required size again, not the earlier end.
TEST_F(Installing, ALaterRunThatFailsIsNotShownFinished) {
    struct Case {
        const char* run;
        bool uninstallFirst;
        bool failUninstalling;  // else an installation fails
        const char* message;
    } cases[] = {
        {"an installation after an installation", false, false, "File not found"},
        {"an installation after an uninstallation", true, false, "File not found"},
        {"an uninstallation after an installation", false, true, "File access denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        fs::remove_all(Drive('C') / "P");
        WriteDistribution();
        StartAndInstall();
        if (c.uninstallFirst) Form->UnInstall->Click();
        // An empty size caption marks a finished run, so this makes sure there is an earlier end
        // for the failing run to replace.
        ASSERT_EQ(Form->InstallSize->Caption(), "");
        Backend.Messages.clear();
        if (c.failUninstalling) {
            Files.FailAt(1, platform::FaultOp::Remove, true);
            Form->UnInstall->Click();
            Files.Reset();
        } else {
            fs::remove(Dist / "Notes.txt");
            Form->Install->Click();
        }

        // A question can come before the failure, so only the last box is compared.
        EXPECT_EQ(MessageTexts().back(), c.message);
        EXPECT_EQ(Form->Label2->Caption(), "Space Required:");
        // 6302 / 1000 rounds down to 6, and the size returns after a failed uninstallation too.
        EXPECT_EQ(Form->InstallSize->Caption(), "6  kilo bytes");
    }
}

}  // namespace
}  // namespace setuptest
