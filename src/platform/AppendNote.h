#pragma once
// An append that a kill cannot leave in part for good. The system copies a
// write into the file a page at a time and lets a fatal signal end it between
// two pages, so a record that crosses a page boundary can be left in part,
// and every later read of the file stops there with "Read beyond end of
// file". So before such a record goes out, a note beside the file names the
// file, where it ended and how much is being added; the note goes once the
// append is whole or cut back. A record within one page reaches the file
// whole or not at all, and needs no note. A note still there at the next start means the
// program was killed in that append, before it reported anything stored:
// `RollBackUnfinishedAppend` cuts the part off. A file that is not the one
// the note names, or that does not end inside the bytes being added, is
// left as it is, so a file cut short by anything else still shows its damage.
//
// The note is not flushed: a kill leaves what was written in the system's
// cache, and that is what the note is read back from.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class AppendNote {
public:
    // Notes that `length` bytes are about to be added to the file at `path`,
    // which ends at `end`, when they cross a page boundary. A note that
    // cannot be written is left out: it guards against a kill and must not
    // stop a save that can be made.
    AppendNote(const std::string& path, std::int64_t end, std::size_t length);
    // The append is whole or cut back: the note goes.
    ~AppendNote();
    AppendNote(const AppendNote&) = delete;
    AppendNote& operator=(const AppendNote&) = delete;

private:
    std::string note_;
    bool written_ = false;
};

// Where the note of an append to `path` is kept: a hidden name beside it.
std::string AppendNotePath(const std::string& path);

// Cuts off what an append that the note beside `path` tells of left in part,
// and removes the note; true when something was cut. A note or file that
// cannot be read or cut is left for the next start.
bool RollBackUnfinishedAppend(const std::string& path);

}  // namespace platform
