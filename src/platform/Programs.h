#pragma once
// Starting another program of this system: found on PATH and given its
// arguments as they are, so that no shell reads them and no text in them
// (a customer's name, say) can change what runs.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProgramRun {
    enum class Outcome {
        NotStarted,    // not found, or not a program that can run
        Exited,        // ended within the wait, with ExitCode
        StillRunning,  // started, and not ended when the wait was over
    };
    Outcome Result = Outcome::NotStarted;
    int ExitCode = 0;  // 128 + the signal's number when a signal ended it
};

// Runs arguments[0] with the arguments and waits for it to end, at most as
// long as given (without a limit: until it ends). It gets none of this
// program's open files but the three standard ones. A program still running
// when the wait is over goes on by itself and is collected later.
ProgramRun RunProgram(const std::vector<std::string>& arguments, std::optional<std::chrono::milliseconds> waitAtMost);

// The desktop's mail composer on a new message with the subject and the
// file attached (xdg-email). True when a mail program took it: xdg-email
// ended without an error, or is still busy opening it when the wait is over.
bool ComposeMail(const std::string& subject, const std::string& attachment,
                 std::optional<std::chrono::milliseconds> waitAtMost);

}  // namespace platform
