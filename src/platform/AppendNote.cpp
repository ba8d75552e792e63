/*
 * Makes an append to a file undoable after the process is killed halfway. The note must be
 * constructed before the append and destroyed after it; it records which file grows, its old end
 * and the length to add. A note still present at a later start means the append may be incomplete,
 * and the rollback then cuts the file back to its old end.
 */
#include "AppendNote.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "Errors.h"
#include "File.h"

namespace platform {

namespace {

// The file itself, so that a file put in its place is never taken for it.
struct Identity {
    unsigned long long Device = 0, Inode = 0;
};

bool IdentityOf(const std::string& path, Identity& identity, std::int64_t* size = nullptr) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    identity = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    if (size) *size = st.st_size;
    return true;
}

// "device inode end length": all the next start needs.
struct Note {
    Identity Of;
    std::int64_t End = 0;
    std::int64_t Length = 0;
};

// Four numbers of at most 20 digits with their separators take 84 characters, so a longer file is
// no note.
constexpr std::int64_t kLongestNote = 100;

// Where a kill can stop the write: between two pages of the file.
bool CrossesAPage(std::int64_t end, std::size_t length) {
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    // With 4096-byte pages, 200 bytes at 4000 end at byte 4199, on the next page, and need a note;
    // 96 bytes end at 4095 and do not.
    return end / page != (end + static_cast<std::int64_t>(length) - 1) / page;
}

bool ReadNote(const std::string& path, Note& note) {
    File file(path, OpenMode::Read);
    if (file.Size() > kLongestNote) return false;
    char text[kLongestNote];
    std::istringstream in(std::string(text, file.Read(text, sizeof text)));
    file.Close();
    return static_cast<bool>(in >> note.Of.Device >> note.Of.Inode >> note.End >> note.Length) && note.End >= 0 &&
           note.Length > 0;
}

}  // namespace

std::string AppendNotePath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    // "data/a.dat" gives "data/.a.dat.append", in the same directory.
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + ".append";
}

AppendNote::AppendNote(const std::string& path, std::int64_t end, std::size_t length) : note_(AppendNotePath(path)) {
    Identity identity;
    if (!CrossesAPage(end, length) || !IdentityOf(path, identity)) return;
    const std::string text = std::to_string(identity.Device) + ' ' + std::to_string(identity.Inode) + ' ' +
                             std::to_string(end) + ' ' + std::to_string(length) + '\n';
    // Whatever has the note's name now is removed, never written through.
    Files().Remove(note_);
    try {
        File note(note_, OpenMode::CreateNew);
        note.Write(text);
        note.Close();
        written_ = true;
    } catch (const InOutError&) {
        Files().Remove(note_);
    }
}

AppendNote::~AppendNote() {
    if (written_) Files().Remove(note_);
}

bool RollBackUnfinishedAppend(const std::string& path) {
    const std::string notePath = AppendNotePath(path);
    if (!Files().Exists(notePath)) return false;
    bool cut = false;
    try {
        Note note;
        Identity identity;
        std::int64_t size = 0;
        // Only a size strictly between the old end and the full length shows a partial append. For
        // 200 bytes at 4000, a size of 4096 is cut to 4000, while 4000 or 4200 is left alone.
        if (ReadNote(notePath, note) && IdentityOf(path, identity, &size) && identity.Device == note.Of.Device &&
            identity.Inode == note.Of.Inode && size > note.End && size < note.End + note.Length) {
            File file(path, OpenMode::ReadWrite);
            file.Truncate(note.End);
            // The cut is flushed before the note goes. A kill in between leaves a note that finds
            // the size already equal to the old end.
            file.Flush();
            file.Close();
            cut = true;
        }
    } catch (const InOutError&) {
        // The note stays in place here, so a later call can try again.
        return false;
    }
    Files().Remove(notePath);
    return cut;
}

}  // namespace platform
