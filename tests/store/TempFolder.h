#pragma once
// A fresh folder for one test, removed afterwards, and whole-file helpers
// that bypass the code under test.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace storetest {

class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() / ("quorvane-store-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text field written by hand: the length byte at offset, the bytes after it.
inline void PutText(std::string& record, std::size_t offset, const std::string& ansi) {
    record[offset] = static_cast<char>(ansi.size());
    record.replace(offset + 1, ansi.size(), ansi);
}

inline void PutInt32(std::string& record, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace storetest
