#pragma once
// A rollback journal written by hand, as its layout in RollbackJournal.h
// says, without the code under test: what a run killed mid-change leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RollbackJournal.h"

namespace journaltest {

inline std::string Number(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::uint64_t Fnv(std::uint64_t hash, const std::string& bytes) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}
constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

inline std::string PiecesOf(const std::vector<platform::PlacedBytes>& old) {
    std::string pieces;
    for (const auto& piece : old)
        pieces += Number(static_cast<std::uint64_t>(piece.Offset), 8) + Number(piece.Bytes.size(), 4) + piece.Bytes;
    return pieces;
}

// The journal of a change of a file of fileSize bytes whose pieces held
// `old`, as an earlier build wrote it: no hash of the new bytes, so it is
// always rolled back.
inline std::string HandWrittenJournal(std::uint64_t fileSize, const std::vector<platform::PlacedBytes>& old) {
    const std::string pieces = PiecesOf(old);
    const std::string counts = Number(fileSize, 8) + Number(old.size(), 4) + Number(pieces.size(), 4);
    return "QVJOURN1" + counts + Number(Fnv(kFnvStart, counts + pieces), 8) + pieces;
}

// The same as this build writes it, naming the new bytes of the pieces, in
// order, by their hash.
inline std::string HandWrittenJournal(std::uint64_t fileSize, const std::vector<platform::PlacedBytes>& old,
                                      const std::vector<std::string>& fresh) {
    const std::string pieces = PiecesOf(old);
    std::uint64_t freshHash = kFnvStart;
    for (const std::string& bytes : fresh) freshHash = Fnv(freshHash, bytes);
    const std::string counts =
        Number(fileSize, 8) + Number(old.size(), 4) + Number(pieces.size(), 4) + Number(freshHash, 8);
    return "QVJOURN2" + counts + Number(Fnv(kFnvStart, counts + pieces), 8) + pieces;
}

}  // namespace journaltest
