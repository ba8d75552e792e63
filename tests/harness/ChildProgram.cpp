/*
 * Forks and execs the program, then polls it from the parent until the caller's condition holds,
 * the child ends or the rounds run out.
 */
#include "ChildProgram.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace harness {

bool RunUntil(const std::filesystem::path& program, const std::filesystem::path& folder,
              const std::filesystem::path& log, const std::function<bool(pid_t)>& ready,
              const std::vector<EnvironmentChange>& environment) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Applied after the platform default, so a caller can override or unset that too.
        for (const auto& [name, value] : environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        // A relative log or program path is resolved inside the folder, since chdir has already
        // happened.
        FILE* out = std::freopen(log.c_str(), "w", stdout);
        if (out) ::dup2(::fileno(out), STDERR_FILENO);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool held = false;
    for (int round = 0; round < 600; ++round) {
        // This wait reaps an ended child, so it returns without the kill below.
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
        if ((held = ready(pid))) break;
        ::usleep(100'000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return held;
}

}  // namespace harness
