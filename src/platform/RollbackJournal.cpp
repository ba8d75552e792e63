#include "RollbackJournal.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#include "Errors.h"
#include "File.h"

namespace platform {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'J', 'O', 'U', 'R', 'N', '2'};
constexpr std::size_t kHeaderSize = 40;
// A journal of an earlier build: no hash of the new bytes, always rolled back.
constexpr char kFirstMagic[8] = {'Q', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr std::size_t kFirstHeaderSize = 32;
constexpr std::size_t kPieceHead = 12;

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t NumberAt(const char* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
    return value;
}

constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

std::uint64_t Fnv(std::uint64_t hash, std::string_view bytes) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::uint64_t Checksum(std::string_view counts, std::string_view pieces) { return Fnv(Fnv(kFnvStart, counts), pieces); }

// The bytes of every piece, in order, as one hash.
std::uint64_t BytesHash(const std::vector<PlacedBytes>& pieces) {
    std::uint64_t hash = kFnvStart;
    for (const PlacedBytes& piece : pieces) hash = Fnv(hash, piece.Bytes);
    return hash;
}

// What a journal holds: the file's size, the old bytes of each piece and,
// but in an earlier build's journal, the hash of the new bytes.
struct Journaled {
    std::int64_t FileSize = 0;
    std::vector<PlacedBytes> Old;
    std::optional<std::uint64_t> NewHash;
};

std::string JournalBytes(const Journaled& journaled) {
    std::string pieces;
    for (const PlacedBytes& piece : journaled.Old) {
        PutNumber(pieces, static_cast<std::uint64_t>(piece.Offset), 8);
        PutNumber(pieces, piece.Bytes.size(), 4);
        pieces += piece.Bytes;
    }
    std::string counts;
    PutNumber(counts, static_cast<std::uint64_t>(journaled.FileSize), 8);
    PutNumber(counts, journaled.Old.size(), 4);
    PutNumber(counts, pieces.size(), 4);
    PutNumber(counts, journaled.NewHash.value_or(0), 8);
    std::string bytes(kMagic, sizeof kMagic);
    bytes += counts;
    PutNumber(bytes, Checksum(counts, pieces), 8);
    return bytes + pieces;
}

// The pieces after the header, each whole, filling them exactly.
std::optional<std::vector<PlacedBytes>> PiecesIn(std::string_view bytes, std::uint64_t count) {
    std::vector<PlacedBytes> pieces;
    for (std::uint64_t k = 0; k < count; ++k) {
        if (bytes.size() < kPieceHead) return std::nullopt;
        const auto offset = static_cast<std::int64_t>(NumberAt(bytes.data(), 8));
        const std::uint64_t length = NumberAt(bytes.data() + 8, 4);
        bytes.remove_prefix(kPieceHead);
        if (offset < 0 || length > bytes.size()) return std::nullopt;
        pieces.push_back({offset, std::string(bytes.substr(0, length))});
        bytes.remove_prefix(length);
    }
    if (!bytes.empty()) return std::nullopt;
    return pieces;
}

enum class JournalState { Clear, Torn, Live };

// The state of the journal, and its change when it is live. A journal is
// never longer than its file's pieces, so what it claims is read no further
// than its own length.
JournalState ReadJournal(File& journal, Journaled& journaled) {
    char header[kHeaderSize] = {};
    journal.Seek(0);
    const std::size_t got = journal.Read(header, kFirstHeaderSize);
    if (got == 0 || header[0] == 0) return JournalState::Clear;
    if (got != kFirstHeaderSize) return JournalState::Torn;
    const bool first = std::memcmp(header, kFirstMagic, sizeof kFirstMagic) == 0;
    if (!first && std::memcmp(header, kMagic, sizeof kMagic) != 0) return JournalState::Torn;
    const std::size_t headerSize = first ? kFirstHeaderSize : kHeaderSize;
    const std::size_t rest = headerSize - kFirstHeaderSize;
    if (rest > 0 && journal.Read(header + kFirstHeaderSize, rest) != rest) return JournalState::Torn;
    const std::int64_t size = journal.Size();
    const std::uint64_t pieceBytes = NumberAt(header + 20, 4);
    if (pieceBytes > static_cast<std::uint64_t>(size) - headerSize) return JournalState::Torn;
    std::string pieces(pieceBytes, '\0');
    if (journal.Read(pieces.data(), pieces.size()) != pieces.size()) return JournalState::Torn;
    const std::size_t checksumAt = headerSize - 8;
    const std::string_view counts(header + sizeof kMagic, checksumAt - sizeof kMagic);
    if (Checksum(counts, pieces) != NumberAt(header + checksumAt, 8)) return JournalState::Torn;
    auto old = PiecesIn(pieces, NumberAt(header + 16, 4));
    if (!old) return JournalState::Torn;
    journaled.FileSize = static_cast<std::int64_t>(NumberAt(header + 8, 8));
    journaled.Old = std::move(*old);
    if (!first) journaled.NewHash = NumberAt(header + 24, 8);
    return JournalState::Live;
}

// One byte, which a write puts on the disk whole or not at all.
void Clear(File& journal, bool flush = true) {
    journal.WriteAt(0, "\0", 1);
    if (flush) journal.Flush();
}

// A change that failed in this run and could not be undone: its journal,
// left live, and the bytes it replaced when they are known here, since a
// journal whose clearing failed part-way may no longer hold them.
struct LeftChange {
    std::string Journal;
    std::vector<PlacedBytes> Old;
};

std::map<std::string, LeftChange>& LeftLive() {
    static std::map<std::string, LeftChange> left;
    return left;
}

// The journals of files changed in this run whose clearing was not flushed:
// each file's journal by the file's path.
std::map<std::string, std::string>& ClearedUnflushed() {
    static std::map<std::string, std::string> cleared;
    return cleared;
}

void Place(File& file, const std::vector<PlacedBytes>& pieces) {
    for (const PlacedBytes& piece : pieces) file.WriteAt(piece.Offset, piece.Bytes);
    file.Flush();
}

bool FitsIn(const std::vector<PlacedBytes>& pieces, std::int64_t size) {
    for (const PlacedBytes& piece : pieces)
        if (piece.Offset > size || static_cast<std::int64_t>(piece.Bytes.size()) > size - piece.Offset) return false;
    return true;
}

// Read only, so that a folder that cannot be written starts as long as no
// change is left to undo.
bool Cleared(const std::string& journal) {
    File log(journal, OpenMode::Read);
    Journaled journaled;
    const bool cleared = ReadJournal(log, journaled) == JournalState::Clear;
    log.Close();
    return cleared;
}

// True when every piece of the file already holds the new bytes the journal
// was written for: the change was whole on the disk before the journal's
// clearing was.
bool HoldsNewBytes(File& file, const Journaled& journaled) {
    if (!journaled.NewHash) return false;
    std::uint64_t hash = kFnvStart;
    for (const PlacedBytes& piece : journaled.Old) {
        std::string bytes(piece.Bytes.size(), '\0');
        file.ReadExactAt(piece.Offset, bytes.data(), bytes.size());
        hash = Fnv(hash, bytes);
    }
    return hash == *journaled.NewHash;
}

// Undoes a live journal's change in the file and clears the journal; a
// torn one, one the file is too short for, or one whose change the file
// holds whole, is only cleared.
bool Settle(File& file, File& journal) {
    Journaled journaled;
    const JournalState state = ReadJournal(journal, journaled);
    if (state == JournalState::Clear) return false;
    const bool undo =
        state == JournalState::Live && FitsIn(journaled.Old, file.Size()) && !HoldsNewBytes(file, journaled);
    if (undo) Place(file, journaled.Old);
    Clear(journal);
    return undo;
}

}  // namespace

