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

constexpr char kMagic[8] = {'Q', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPieceHead = 12;

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t NumberAt(const char* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
    return value;
}

std::uint64_t Checksum(std::string_view counts, std::string_view pieces) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : {counts, pieces})
        for (unsigned char c : part) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// What a journal holds: the file's size and the old bytes of each piece.
struct Journaled {
    std::int64_t FileSize = 0;
    std::vector<PlacedBytes> Old;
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
    const std::size_t got = journal.Read(header, kHeaderSize);
    if (got == 0 || header[0] == 0) return JournalState::Clear;
    if (got != kHeaderSize || std::memcmp(header, kMagic, sizeof kMagic) != 0) return JournalState::Torn;
    const std::int64_t size = journal.Size();
    const std::uint64_t pieceBytes = NumberAt(header + 20, 4);
    if (pieceBytes > static_cast<std::uint64_t>(size) - kHeaderSize) return JournalState::Torn;
    std::string pieces(pieceBytes, '\0');
    if (journal.Read(pieces.data(), pieces.size()) != pieces.size()) return JournalState::Torn;
    const std::string_view counts(header + sizeof kMagic, 16);
    if (Checksum(counts, pieces) != NumberAt(header + 24, 8)) return JournalState::Torn;
    auto old = PiecesIn(pieces, NumberAt(header + 16, 4));
    if (!old) return JournalState::Torn;
    journaled.FileSize = static_cast<std::int64_t>(NumberAt(header + 8, 8));
    journaled.Old = std::move(*old);
    return JournalState::Live;
}

// One byte, which a write puts on the disk whole or not at all.
void Clear(File& journal) {
    journal.Seek(0);
    journal.Write("\0", 1);
    journal.Flush();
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

void Place(File& file, const std::vector<PlacedBytes>& pieces) {
    for (const PlacedBytes& piece : pieces) {
        file.Seek(piece.Offset);
        file.Write(piece.Bytes);
    }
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

// Undoes a live journal's change in the file and clears the journal; a
// torn one, or one the file is too short for, is only cleared.
bool Settle(File& file, File& journal) {
    Journaled journaled;
    const JournalState state = ReadJournal(journal, journaled);
    if (state == JournalState::Clear) return false;
    const bool undo = state == JournalState::Live && FitsIn(journaled.Old, file.Size());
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

    Journaled journaled{file.Size(), {}};
    if (!FitsIn(pieces, journaled.FileSize)) throw InOutError(kReadBeyondEnd);
    for (const PlacedBytes& piece : pieces) {
        std::string old(piece.Bytes.size(), '\0');
        file.Seek(piece.Offset);
        file.ReadExact(old.data(), old.size());
        journaled.Old.push_back({piece.Offset, std::move(old)});
    }
    // A journal that is not whole on the disk is torn, and the file is not
    // touched until it is.
    const std::string bytes = JournalBytes(journaled);
    auto writeJournal = [&] {
        log.Seek(0);
        log.Write(bytes);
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
    try {
        Clear(log);
    } catch (...) {
        putBack(false);
        throw;
    }
    // The change is made: a close that fails now loses nothing.
    try {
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

void ForgetLeftChanges() { LeftLive().clear(); }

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
