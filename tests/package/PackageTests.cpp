// The Debian package, made by cpack from this build: what it installs, its
// desktop entry and metainfo as the validators read them, and its launcher
// starting the program in a new user's data folder. The package is unpacked
// into a temporary folder, never installed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

const std::string kId = QUORVANE_DESKTOP_ID;
const char* const kDataFolders[] = {"Inventory", "Invoices", "Xport"};
const std::string kIconSizes[] = {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text in single quotes for the shell, whatever it holds.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Outcome {
    int Status = -1;
    std::string Output;  // stdout and stderr together
};

Outcome Shell(const std::string& command) {
    Outcome outcome;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe) return outcome;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe.get())) > 0;) outcome.Output.append(block, n);
    outcome.Status = pclose(pipe.release());
    return outcome;
}

bool Installed(const std::string& tool) { return Shell("command -v " + tool).Status == 0; }

// The value of a key of the desktop entry, or nothing when it has none.
std::optional<std::string> EntryValue(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return std::nullopt;
}

// A package made for the test and unpacked below a folder of its own.
class Package : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvane-package-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        Root = pattern;
        Outcome made = Shell(Quoted(PACKAGE_TEST_CPACK) + " --config " + Quoted(PACKAGE_TEST_CONFIG) + " -B " +
                             Quoted((Root / "out").string()));
        ASSERT_EQ(made.Status, 0) << made.Output;
        for (const auto& entry : fs::directory_iterator(Root / "out"))
            if (entry.path().extension() == ".deb") Deb = entry.path();
        ASSERT_FALSE(Deb.empty()) << made.Output;
        Outcome unpacked = Shell("dpkg-deb -x " + Quoted(Deb.string()) + " " + Quoted((Root / "unpacked").string()));
        ASSERT_EQ(unpacked.Status, 0) << unpacked.Output;
        Usr = Root / "unpacked" / "usr";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Root, ignored);
    }

    fs::path Root, Deb, Usr;
};

