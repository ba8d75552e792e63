// Starting another program: its arguments as given, with no shell between,
// its exit, one still running when the wait is over, and the mail composer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "harness/StandInProgram.h"
#include "platform/Programs.h"

namespace {

using platform::ProgramRun;
using Outcome = platform::ProgramRun::Outcome;
namespace fs = std::filesystem;

// A script in the stand-in's folder, found on PATH by its name.
void Script(const harness::StandInProgram& path, const std::string& name, const std::string& body) {
    const fs::path file = path.Folder() / name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0755);
}

TEST(Programs, ArgumentsArriveAsGivenAndNoShellReadsThem) {
    harness::StandInProgram program("recorder", 0);
    const std::vector<std::string> arguments = {
        "recorder", "two words", "it's \"quoted\"", "$(touch pwned)", "; touch pwned", "`touch pwned`",
        "*",        "",          "line\nbreak",     "--attach"};
    const ProgramRun run = platform::RunProgram(arguments, std::nullopt);
    EXPECT_EQ(run.Result, Outcome::Exited);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(program.Arguments(), std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(program.Folder() / "pwned"));
}

TEST(Programs, HowItEnded) {
    harness::StandInProgram path("exits3", 3);
    Script(path, "killed", "kill -9 $$");
    struct Case {
        const char* Name;
        Outcome Result;
        int ExitCode;
    } cases[] = {
        {"exits3", Outcome::Exited, 3}, {"killed", Outcome::Exited, 128 + 9}, {"absent", Outcome::NotStarted, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = platform::RunProgram({c.Name}, std::chrono::seconds(60));
        EXPECT_EQ(run.Result, c.Result);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
    }
    EXPECT_EQ(platform::RunProgram({}, std::nullopt).Result, Outcome::NotStarted);
}

// The stand-in waits on a pipe that only this test can open for writing, so
// it is still running when a wait of no time is over.
TEST(Programs, OneStillRunningWhenTheWaitIsOverGoesOn) {
    harness::StandInProgram path("waits", std::nullopt);
    const fs::path fifo = path.Folder() / "go";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Script(path, "waits",
           "read line < \"" + fifo.string() + "\"; echo \"$line\" > \"" + (path.Folder() / "done").string() + "\"");
    EXPECT_EQ(platform::RunProgram({"waits"}, std::chrono::milliseconds(0)).Result, Outcome::StillRunning);
    std::ofstream(fifo) << "went on\n";
    // The next run collects the first once it has ended; this one waits for its own end.
    Script(path, "after", "while [ ! -s \"" + (path.Folder() / "done").string() + "\" ]; do /bin/sleep 0.01; done");
    EXPECT_EQ(platform::RunProgram({"after"}, std::nullopt).Result, Outcome::Exited);
    std::ifstream done(path.Folder() / "done");
    std::string line;
    std::getline(done, line);
    EXPECT_EQ(line, "went on");
}

TEST(Programs, OpenFilesStayBehind) {
    harness::StandInProgram path("checks", std::nullopt);
    const int fd = ::open("/dev/null", O_RDONLY);  // no close-on-exec of its own
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::dup2(fd, 57), 57);
    Script(path, "checks", "[ -e /proc/$$/fd/57 ] && exit 1; [ -e /proc/$$/fd/2 ] || exit 2; exit 0");
    const ProgramRun run = platform::RunProgram({"checks"}, std::nullopt);
    ::close(57);
    ::close(fd);
    EXPECT_EQ(run.Result, Outcome::Exited);
    EXPECT_EQ(run.ExitCode, 0);
}

TEST(Programs, MailComposerGetsTheSubjectAndTheAttachment) {
    struct Case {
        std::optional<int> ExitCode;
        bool Composed;
    } cases[] = {{0, true}, {3, false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ExitCode.value_or(-1));
        harness::StandInProgram xdgEmail("xdg-email", c.ExitCode);
        EXPECT_EQ(platform::ComposeMail("Invoice 12 from Acme Hardware", "/data/Xport/John O'Neil.pdf", std::nullopt),
                  c.Composed);
        if (c.ExitCode) {
            EXPECT_EQ(xdgEmail.Arguments(), (std::vector<std::string>{"--subject", "Invoice 12 from Acme Hardware",
                                                                      "--attach", "/data/Xport/John O'Neil.pdf"}));
        }
    }
}

}  // namespace
