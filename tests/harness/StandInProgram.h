#pragma once
// A stand-in for a program of the system (xdg-email, say). While it lives,
// PATH is its own folder alone: the stand-in there writes its arguments,
// each ended by a NUL byte, to a file beside it and ends with the exit code
// given; with no exit code there is no program of that name at all.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace harness {

class StandInProgram {
public:
    StandInProgram(const std::string& name, std::optional<int> exitCode) {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("quorvane-path-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        if (exitCode) {
            const std::filesystem::path program = folder_ / name;
            std::ofstream(program) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << (folder_ / "arguments").string()
                                   << "'\nexit " << *exitCode << "\n";
            ::chmod(program.c_str(), 0755);
        }
        if (const char* path = std::getenv("PATH")) previousPath_ = path;
        ::setenv("PATH", folder_.c_str(), 1);
    }
    ~StandInProgram() {
        if (previousPath_)
            ::setenv("PATH", previousPath_->c_str(), 1);
        else
            ::unsetenv("PATH");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StandInProgram(const StandInProgram&) = delete;
    StandInProgram& operator=(const StandInProgram&) = delete;

    // The arguments of its last run; nullopt when it never ran.
    std::optional<std::vector<std::string>> Arguments() const {
        std::ifstream in(folder_ / "arguments", std::ios::binary);
        if (!in) return std::nullopt;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> arguments;
        for (std::size_t at = 0, end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1)
            arguments.push_back(bytes.substr(at, end - at));
        return arguments;
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> previousPath_;
};

}  // namespace harness
