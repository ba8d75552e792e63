// Installing over what is already there: Setup started in the folder it
// installs into copies nothing over itself, and an update over a program
// that is running replaces every file while the program goes on running.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SetupFixture.h"

namespace setuptest {
namespace {

using forms::MsgType;

class Reinstalling : public SetupTest {};

// The distribution unpacked into the install folder and Setup started there:
// each source is its own target. Nothing is written, and the user is told.
TEST_F(Reinstalling, SetupInItsOwnInstallFolderRefusesBeforeWriting) {
    WriteDistribution();
    const fs::path installed = OnDisk("C:\\P");
    fs::create_directories(installed);
    for (const auto& entry : fs::directory_iterator(Dist))
        fs::copy_file(entry.path(), installed / entry.path().filename());
    Files.Current = installed.string();
    Start();
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(installed)) before[entry.path().filename()] = Read(entry.path());
    Backend.Messages.clear();
    Form->Install->Click();

    ASSERT_FALSE(Backend.Messages.empty());
    EXPECT_EQ(Backend.Messages.back().Type, MsgType::Error);
    EXPECT_NE(Backend.Messages.back().Text.find("is the file it would be installed as"), std::string::npos)
        << Backend.Messages.back().Text;
    for (const auto& [name, bytes] : before) EXPECT_EQ(Read(installed / name), bytes) << name;
    EXPECT_EQ(Read(installed / "Quorvane").size(), 5000u);
    EXPECT_EQ(Form->Label2->Caption(), "Space Required:");
    EXPECT_FALSE(fs::exists(OnDisk("C:\\P\\A\\Notes.txt")));
}

// The installed program is started, then the next version is installed over
// it: every file is the new one and the program still runs.
TEST_F(Reinstalling, AnUpdateOverARunningProgramCompletes) {
    std::vector<DistFile> files = StandardFiles();
    files.back().Bytes = Read("/bin/sleep");
    ASSERT_FALSE(files.back().Bytes.empty());
    WriteDistribution(files, StandardFolders());
    fs::permissions(Dist / "Quorvane", fs::perms::owner_all);
    StartAndInstall();
    ASSERT_TRUE(Read(OnDisk("C:\\P\\Quorvane")) == files.back().Bytes);

    const std::string program = OnDisk("C:\\P\\Quorvane").string();
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::execl(program.c_str(), "Quorvane", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::usleep(100000);  // let it start running from the installed file

    for (std::size_t k = 0; k < files.size(); ++k) files[k].Bytes += "v2";  // trailing bytes keep it runnable
    WriteDistribution(files, StandardFolders());
    fs::permissions(Dist / "Quorvane", fs::perms::owner_all);
    Start();  // the new version's Setup
    Backend.Messages.clear();
    Form->Install->Click();  // "Already Installed": OK

    int status = 0;
    const pid_t ended = ::waitpid(running, &status, WNOHANG);
    ::kill(running, SIGKILL);
    ::waitpid(running, &status, 0);
    EXPECT_EQ(ended, 0) << "the running program was stopped";
    ASSERT_EQ(Backend.Messages.size(), 1u);
    EXPECT_EQ(Backend.Messages[0].Type, MsgType::Warning);  // only the question
    EXPECT_EQ(Form->Label2->Caption(), "Quorvane v3.0 Installation Finished.");
    for (const DistFile& file : files) EXPECT_TRUE(Read(OnDisk(file.Target)) == file.Bytes) << file.Target;
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
}

}  // namespace
}  // namespace setuptest
