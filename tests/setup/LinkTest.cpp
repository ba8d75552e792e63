// Symbolic links that Setup did not make: an installation writes nothing
// through one and an uninstallation removes nothing through one, and the
// end message names what was left. Links above the product's own folders are
// the machine's, and are used as they are.
#include <map>

#include "SetupFixture.h"

namespace setuptest {
namespace {

using forms::MsgType;

constexpr const char* kLeftLinks = ", since each is a symbolic link that Setup did not make or lies behind one:";

class Links : public SetupTest {
protected:
    Links() : User(Root / "user") {
        fs::create_directories(User);
        Write(User / "Notes.txt", "my notes");
        Write(User / "Readme.txt", "my readme");
    }

    // Every file below the folder, with its bytes.
    static std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? Read(entry.path()) : "";
        return files;
    }
    // Puts a link to the user's file or folder where the drive path is.
    void LinkInPlace(const std::string& drivePath, const fs::path& to) {
        fs::remove_all(OnDisk(drivePath));
        fs::create_symlink(to, OnDisk(drivePath));
    }
    // The paths the last box names after its lead text, which must be `notDone`.
    std::vector<std::string> NamedAsLeft(const std::string& notDone) const {
        EXPECT_FALSE(Backend.Messages.empty());
        if (Backend.Messages.empty()) return {};
        const auto& box = Backend.Messages.back();
        EXPECT_EQ(box.Type, MsgType::Warning);
        const std::string lead = notDone + kLeftLinks;
        EXPECT_EQ(box.Text.rfind(lead, 0), 0u) << box.Text;
        std::vector<std::string> named;
        std::size_t at = box.Text.find('\n');
        while (at != std::string::npos) {
            std::size_t next = box.Text.find('\n', at + 1);
            named.push_back(box.Text.substr(at + 1, next == std::string::npos ? next : next - at - 1));
            at = next;
        }
        return named;
    }

    const fs::path User;
};

struct LinkCase {
    const char* where;
    const char* link;                         // the drive path that is made a link
    const char* to;                           // to this, below the user's folder
    std::vector<std::string> leftInstalling;  // as the end message names them, in order
    std::vector<std::string> leftRemoving;
};

const LinkCase kLinkCases[] = {
    {"a subfolder", "C:\\P\\A", "", {"C:\\P\\A", "C:\\P\\A\\Notes.txt"}, {"C:\\P\\A\\Notes.txt", "C:\\P\\A"}},
    {"the file", "C:\\P\\Readme.txt", "Readme.txt", {"C:\\P\\Readme.txt"}, {"C:\\P\\Readme.txt"}},
};

TEST_F(Links, AnInstallationWritesNothingThroughOne) {
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(c.where);
        fs::remove_all(Drive('C') / "P");
        fs::create_directories(Drive('C') / "P");
        LinkInPlace(c.link, User / c.to);
        const auto before = FilesBelow(User);
        WriteDistribution();
        Backend.Messages.clear();
        StartAndInstall();

        EXPECT_EQ(FilesBelow(User), before);
        EXPECT_TRUE(fs::is_symlink(OnDisk(c.link)));
        EXPECT_EQ(Backend.Messages.size(), 1u);
        EXPECT_EQ(NamedAsLeft("Not installed"), c.leftInstalling);
        EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Installation Finished.");
        for (const DistFile& file : StandardFiles()) {
            if (std::find(c.leftInstalling.begin(), c.leftInstalling.end(), file.Target) != c.leftInstalling.end())
                continue;
            EXPECT_EQ(Read(OnDisk(file.Target)), file.Bytes) << file.Target;
        }
    }
}

TEST_F(Links, AnUninstallationRemovesNothingThroughOne) {
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(c.where);
        fs::remove_all(Drive('C') / "P");
        WriteDistribution();
        StartAndInstall();
        LinkInPlace(c.link, User / c.to);  // made by the user after installing
        const auto before = FilesBelow(User);
        Backend.Messages.clear();
        Form->UnInstall->Click();

        EXPECT_EQ(FilesBelow(User), before);
        EXPECT_TRUE(fs::is_symlink(OnDisk(c.link)));
        EXPECT_EQ(Backend.Messages.size(), 2u);  // the question, then what was left
        EXPECT_EQ(NamedAsLeft("Not removed"), c.leftRemoving);
        EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Uninstall Finished.");
        EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\Quorvane")));
        EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\Quorvane.lnk")));
    }
}

TEST_F(Links, TheEndMessageNamesEachOnALine) {
    fs::create_directories(Drive('C') / "P");
    LinkInPlace("C:\\P\\A", User);
    WriteDistribution();
    StartAndInstall();
    ASSERT_EQ(Backend.Messages.size(), 1u);
    EXPECT_EQ(Backend.Messages[0].Text, "Not installed" + std::string(kLeftLinks) + "\nC:\\P\\A\nC:\\P\\A\\Notes.txt");
    EXPECT_EQ(Backend.Messages[0].Buttons, forms::MsgButtons::Ok);
}

// A home folder that is a link to another disk, say: the product's folders
// below it are made and emptied as on any other folder.
TEST_F(Links, ALinkAboveTheProductFoldersIsTheMachines) {
    fs::create_directories(Root / "disk");
    fs::create_directory_symlink(Root / "disk", Drive('C') / "Home");
    auto files = StandardFiles();
    for (DistFile& file : files) file.Target.replace(0, 3, "C:\\Home\\");
    WriteDistribution(files, {"C:\\Home\\P", "C:\\Home\\P\\A"});
    StartAndInstall();

    EXPECT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    for (const DistFile& file : files) EXPECT_EQ(Read(OnDisk(file.Target)), file.Bytes) << file.Target;
    EXPECT_EQ(Read(Root / "disk/P/A/Notes.txt"), files[2].Bytes);

    Form->UnInstall->Click();
    EXPECT_EQ(Backend.Messages.size(), 1u);
    EXPECT_TRUE(fs::is_empty(Root / "disk"));
    EXPECT_TRUE(fs::is_symlink(Drive('C') / "Home"));
}

}  // namespace
}  // namespace setuptest
