// The distribution folder as the build lays it out, and the product it
// installs: installed into drives of temporary folders, started there, and
// removed again.
#include <cstdlib>

#include "SetupFixture.h"
#include "harness/ChildProgram.h"
#include "platform/TextLines.h"
#include "setup/SetupSettings.h"

namespace setuptest {
namespace {

const fs::path kBuild = SETUP_TEST_BUILD_DIR;
// Built from kBuild, so it must stay below it: constants in one file are initialised in the order
// they are written.
const fs::path kDist = kBuild / "dist";

std::vector<std::string> Lines(const fs::path& path) { return platform::SplitLines(Read(path)); }

// "/a/b" as the lists write it.
std::string DrivePathOf(const std::string& native) {
    std::string path = "C:" + native;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The result is dereferenced directly, so the path must be one the default drive table can
// resolve.
std::string NativeOf(const std::string& drivePath) { return *platform::DriveTable::Default().Resolve(drivePath); }

// Returns the text after the first "key=" at the start of a line. The equals sign keeps a key from
// matching a longer one; a missing key and an empty value both give "".
std::string Value(const std::vector<std::string>& entry, const std::string& key) {
    for (const std::string& line : entry)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

class Distribution : public SetupTest {
protected:
    // Runs once for the suite, as the build is slow and both tests can share its result. The paths
    // are quoted in case they contain spaces.
    static void SetUpTestSuite() {
        std::string command = "\"" SETUP_TEST_CMAKE "\" --build \"" + kBuild.string() + "\" --target dist";
        built_ = std::system(command.c_str()) == 0;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test reads a stale or
    // partial folder after a failed build.
    void SetUp() override { ASSERT_TRUE(built_) << "the target dist did not build"; }

    // The launcher is masked in the distribution, so its bytes go through Masked before they can
    // be split into lines. The installed copy is read plainly.
    std::vector<std::string> Launcher() const { return platform::SplitLines(Masked(Read(kDist / "Icon.lnk"))); }

    static bool built_;
};

bool Distribution::built_ = false;

TEST_F(Distribution, HoldsTheListsTheLogoAndTheMaskedLauncher) {
    auto licence = Lines(kDist / "License.txt");
    ASSERT_FALSE(licence.empty());
    EXPECT_EQ(licence[0], "Quorvane v3.0");

    std::string logo = Read(kDist / "Logo.bmp");
    ASSERT_GE(logo.size(), 26u);
    // Reads four bytes, lowest first: 09 01 00 00 gives 9 + 256 = 265. The uint8 cast stops bytes
    // above 7F from being sign-extended. The highest offset used is 22, hence the 26 bytes
    // required above.
    auto number = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(logo[at])) | std::uint32_t(std::uint8_t(logo[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(logo[at + 2])) << 16 | std::uint32_t(std::uint8_t(logo[at + 3])) << 24;
    };
    EXPECT_EQ(logo.substr(0, 2), "BM");
    EXPECT_EQ(number(2), logo.size());
    EXPECT_EQ(number(18), 265u);
    EXPECT_EQ(number(22), 115u);

    auto targets = Lines(kDist / "Target.inf");
    auto sources = Lines(kDist / "Source.inf");
    auto folders = Lines(kDist / "Folders.inf");
    ASSERT_GE(targets.size(), 4u);
    ASSERT_EQ(sources.size(), targets.size());
    EXPECT_EQ(sources[0], "Quorvane.desktop");
    EXPECT_EQ(sources[3], "Quorvane");
    const std::string launcher = "\\.local\\share\\applications\\Quorvane.desktop";
    // Without this, the unsigned subtraction in the next check could wrap round for a short path.
    ASSERT_GT(targets[0].size(), launcher.size());
    EXPECT_EQ(targets[0].substr(targets[0].size() - launcher.size()), launcher);
    // Starts at 1 because the launcher is in the folder as Icon.lnk, which is checked further
    // down.
    for (std::size_t k = 1; k < sources.size(); ++k) EXPECT_TRUE(fs::exists(kDist / sources[k])) << sources[k];

    // Parents come before their subfolders; every target has its folder.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        // No folder after position i may be the parent of folder i, so creating them from top to
        // bottom works.
        std::string parent = fs::path(NativeOf(folders[i])).parent_path().string();
        for (std::size_t j = i + 1; j < folders.size(); ++j) EXPECT_NE(NativeOf(folders[j]), parent) << folders[i];
    }
    for (const std::string& target : targets) {
        std::string folder = fs::path(NativeOf(target)).parent_path().string();
        bool listed =
            std::any_of(folders.begin(), folders.end(), [&](const std::string& f) { return NativeOf(f) == folder; });
        EXPECT_TRUE(listed || fs::is_directory(folder)) << target;
    }
    const std::string program = NativeOf(targets[3]);
    EXPECT_EQ(program.rfind(NativeOf(folders[0]), 0), 0u) << "line 1 of Folders.inf is the top folder";

    EXPECT_LE(fs::file_size(kDist / "Icon.lnk"), setup::kShortcutBytes);
    auto entry = Launcher();
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry[0], "[Desktop Entry]");
    EXPECT_EQ(Value(entry, "Type"), "Application");
    EXPECT_EQ(Value(entry, "Exec"), "\"" + program + "\"");
    EXPECT_EQ(Value(entry, "Path"), fs::path(program).parent_path().string());
}

TEST_F(Distribution, InstallsAProductThatRunsAndUninstallsIt) {
    ASSERT_TRUE(fs::exists(kDist / "Quorvane")) << "the distribution has no program";
    fs::copy(kDist, Dist, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto targets = Lines(Dist / "Target.inf");
    auto sources = Lines(Dist / "Source.inf");
    auto folders = Lines(Dist / "Folders.inf");
    // The machine has the folders the distribution does not make.
    for (const std::string& folder : folders) {
        // Cuts at the last backslash. A parent that is not itself listed has to exist beforehand,
        // so it is made here.
        std::string parent = folder.substr(0, folder.rfind('\\'));
        if (std::find(folders.begin(), folders.end(), parent) == folders.end()) fs::create_directories(OnDisk(parent));
    }
    for (const std::string& target : targets) {
        std::string folder = target.substr(0, target.rfind('\\'));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) fs::create_directories(OnDisk(folder));
    }

    StartAndInstall();
    // The message text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(Backend.Messages.empty()) << MessageTexts().front();
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Installation Finished.");
    for (std::size_t k = 0; k < targets.size(); ++k)
        EXPECT_EQ(Read(OnDisk(targets[k])), Read(Dist / sources[k])) << targets[k];

    // Started as its launcher says, it keeps its data in the install folder.
    auto launcher = platform::SplitLines(Read(OnDisk(targets[0])));
    std::string exec = Value(launcher, "Exec");
    ASSERT_GE(exec.size(), 2u);
    // Drops the quotes around Exec, turns the native path back into a C: path and maps that into
    // the temporary drive.
    fs::path program = OnDisk(DrivePathOf(exec.substr(1, exec.size() - 2)));
    fs::path folder = OnDisk(DrivePathOf(Value(launcher, "Path")));
    EXPECT_EQ(program, OnDisk(targets[3]));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    std::vector<fs::path> data = {folder / "Inventory", folder / "Invoices", folder / "Xport"};
    // The program counts as started once all three data folders exist; the process id is not
    // needed for that.
    auto allThere = [&](pid_t) {
        return std::all_of(data.begin(), data.end(), [](const fs::path& path) { return fs::is_directory(path); });
    };
    EXPECT_TRUE(harness::RunUntil(program, folder, Root / "Quorvane.log", allThere)) << Read(Root / "Quorvane.log");

    Form->UnInstall->Click();
    // There were no messages after the install, so this one comes from the uninstall.
    EXPECT_EQ(Backend.Messages.size(), 1u);
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Uninstall Finished.");
    for (const std::string& target : targets) EXPECT_FALSE(fs::exists(OnDisk(target))) << target;
    // The user's data must outlive the uninstall: just the files in Target.inf are gone.
    for (const fs::path& path : data) EXPECT_TRUE(fs::is_directory(path)) << path;
}

}  // namespace
}  // namespace setuptest
