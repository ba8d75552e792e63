/*
 * Writes and reads ustar archives, in which an entry is a header block followed by its data,
 * filled up with zeros to a whole block. The writer takes a file as BeginFile, WriteData as often
 * as needed, then EndFile, and Finish ends the archive; counts kept between these calls hold the
 * data to the size its header names. The reader steps through entries with Next, while Read gives
 * the current entry's data, and a header or length that does not hold up throws TarDamaged.
 */
#include "Tar.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

using tar::kBlock;

// Offsets and lengths of the header fields this archive uses.
struct Field {
    std::size_t At, Length;
};
constexpr Field kName{0, 100}, kMode{100, 8}, kUid{108, 8}, kGid{116, 8}, kSize{124, 12}, kModified{136, 12},
    kChecksum{148, 8}, kType{156, 1}, kMagic{257, 6}, kVersion{263, 2}, kDevMajor{329, 8}, kDevMinor{337, 8},
    kPrefix{345, 155};
constexpr char kUstar[] = "ustar";  // with its NUL, the six bytes of the magic

// Digits, zero-filled to fill the field but its last byte, which stays NUL.
void PutOctal(char* header, Field field, std::int64_t value) {
    // The lowest digit goes in last and the others to its left: 0644 in eight bytes is "0000644"
    // and the NUL already there. Digits beyond the field are dropped, so the caller must keep the
    // value in range.
    for (std::size_t i = field.Length - 1; i-- > 0; value >>= 3)
        header[field.At + i] = static_cast<char>('0' + (value & 7));
}

void PutText(char* header, Field field, const std::string& text) {
    std::memcpy(header + field.At, text.data(), std::min(text.size(), field.Length));
}

// Blanks, at least one octal digit, then only NULs and blanks: what every
// tar writes. Anything else is damage.
std::int64_t ReadOctal(const char* header, Field field) {
    const char* at = header + field.At;
    const char* end = at + field.Length;
    while (at < end && *at == ' ') ++at;
    if (at == end || *at < '0' || *at > '7') throw TarDamaged();
    std::int64_t value = 0;
    for (; at < end && *at >= '0' && *at <= '7'; ++at) {
        // Tested before each multiplication, so the value cannot overflow 64 bits, whatever the
        // field's length.
        if (value > (std::int64_t{1} << 40)) throw TarDamaged();
        value = value * 8 + (*at - '0');
    }
    for (; at < end; ++at)
        if (*at != '\0' && *at != ' ') throw TarDamaged();
    return value;
}

std::string ReadText(const char* header, Field field) {
    const char* at = header + field.At;
    // A text that fills its field has no NUL after it, so the length bounds the search.
    return std::string(at, strnlen(at, field.Length));
}

// The sum of the header's bytes with its checksum field read as blanks.
std::int64_t Checksum(const char* header) {
    std::int64_t sum = 0;
    // Counting blanks there makes the sum the same before the field is filled and after.
    for (std::size_t i = 0; i < kBlock; ++i)
        sum += i >= kChecksum.At && i < kChecksum.At + kChecksum.Length ? ' ' : static_cast<unsigned char>(header[i]);
    return sum;
}

// Where the name is split into prefix and name, or npos when it fits the
// name field whole; nullopt when it cannot be stored.
std::optional<std::size_t> SplitAt(const std::string& name) {
    if (name.empty() || name.size() > tar::kLongestName) return std::nullopt;
    if (name.size() <= kName.Length) return std::string::npos;
    // The search runs leftwards from before the last character, so a closing slash is never the
    // split and the name part is not empty. The slash itself is stored in neither field: 120
    // characters whose only slash is at index 60 give a prefix of 60 and a name of 59.
    for (std::size_t at = std::min(kPrefix.Length, name.size() - 2) + 1; at-- > 0;)
        if (name[at] == '/' && name.size() - at - 1 <= kName.Length) return at;
    return std::nullopt;
}

// With 512-byte blocks, 1000 bytes put 488 in the last one, so 24 follow; the outer remainder
// gives 0, not a whole block, when the data ends on a block's edge.
std::int64_t Padding(std::int64_t size) { return (kBlock - size % kBlock) % kBlock; }

}  // namespace

bool TarWriter::Fits(const std::string& name) { return SplitAt(name).has_value(); }