void WriteInPlace(const std::string& path, const std::string& journal, const std::vector<PlacedBytes>& pieces) {
    if (pieces.empty()) return;
    SettleLeftChange(path);
    File file(path, OpenMode::Update);
    File log(journal, OpenMode::ReadWrite);
    const bool fresh = log.Size() == 0;
    if (!fresh) Settle(file, log);

    Journaled journaled{file.Size(), {}, BytesHash(pieces)};
    if (!FitsIn(pieces, journaled.FileSize)) throw InOutError(kReadBeyondEnd);
    for (const PlacedBytes& piece : pieces) {
        std::string old(piece.Bytes.size(), '\0');
        file.ReadExactAt(piece.Offset, old.data(), old.size());
        journaled.Old.push_back({piece.Offset, std::move(old)});
    }
    // A journal that is not whole on the disk is torn, and the file is not
    // touched until it is.
    const std::string bytes = JournalBytes(journaled);
    auto writeJournal = [&] {
        log.WriteAt(0, bytes);
        log.Flush();
    };
    writeJournal();
    if (fresh) Files().FlushFolder(FolderOf(journal));
    // Until the journal is cleared a failure puts the old bytes back, under
    // a whole journal: one whose clearing may have reached the disk is
    // written again first. When that cannot be done the journal stays live,
    // and the file is not read again in this run before it is rolled back.
    auto putBack = [&](bool journalWhole) {
        try {
            if (!journalWhole) writeJournal();
            Place(file, journaled.Old);
        } catch (...) {
            LeftLive()[path] = {journal, journaled.Old};
            return;
        }
        try {
            Clear(log);
        } catch (...) {
        }
    };
    try {
        Place(file, pieces);
    } catch (...) {
        putBack(true);
        throw;
    }
    // The change is made: the file holds the new bytes on the disk, and a
    // journal still live after a power cut finds them there and is not
    // rolled back. So its clearing needs no flush of its own, which saves
    // one; whatever replaces or removes the file flushes it first
    // (SettleBeforeReplacing). A clearing or a close that fails loses nothing.
    ClearedUnflushed()[path] = journal;
    try {
        Clear(log, false);
        file.Close();
        log.Close();
    } catch (...) {
    }
}

