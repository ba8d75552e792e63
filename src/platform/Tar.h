#pragma once
// The ustar archive format (POSIX.1-1988 tar): a 512-byte header for each
// entry, its data padded to whole blocks, and two empty blocks at the end.
// Only plain files and folders are written; the reader reads any entry's
// header but trusts nothing in it: a header whose checksum, magic or numbers
// are wrong, or an archive that ends early, is reported as damaged.
#include <cstdint>
#include <optional>
#include <string>

#include "Errors.h"
#include "File.h"
#include "FileReplacement.h"

namespace platform {

class TarDamaged : public Error {
public:
    TarDamaged() : Error("damaged tar archive") {}
};

namespace tar {
constexpr std::size_t kBlock = 512;
constexpr char kFile = '0';
constexpr char kFolder = '5';
// The longest name a header holds: a prefix of 155 bytes, "/", 100 bytes.
constexpr std::size_t kLongestName = 256;
// The largest file: eleven octal digits.
constexpr std::int64_t kLargestFile = (std::int64_t{1} << 33) - 1;
}  // namespace tar

// Writes entries one after another. A file's header names its size; exactly
// that many bytes follow through WriteData before EndFile.
class TarWriter {
public:
    explicit TarWriter(FileReplacement& out) : out_(out) {}
    // A folder's name ends in "/"; a file's does not. Names longer than a
    // header holds, or not split where one can hold them, throw an Error.
    void AddFolder(const std::string& name, std::int64_t modified);
    void BeginFile(const std::string& name, std::int64_t size, std::int64_t modified);
    void WriteData(const char* data, std::size_t size);
    void EndFile();
    // The two empty blocks that end the archive.
    void Finish();

    // False when the name cannot go into a header.
    static bool Fits(const std::string& name);

private:
    void WriteHeader(const std::string& name, char type, std::int64_t size, std::int64_t modified);

    FileReplacement& out_;
    std::int64_t left_ = 0;  // bytes of the current file still to come
    std::int64_t written_ = 0;
};

struct TarEntry {
    std::string Name;  // prefix and name joined, as stored
    char Type = 0;     // the header's type byte: tar::kFile, tar::kFolder or any other
    std::int64_t Size = 0;
};

// Reads an archive from its start. The file's size bounds every entry, so a
// header that names more data than the file holds is found at once.
class TarReader {
public:
    explicit TarReader(File& in);
    // The next entry, skipping what is left of the one before; nullopt at
    // the two empty blocks that end the archive.
    std::optional<TarEntry> Next();
    // Up to size bytes of the current entry's data; 0 at its end.
    std::size_t Read(char* data, std::size_t size);

private:
    void ReadFully(char* data, std::size_t size);
    void Skip(std::int64_t size);

    File& in_;
    std::int64_t fileSize_;
    std::int64_t left_ = 0;     // data of the current entry not yet read
    std::int64_t padding_ = 0;  // then the bytes that fill its last block
};

}  // namespace platform
