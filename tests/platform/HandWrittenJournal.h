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

// The journal of a change of a file of fileSize bytes whose pieces held `old`.
inline std::string HandWrittenJournal(std::uint64_t fileSize, const std::vector<platform::PlacedBytes>& old) {
    std::string pieces;
    for (const auto& piece : old)
        pieces += Number(static_cast<std::uint64_t>(piece.Offset), 8) + Number(piece.Bytes.size(), 4) + piece.Bytes;
    const std::string counts = Number(fileSize, 8) + Number(old.size(), 4) + Number(pieces.size(), 4);
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : counts + pieces) hash = (hash ^ c) * 1099511628211ull;
    return "QVJOURN1" + counts + Number(hash, 8) + pieces;
}

}  // namespace journaltest
