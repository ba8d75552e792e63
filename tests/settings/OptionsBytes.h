#pragma once
// Options.dat read and laid out by hand: a text field is a length byte and
// then its characters; a flag is one byte.
#include <filesystem>
#include <random>
#include <string>

#include "harness/Session.h"

namespace settingstest {

constexpr std::size_t kRecordSize = 164;

// The characters of the text field at the offset.
inline std::string FieldAt(const std::string& bytes, std::size_t offset) {
    return bytes.substr(offset + 1, static_cast<unsigned char>(bytes.at(offset)));
}

inline void PutField(std::string& bytes, std::size_t offset, const std::string& text) {
    bytes.at(offset) = static_cast<char>(text.size());
    bytes.replace(offset + 1, text.size(), text);
}

inline int FlagAt(const std::string& bytes, std::size_t offset) { return static_cast<unsigned char>(bytes.at(offset)); }

inline std::string OptionsFile(harness::Session& s) { return harness::ReadFile(s.PathOf("Options.dat")); }

// A folder that outlives the sessions started on it, for a restart.
struct DataFolder {
    DataFolder() {
        std::random_device random;
        Path = std::filesystem::temp_directory_path() / ("quorvane-settings-" + std::to_string(random()));
        std::filesystem::create_directories(Path);
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::filesystem::path Path;
};

}  // namespace settingstest
