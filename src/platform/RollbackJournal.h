#pragma once
// Bytes of a file changed where they lie, all of them or none, as a rollback
// journal changes them: the bytes to be replaced go to a journal file beside
// the file first and are flushed, then the file is written and flushed,
// which is the moment the change is made, then the journal's header is
// cleared. A crash or power cut before the change is made leaves a journal
// that the next start rolls back; one after it may leave the journal live
// too (its clearing is not flushed, to save a flush), but the file then
// holds the new bytes the journal names by their hash, and the journal is
// only cleared. The file's size never changes, so no copy of it is made and
// no free space is needed beyond the journal's.
//
// The journal is kept once made, its header cleared. Its layout, all numbers
// little-endian:
//   0  8  "QVJOURN2"
//   8  8  the file's size when the journal was written
//  16  4  the number of pieces
//  20  4  the bytes of the pieces that follow the header
//  24  8  FNV-1a (64-bit) of the new bytes of every piece, in order
//  32  8  FNV-1a (64-bit) of bytes 8 to 31 and of the pieces
//  40     each piece: its offset in the file (8), its length (4), the old bytes
// A journal whose first byte is 0 holds nothing to roll back: clearing it
// writes that one byte, which reaches the disk whole or not at all. A journal
// of an earlier build ("QVJOURN1": no hash of the new bytes, its checksum at
// 24 and its pieces from 32) is always rolled back.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Bytes and where in a file they go.
struct PlacedBytes {
    std::int64_t Offset = 0;
    std::string Bytes;
};

// Puts every piece over the file at its offset as one change; each must lie
// within the file. The folder is flushed too when the journal is new. A
// failure before the change is made puts the old bytes back; when even that
// fails, the journal stays live, to be rolled back before the file is read
// again (SettleLeftChange) or at the next start. A live journal found first
// is rolled back before this change begins.
void WriteInPlace(const std::string& path, const std::string& journal, const std::vector<PlacedBytes>& pieces);

// Rolls back the change a journal was left live for: the old bytes go back
// into the file, which is flushed, and the journal is cleared. A journal
// that is missing, cleared, torn or fails its checksum holds no change that
// began: it is cleared, when it is not already, and nothing else is done; so
// is one that lies beyond the end of the file, which it cannot belong to,
// and one whose new bytes the file holds whole, whose change was made.
// True when old bytes were put back.
bool RollBackJournal(const std::string& path, const std::string& journal);

// Rolls back the change of the file that failed in this run and could not be
// undone at once, if there is one; a no-op otherwise, asking nothing of the
// disk. Whatever reads or replaces the file calls it first.
void SettleLeftChange(const std::string& path);

// SettleLeftChange, then the cleared journal of the file's last change in
// this run is flushed, when its clearing was not flushed yet. Whatever
// replaces or removes the file calls it first: a journal left live by a
// power cut must never meet another file, whose bytes it would take for a
// broken change.
void SettleBeforeReplacing(const std::string& path);

// What this run knows of changes left live goes with it: a restart after a
// power cut knows only the journals on the disk.
void ForgetLeftChanges();

}  // namespace platform