TEST_F(Package, HoldsTheProgramItsLauncherHelpDesktopEntryIconsAndMetainfo) {
    Outcome listing = Shell("dpkg-deb -c " + Quoted(Deb.string()));
    ASSERT_EQ(listing.Status, 0) << listing.Output;
    std::vector<std::string> expected = {
        "-rwxr-xr-x root/root ./usr/bin/quorvane",
        "-rwxr-xr-x root/root ./usr/libexec/quorvane/Quorvane",
        "-rw-r--r-- root/root ./usr/share/quorvane/Quorhelp.rtf",
        "-rw-r--r-- root/root ./usr/share/applications/" + kId + ".desktop",
        "-rw-r--r-- root/root ./usr/share/metainfo/" + kId + ".metainfo.xml",
        "-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/" + kId + ".svg",
        "-rw-r--r-- root/root ./usr/share/man/man1/quorvane.1.gz",
        "-rw-r--r-- root/root ./usr/share/doc/quorvane/copyright",
        "-rw-r--r-- root/root ./usr/share/doc/quorvane/changelog.gz",
    };
    for (const std::string& size : kIconSizes)
        expected.push_back("-rw-r--r-- root/root ./usr/share/icons/hicolor/" + size + "/apps/" + kId + ".png");
    // A line of the listing: mode, owner, size, date, time, path.
    std::vector<std::string> files;
    std::istringstream lines(listing.Output);
    for (std::string mode, owner, size, date, time, path; lines >> mode >> owner >> size >> date >> time >> path;)
        if (mode[0] == '-') files.push_back(mode + " " + owner + " " + path);
    for (const std::string& file : expected)
        EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file << "\n" << listing.Output;
    EXPECT_EQ(Read(Usr / "share/quorvane/Quorhelp.rtf"), Read(PACKAGE_TEST_HELP));

    // The entry starts the launcher and names the icon and the windows' class.
    std::string entry = Read(Usr / "share/applications" / (kId + ".desktop"));
    EXPECT_EQ(EntryValue(entry, "Exec"), "quorvane");
    EXPECT_EQ(EntryValue(entry, "Icon"), kId);
    EXPECT_EQ(EntryValue(entry, "StartupWMClass"), QUORVANE_WINDOW_CLASS);
    std::string metainfo = Read(Usr / "share/metainfo" / (kId + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + kId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"), std::string::npos);
}

TEST_F(Package, TheDesktopEntryAndTheMetainfoValidate) {
    if (!Installed("desktop-file-validate") || !Installed("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) or appstreamcli (appstream) is not installed";
    Outcome entry =
        Shell("desktop-file-validate " + Quoted((Usr / "share/applications" / (kId + ".desktop")).string()));
    EXPECT_EQ(entry.Status, 0) << entry.Output;
    EXPECT_EQ(entry.Output, "");
    Outcome metainfo =
        Shell("appstreamcli validate --no-net " + Quoted((Usr / "share/metainfo" / (kId + ".metainfo.xml")).string()));
    EXPECT_EQ(metainfo.Status, 0) << metainfo.Output;
}

// The launcher's command makes the data folder with the help document in it
// and starts the program there; a help document already there is the user's.
TEST_F(Package, TheLauncherStartsTheProgramInTheUsersDataFolder) {
    struct Case {
        const char* Name;
        std::optional<std::string> DataHome;  // XDG_DATA_HOME; below the test's folder when absolute
        const char* DataFolder;               // where the data should be, below the test's folder
        bool OwnHelp;                         // the user has a help document of their own there
    };
    const Case cases[] = {
        {"no XDG_DATA_HOME", std::nullopt, "home/.local/share/Quorvane", false},
        {"XDG_DATA_HOME with spaces, quotes and $", "/it's a \"$HOME\" `dir` -x", "it's a \"$HOME\" `dir` -x/Quorvane",
         false},
        {"a relative XDG_DATA_HOME is ignored", "data", "home/.local/share/Quorvane", false},
        {"the user's help document is kept", std::nullopt, "home/.local/share/Quorvane", true},
    };
    const fs::path launcher = Usr / "bin/quorvane";
    const fs::path program = fs::canonical(Usr / "libexec/quorvane/Quorvane");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path home = Root / "home";
        const fs::path data = Root / c.DataFolder;
        fs::remove_all(home);
        fs::remove_all(data);
        fs::create_directories(home);
        if (c.OwnHelp) {
            fs::create_directories(data);
            std::ofstream(data / "Quorhelp.rtf") << "mine";
        }
        std::optional<std::string> dataHome = c.DataHome;
        if (dataHome && dataHome->front() == '/') dataHome = Root.string() + *dataHome;

        // Started from the test's folder: the launcher, not the caller, sets the
        // current folder, and the program itself (not a child) takes it over.
        fs::path current;
        auto running = [&](pid_t pid) {
            const fs::path proc = "/proc/" + std::to_string(pid);
            std::error_code error;
            if (fs::read_symlink(proc / "exe", error) != program) return false;  // not yet the program
            current = fs::read_symlink(proc / "cwd", error);
            // The program makes its folders at its first show, one after another.
            return std::all_of(std::begin(kDataFolders), std::end(kDataFolders),
                               [&](const char* folder) { return fs::is_directory(current / folder); });
        };
        bool ran = harness::RunUntil(launcher, Root, Root / "log", running,
                                     {{"HOME", home.string()}, {"XDG_DATA_HOME", dataHome}});
        ASSERT_TRUE(ran) << Read(Root / "log");
        EXPECT_EQ(current, fs::canonical(data));
        EXPECT_TRUE(Read(data / "Quorhelp.rtf") == (c.OwnHelp ? "mine" : Read(PACKAGE_TEST_HELP)))
            << (c.OwnHelp ? "the user's help document was replaced" : "the help document is not the package's");
    }
}

}  // namespace