// One that cannot be rolled back now is tried again before the file is read.
bool RollBackJournal(const std::string& path, const std::string& journal) {
    bool undone = false;
    try {
        if (Files().Exists(journal) && !Cleared(journal)) {
            File log(journal, OpenMode::Update);
            if (Files().Exists(path)) {
                File file(path, OpenMode::Update);
                undone = Settle(file, log);
                file.Close();
            } else {
                // Not the journal of any file there is.
                Clear(log);
            }
            log.Close();
        }
    } catch (...) {
        LeftLive().try_emplace(path, LeftChange{journal, {}});
        throw;
    }
    LeftLive().erase(path);
    return undone;
}

void ForgetLeftChanges() {
    LeftLive().clear();
    ClearedUnflushed().clear();
}

// The clearing is written again, flushed: the change it ends is on the disk
// whether the first one reached it or not.
void SettleBeforeReplacing(const std::string& path) {
    SettleLeftChange(path);
    const auto cleared = ClearedUnflushed().find(path);
    if (cleared == ClearedUnflushed().end()) return;
    File log(cleared->second, OpenMode::Update);
    Clear(log);
    log.Close();
    ClearedUnflushed().erase(cleared);
}

void SettleLeftChange(const std::string& path) {
    const auto left = LeftLive().find(path);
    if (left == LeftLive().end()) return;
    const LeftChange change = left->second;
    if (!change.Old.empty()) {
        File file(path, OpenMode::Update);
        Place(file, change.Old);
        file.Close();
    }
    RollBackJournal(path, change.Journal);
}

}  // namespace platform
