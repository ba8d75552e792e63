#include "Programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

extern char** environ;

namespace platform {

namespace {

// Programs left running by an earlier wait: collected once they have ended,
// so none stays behind as a zombie.
std::vector<pid_t>& Unfinished() {
    static std::vector<pid_t> pids;
    return pids;
}

void CollectUnfinished() {
    std::vector<pid_t>& pids = Unfinished();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

constexpr int kNoStatus = -1;  // the child could not be waited for

int ExitCodeOf(int status) {
    if (status == kNoStatus) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

pid_t Spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // A mail program that outlives this one must not hold its files open.
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = -1;
    const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// The child's status once it has ended, or nullopt when it still runs at the deadline.
std::optional<int> WaitFor(pid_t pid, std::optional<std::chrono::milliseconds> waitAtMost) {
    const auto deadline = std::chrono::steady_clock::now() + waitAtMost.value_or(std::chrono::milliseconds(0));
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, waitAtMost ? WNOHANG : 0);
        if (done == pid) return status;
        if (done < 0 && errno != EINTR) return kNoStatus;
        if (done == 0 && std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        if (done == 0) {
            const timespec pause{0, 5'000'000};
            ::nanosleep(&pause, nullptr);
        }
    }
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, std::optional<std::chrono::milliseconds> waitAtMost) {
    CollectUnfinished();
    if (arguments.empty()) return {};
    const pid_t pid = Spawn(arguments);
    if (pid < 0) return {};
    const std::optional<int> status = WaitFor(pid, waitAtMost);
    if (!status) {
        Unfinished().push_back(pid);
        return {ProgramRun::Outcome::StillRunning, 0};
    }
    return {ProgramRun::Outcome::Exited, ExitCodeOf(*status)};
}

bool ComposeMail(const std::string& subject, const std::string& attachment,
                 std::optional<std::chrono::milliseconds> waitAtMost) {
    const ProgramRun run = RunProgram({"xdg-email", "--subject", subject, "--attach", attachment}, waitAtMost);
    return run.Result == ProgramRun::Outcome::StillRunning ||
           (run.Result == ProgramRun::Outcome::Exited && run.ExitCode == 0);
}

}  // namespace platform