void TarWriter::WriteHeader(const std::string& name, char type, std::int64_t size, std::int64_t modified) {
    // Both refusals come before any output, so a name or size that cannot be stored adds nothing
    // to the archive.
    const auto split = SplitAt(name);
    if (!split) throw Error("\"" + name + "\": the name is too long for a tar archive");
    if (size > tar::kLargestFile) throw Error("\"" + name + "\": the file is too large for a tar archive");
    char header[kBlock] = {};
    if (*split == std::string::npos) {
        PutText(header, kName, name);
    } else {
        PutText(header, kPrefix, name.substr(0, *split));
        PutText(header, kName, name.substr(*split + 1));
    }
    PutOctal(header, kMode, type == tar::kFolder ? 0755 : 0644);
    PutOctal(header, kUid, 0);
    PutOctal(header, kGid, 0);
    PutOctal(header, kSize, size);
    // A time before 1970 is stored as 0, since PutOctal writes no sign.
    PutOctal(header, kModified, std::max<std::int64_t>(modified, 0));
    header[kType.At] = type;
    std::memcpy(header + kMagic.At, kUstar, kMagic.Length);
    std::memcpy(header + kVersion.At, "00", kVersion.Length);
    PutOctal(header, kDevMajor, 0);
    PutOctal(header, kDevMinor, 0);
    // Six digits, a NUL and a blank.
    PutOctal(header, {kChecksum.At, 7}, Checksum(header));
    header[kChecksum.At + 7] = ' ';
    out_.Write(header, sizeof header);
}

void TarWriter::AddFolder(const std::string& name, std::int64_t modified) {
    WriteHeader(name, tar::kFolder, 0, modified);
}

void TarWriter::BeginFile(const std::string& name, std::int64_t size, std::int64_t modified) {
    WriteHeader(name, tar::kFile, size, modified);
    left_ = size;
    written_ = 0;
}

void TarWriter::WriteData(const char* data, std::size_t size) {
    if (static_cast<std::int64_t>(size) > left_) throw Error("tar archive: more data than its header names");
    out_.Write(data, size);
    left_ -= static_cast<std::int64_t>(size);
    written_ += static_cast<std::int64_t>(size);
}

void TarWriter::EndFile() {
    if (left_ != 0) throw Error("tar archive: less data than its header names");
    static const char zeros[kBlock] = {};
    out_.Write(zeros, static_cast<std::size_t>(Padding(written_)));
}

void TarWriter::Finish() {
    // Two zero blocks end a tar archive, and Next looks for both.
    static const char zeros[2 * kBlock] = {};
    out_.Write(zeros, sizeof zeros);
}

TarReader::TarReader(File& in) : in_(in), fileSize_(in.Size()) {}

void TarReader::ReadFully(char* data, std::size_t size) {
    if (in_.Read(data, size) != size) throw TarDamaged();
}

void TarReader::Skip(std::int64_t size) {
    if (size == 0) return;
    // Checked here because a seek may go past the file's end without failing.
    if (size > fileSize_ - in_.Position()) throw TarDamaged();
    in_.Seek(in_.Position() + size);
}

std::optional<TarEntry> TarReader::Next() {
    // What the caller left unread of the last entry is passed over with its padding, so data may
    // be read in part or not at all.
    Skip(left_ + padding_);
    left_ = padding_ = 0;
    char header[kBlock];
    ReadFully(header, sizeof header);
    auto empty = [](const char* block) { return std::all_of(block, block + kBlock, [](char c) { return c == 0; }); };
    if (empty(header)) {
        ReadFully(header, sizeof header);
        if (!empty(header)) throw TarDamaged();
        return std::nullopt;
    }
    if (ReadOctal(header, kChecksum) != Checksum(header)) throw TarDamaged();
    if (std::memcmp(header + kMagic.At, kUstar, kMagic.Length) != 0 ||
        std::memcmp(header + kVersion.At, "00", kVersion.Length) != 0)
        throw TarDamaged();

    TarEntry entry;
    const std::string prefix = ReadText(header, kPrefix);
    entry.Name = prefix.empty() ? ReadText(header, kName) : prefix + "/" + ReadText(header, kName);
    entry.Type = header[kType.At];
    entry.Size = ReadOctal(header, kSize);
    // Every entry's data and padding lies within the file.
    if (entry.Size + Padding(entry.Size) > fileSize_ - in_.Position()) throw TarDamaged();
    left_ = entry.Size;
    padding_ = Padding(entry.Size);
    return entry;
}

std::size_t TarReader::Read(char* data, std::size_t size) {
    // Reading stops where the entry's data ends, before its padding, and gives 0 from then on.
    const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(left_, static_cast<std::int64_t>(size)));
    ReadFully(data, n);
    left_ -= static_cast<std::int64_t>(n);
    return n;
}

}  // namespace platform
