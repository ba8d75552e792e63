// The start of Setup: the lists, the restored shortcut, the sizes and the
// free space, and what a broken distribution shows.
#include <functional>

#include "SetupFixture.h"

namespace setuptest {
namespace {

using forms::MsgType;

// Opens Setup on a distribution written by the test and reads the outcome from the form's lists,
// captions and focus, the recorded messages and the files on disk. Each test prepares the
// distribution, the drive mapping or the free space before it calls Start(), because the lists,
// the shortcut and the size check are all worked out during that call. Loops that start Setup
// several times share one backend, so they clear its messages first, and its focus and terminated
// flag where those are compared. A start that fails must still leave a window open with one error
// shown.
class Starting : public SetupTest {};

TEST_F(Starting, ShowsTheListsAndTheSizes) {
    WriteDistribution({{"Quorvane.lnk", "C:\\P\\Quorvane.lnk", Bytes(1000)},
                       {"Two", "C:\\P\\Two", Bytes(2000)},
                       {"Three", "C:\\P\\Three", Bytes(3000)}},
                      StandardFolders());
    Files.Free = 3'000'000'000;  // more than 2^31
    Start();

    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    EXPECT_EQ(Form->Caption(), "Quorvane v3.0 Setup");
    EXPECT_EQ(Form->ListBox1->Items(), (std::vector<std::string>{"Quorvane v3.0", "Use it well."}));
    EXPECT_EQ(Form->FileNames->Items(),
              (std::vector<std::string>{"C:\\P\\Quorvane.lnk", "C:\\P\\Two", "C:\\P\\Three"}));
    EXPECT_EQ(Form->Folders->Items(), StandardFolders());
    EXPECT_EQ(Form->Image1->Picture(), "BM logo");
    // The sum of the three sources: 1000 + 2000 + 3000 bytes.
    EXPECT_EQ(Form->RequiredBytes, 6000);
    EXPECT_EQ(Form->InstallSize->Caption(), "6  kilo bytes");
    // A free space of 3'000'000'000 does not fit a signed 32-bit integer, so a narrowed value
    // would show up here as a wrong or negative number of mega bytes.
    EXPECT_EQ(Form->DiskSize->Caption(), "3000  mega bytes");
    EXPECT_EQ(Backend.Focused, Form->Install);
    EXPECT_FALSE(Backend.Terminated);

    Form->Install->Click();
    EXPECT_EQ(Form->Gauge1->MaxValue(), 59);
}

TEST_F(Starting, EndsWhenTheFreeSpaceIsShort) {
    struct Case {
        // Signed, because -1 stands for a drive that gives no answer; it must end in the abort and
        // be shown as 0, not as a negative size.
        std::int64_t free;
        const char* shown;
        bool aborts;
    } cases[] = {
        {3'000'000'000, "3000  mega bytes", false},
        {6302, "0  mega bytes", false},  // exactly what is required
        {6301, "0  mega bytes", true},
        {-1, "0  mega bytes", true},  // the drive cannot be asked
    };
    WriteDistribution();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        Backend.Messages.clear();
        Backend.Terminated = false;
        Backend.Focused = nullptr;
        Files.Free = c.free;
        Start();
        // The cases 6302 and 6301 sit on either side of this sum. If the standard files change
        // size, the check stops the test here instead of letting the boundary cases pass or fail
        // for the wrong reason.
        ASSERT_EQ(Form->RequiredBytes, 6302);
        EXPECT_EQ(Form->DiskSize->Caption(), c.shown);
        EXPECT_EQ(Backend.Terminated, c.aborts);
        if (c.aborts) {
            ASSERT_EQ(Backend.Messages.size(), 1u);
            EXPECT_EQ(Backend.Messages[0].Text, "Not enough DiskSpace to install Quorvane v3.0, Setup Aborting!");
            EXPECT_EQ(Backend.Messages[0].Type, MsgType::Error);
            // An aborting start must not hand the focus to Install, which is where a successful
            // start leaves it.
            EXPECT_NE(Backend.Focused, Form->Install);
        } else {
            EXPECT_TRUE(Backend.Messages.empty());
            EXPECT_EQ(Backend.Focused, Form->Install);
        }
    }
}

TEST_F(Starting, RestoresTheShortcutIntoTheFirstSource) {
    // The sizes lie below, at and above the limit of 1001 bytes: 800 bytes come back whole, 1500
    // are cut to the first 1001, and an empty shortcut stays empty.
    for (std::size_t size : {0u, 800u, 1001u, 1500u}) {
        SCOPED_TRACE(size);
        auto files = StandardFiles();
        files[0].Bytes = Bytes(size, 9);
        WriteDistribution(files, StandardFolders());
        Start();
        EXPECT_EQ(Read(Dist / "Quorvane.lnk"), files[0].Bytes.substr(0, 1001));
    }
}

TEST_F(Starting, ReadsFromTheRootOfADrive) {
    WriteDistribution();
    Drives.Map('A', Dist.string());
    // A drive's root already ends in a backslash, unlike other folders, so file names have to be
    // joined to it without relying on a separator being absent. SetupFolder keeps the root as it
    // is.
    Files.Current = "A:\\";
    Start();
    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    EXPECT_EQ(Form->SetupFolder, "A:\\");
    EXPECT_EQ(Form->FileNames->Count(), 4);
    EXPECT_EQ(Form->InstallSize->Caption(), "6  kilo bytes");
}

TEST_F(Starting, ReportsABrokenDistributionAndStillOpens) {
    const std::string dist = Dist.string();
    struct Case {
        const char* broken;
        // Runs after a complete distribution has been written, so each case has exactly one thing
        // wrong with it.
        std::function<void()> breakIt;
        std::string message;
        // Also shows how far the start came: a missing logo or folder list still leaves "Setup",
        // so both are loaded before the product name reaches the caption, while faults in the
        // sources are found after it.
        const char* caption;  // "Setup" until the licence is read
    } cases[] = {
        {"no licence", [this] { fs::remove(Dist / "License.txt"); }, "Cannot open file " + dist + "/License.txt",
         "Setup"},
        {"no logo", [this] { fs::remove(Dist / "Logo.bmp"); }, "Cannot open file " + dist + "/Logo.bmp", "Setup"},
        {"no folder list", [this] { fs::remove(Dist / "Folders.inf"); }, "Cannot open file " + dist + "/Folders.inf",
         "Setup"},
        {"empty licence", [this] { Write(Dist / "License.txt", ""); }, "List index out of bounds (0)", "Setup"},
        {"no shortcut", [this] { fs::remove(Dist / "Icon.lnk"); }, "File not found", "Quorvane v3.0 Setup"},
        {"no source", [this] { fs::remove(Dist / "Notes.txt"); }, "File not found", "Quorvane v3.0 Setup"},
        {"short source list",
         [this] {
             // The target list still has four lines, so looking up the source for the fourth one,
             // index 3, runs past these three.
             WriteList("Source.inf", {"Quorvane.lnk", "Readme.txt", "Notes.txt"});
         },
         "List index out of bounds (3)", "Quorvane v3.0 Setup"},
        {"source outside",
         [this] {
             // The name is refused as it stands in the list, so the message repeats it without the
             // distribution's path in front.
             WriteList("Source.inf", {"Quorvane.lnk", "Readme.txt", "..\\Secret", "Quorvane"});
         },
         "Cannot open file ..\\Secret", "Quorvane v3.0 Setup"},
        {"empty source line",
         [this] {
             WriteList("Source.inf", {"Quorvane.lnk", "Readme.txt", "", "Quorvane"});
         },
         "Cannot open file (line 3 of Source.inf is empty)", "Quorvane v3.0 Setup"},
        {"empty shortcut line",
         [this] {
             // The first line names the shortcut that Setup writes, not a file it reads, hence
             // "create" here where the empty third line gives "open".
             WriteList("Source.inf", {"", "Readme.txt", "Notes.txt", "Quorvane"});
         },
         "Cannot create file (line 1 of Source.inf is empty)", "Quorvane v3.0 Setup"},
        {"shortcut outside",
         [this] {
             WriteList("Source.inf", {"..\\Quorvane.lnk", "Readme.txt", "Notes.txt", "Quorvane"});
         },
         "Cannot create file ..\\Quorvane.lnk", "Quorvane v3.0 Setup"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        // Clears what the previous case removed, rewrote or restored, so that no fault carries
        // over into the next one.
        fs::remove_all(Dist);
        fs::create_directories(Dist);
        WriteDistribution();
        c.breakIt();
        Backend.Messages.clear();
        Start();

        ASSERT_EQ(Backend.Messages.size(), 1u);
        EXPECT_EQ(Backend.Messages[0].Text, c.message);
        EXPECT_EQ(Backend.Messages[0].Type, MsgType::Error);
        EXPECT_TRUE(Form->Showing());
        EXPECT_FALSE(Backend.Terminated);
        EXPECT_EQ(Form->Caption(), c.caption);
        // A failed start sets neither size, so both labels still hold the text they had before it.
        // Computed sizes can be told apart by their two spaces before the unit.
        EXPECT_EQ(Form->InstallSize->Caption(), "1230 kilo bytes");
        EXPECT_EQ(Form->DiskSize->Caption(), "2521 mega bytes");
    }
    // Following "..\\Quorvane.lnk" out of the distribution folder would have put the shortcut
    // here.
    EXPECT_FALSE(fs::exists(Root / "Quorvane.lnk"));
}

TEST_F(Starting, TheWindowKeepsItsListsOutOfSight) {
    Start();
    EXPECT_EQ(Form->ClientWidth(), 497);
    EXPECT_EQ(Form->ClientHeight(), 339);
    EXPECT_FALSE(Form->HasMinMaxBoxes());
    EXPECT_EQ(Form->Border(), forms::BorderStyle::Single);
    for (forms::Control* control : Form->AllControls()) {
        bool inside = control->Left() >= 0 && control->Top() >= 0 &&
                      control->Left() + control->Width() <= Form->ClientWidth() &&
                      control->Top() + control->Height() <= Form->ClientHeight();
        // These two lists are kept from view by their position outside the client area. The
        // comparison works both ways: they must not fit inside it, and every other control must.
        bool hidden = control == Form->SourceFiles || control == Form->Folders;
        EXPECT_EQ(inside, !hidden) << control->Name();
    }
}

TEST_F(Starting, CloseEndsTheProgram) {
    WriteDistribution();
    Start();
    Form->Cancle->Click();
    EXPECT_FALSE(Form->Showing());
    EXPECT_TRUE(Backend.Terminated);
}

}  // namespace
}  // namespace setuptest
