/*
 * Keeps two pictures of the names below one root, the current one and the one a power cut would
 * leave, both pointing by node number into one store of flushed bytes. The overridden calls first
 * pass a power check that counts them, then go to the inner file system, and those that change
 * names update the current picture. Flushing a file refreshes its node's bytes; flushing a folder
 * copies that folder's entries into the lasting picture. Reboot rebuilds the real folder from the
 * lasting picture and makes it the current one.
 */
#include "PowerCutFileSystem.h"

#include <fstream>
#include <iterator>

#include "Errors.h"
#include "RollbackJournal.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder a name below the root is an entry of ("" for the root).
std::string ParentOf(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

}  // namespace

PowerCutFileSystem::PowerCutFileSystem(FileSystem& inner, const std::string& root)
    : inner_(inner), root_(fs::weakly_canonical(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const std::string name = entry.path().lexically_relative(root_).generic_string();
        if (entry.is_symlink()) continue;
        if (entry.is_directory()) {
            now_.Folders.insert(name);
        } else if (entry.is_regular_file()) {
            // A name leads to a number and the number to the bytes, so a rename moves the number
            // and leaves the flushed bytes alone.
            now_.Files[name] = nextNode_;
            flushed_[nextNode_++] = ReadBytes(entry.path());
        }
    }
    lasting_ = now_;
}

void PowerCutFileSystem::Cut() {
    if (cut_) return;
    // Set before anything else, so that a call made from WhenCut already finds the power gone and
    // a nested Cut returns at once.
    cut_ = true;
    for (const auto& open : handles_) {
        // One failing close must not keep the remaining files open.
        try {
            inner_.Close(open.first);
        } catch (...) {
        }
    }
    handles_.clear();
    if (WhenCut) WhenCut();
}

void PowerCutFileSystem::Reboot() {
    Cut();
    // The program that ran is gone, with all it knew.
    ForgetLeftChanges();
    // An entry lasts only when every folder above it lasts too.
    auto reachable = [&](const std::string& name) {
        // "a/b/c.txt" needs both "a/b" and "a" among the lasting folders; an entry directly in the
        // root has the parent "" and needs none.
        for (std::string folder = ParentOf(name); !folder.empty(); folder = ParentOf(folder))
            if (!lasting_.Folders.contains(folder)) return false;
        return true;
    };
    std::erase_if(lasting_.Files, [&](const auto& file) { return !reachable(file.first); });
    // The set shrinks while it is being asked, which changes no answer: whatever lies below a
    // dropped folder lacks the same missing ancestor.
    std::erase_if(lasting_.Folders, [&](const std::string& folder) { return !reachable(folder); });

    // Everything in the root goes, including links the wrapper never tracked, so the root must
    // hold nothing but test data.
    for (const auto& entry : fs::directory_iterator(root_)) fs::remove_all(entry.path());
    // In the set's order a folder comes before the folders inside it.
    for (const std::string& folder : lasting_.Folders) fs::create_directory(root_ / folder);
    for (const auto& [name, node] : lasting_.Files) WriteBytes(root_ / name, flushed_[node]);
    now_ = lasting_;
    cut_ = false;
    // The limit is cleared along with the count; another cut needs a new CutAfter.
    cutAfter_ = calls_ = 0;
}

bool PowerCutFileSystem::PowerGone() {
    // With CutAfter(2) the calls find counts of 0 and 1 and pass; the third finds 2 and cuts.
    // Refused calls are not counted, so Calls() stays at 2.
    if (!cut_ && cutAfter_ > 0 && calls_ >= cutAfter_) Cut();
    if (!cut_) ++calls_;
    return cut_;
}

void PowerCutFileSystem::NeedPower() {
    if (PowerGone()) throw InOutError(kDeviceError);
}

int PowerCutFileSystem::Handle(int handle) {
    // Cut empties the table, so a handle from before a cut is still refused after Reboot.
    if (!handles_.contains(handle)) throw InOutError(kDeviceError);
    return handle;
}

std::optional<std::string> PowerCutFileSystem::NameOf(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    fs::path full = fs::absolute(path).lexically_normal();
    // A trailing slash leaves no last name: "/r/a/" becomes "/r/a".
    if (!full.has_filename()) full = full.parent_path();
    // The folders of the path are followed as the system follows them; its
    // last name is not, as a rename or removal does not.
    std::error_code ignored;
    full = fs::weakly_canonical(full.parent_path(), ignored) / full.filename();
    const std::string name = full.lexically_relative(root_).generic_string();
    // Only ".." itself or a leading "../" lies outside; an entry named "..a" is an ordinary name
    // below the root.
    if (name.empty() || name == ".." || name.starts_with("../")) return std::nullopt;
    return name == "." ? "" : name;
}

int PowerCutFileSystem::Open(const std::string& path, OpenMode mode) {
    NeedPower();
    // Opened for real first: if this throws, neither the names nor the handles have changed.
    const int handle = inner_.Open(path, mode);
    std::optional<Node> node;
    if (const auto name = NameOf(path)) {
        auto file = now_.Files.find(*name);
        if (file == now_.Files.end() && mode != OpenMode::Read) {
            // Created: nothing of it is on the disk until it is flushed.
            file = now_.Files.emplace(*name, nextNode_).first;
            flushed_[nextNode_++] = "";
        }
        // A known file opened with Create keeps its node and its flushed bytes, so a cut before
        // the next flush brings the old content back.
        if (file != now_.Files.end()) node = file->second;
    }
    handles_[handle] = node;
    return handle;
}

std::size_t PowerCutFileSystem::Read(int handle, char* data, std::size_t size) {
    NeedPower();
    return inner_.Read(Handle(handle), data, size);
}

void PowerCutFileSystem::Write(int handle, const char* data, std::size_t size) {
    NeedPower();
    inner_.Write(Handle(handle), data, size);
}

std::int64_t PowerCutFileSystem::Size(int handle) {
    NeedPower();
    return inner_.Size(Handle(handle));
}

void PowerCutFileSystem::Seek(int handle, std::int64_t offset) {
    NeedPower();
    inner_.Seek(Handle(handle), offset);
}

void PowerCutFileSystem::Truncate(int handle, std::int64_t size) {
    NeedPower();
    inner_.Truncate(Handle(handle), size);
}

// The disk is the wrapper's: a flush is noted, not made, as the real one
// would only cost time.
void PowerCutFileSystem::Flush(int handle) {
    NeedPower();
    const std::optional<Node> node = handles_.at(Handle(handle));
    if (!node) return;
    // Found by node, not by the name it was opened under, since the file may have been renamed
    // meanwhile. A file removed since then matches no name, and nothing is noted.
    for (const auto& [name, file] : now_.Files)
        if (file == *node) flushed_[file] = ReadBytes(root_ / name);
}

bool PowerCutFileSystem::FlushFolder(const std::string& path) {
    // Calls that answer with a value report the cut as a failure here, where those using NeedPower
    // throw.
    if (PowerGone() || !inner_.IsFolder(path)) return false;
    const auto folder = NameOf(path);
    if (!folder) return true;
    // The parent of "" is "" as well, so without the first test the root would count as its own
    // entry.
    auto inFolder = [&](const std::string& name) { return !name.empty() && ParentOf(name) == *folder; };
    // Old entries are dropped before the current ones go in, which is how a removal or a rename
    // away becomes lasting. Only direct entries are taken: flushing "a" covers "a/b" but not
    // "a/b/c".
    std::erase_if(lasting_.Files, [&](const auto& file) { return inFolder(file.first); });
    std::erase_if(lasting_.Folders, inFolder);
    for (const auto& file : now_.Files)
        if (inFolder(file.first)) lasting_.Files.insert(file);
    for (const std::string& name : now_.Folders)
        if (inFolder(name)) lasting_.Folders.insert(name);
    return true;
}

void PowerCutFileSystem::Close(int handle) {
    NeedPower();
    handles_.erase(Handle(handle));
    inner_.Close(handle);
}

// Files only: the program renames no folder.
void PowerCutFileSystem::Rename(const std::string& from, const std::string& to) {
    NeedPower();
    inner_.Rename(from, to);
    const auto source = NameOf(from), target = NameOf(to);
    std::optional<Node> node;
    // The node travels with its last flushed bytes. A new file written, renamed over another and
    // followed by FlushFolder, but never flushed itself, is therefore empty after Reboot.
    if (auto file = source ? now_.Files.find(*source) : now_.Files.end(); file != now_.Files.end()) {
        node = file->second;
        now_.Files.erase(file);
    }
    if (!target) return;
    if (!node) {
        // From outside the folder: taken as it stands.
        node = nextNode_++;
        flushed_[*node] = ReadBytes(root_ / *target);
    }
    // The target's former node stays in the lasting picture until its folder is flushed, so a cut
    // before that brings the replaced file back.
    now_.Files[*target] = *node;
}

void PowerCutFileSystem::CopyExecutable(const std::string& from, const std::string& to) {
    NeedPower();
    inner_.CopyExecutable(from, to);
}

std::optional<std::vector<FolderEntry>> PowerCutFileSystem::ListFolder(const std::string& folder,
                                                                       const std::string& prefix) {
    if (PowerGone()) return std::nullopt;
    return inner_.ListFolder(folder, prefix);
}

bool PowerCutFileSystem::Exists(const std::string& path) { return !PowerGone() && inner_.Exists(path); }

bool PowerCutFileSystem::IsFolder(const std::string& path) { return !PowerGone() && inner_.IsFolder(path); }

bool PowerCutFileSystem::Remove(const std::string& path) {
    if (PowerGone() || !inner_.Remove(path)) return false;
    // Only the current picture changes; the name returns at Reboot unless its folder is flushed
    // first.
    if (const auto name = NameOf(path)) now_.Files.erase(*name);
    return true;
}

bool PowerCutFileSystem::MakeFolder(const std::string& path) {
    if (PowerGone() || !inner_.MakeFolder(path)) return false;
    if (const auto name = NameOf(path)) now_.Folders.insert(*name);
    return true;
}

bool PowerCutFileSystem::RemoveFolder(const std::string& path) {
    if (PowerGone() || !inner_.RemoveFolder(path)) return false;
    if (const auto name = NameOf(path)) now_.Folders.erase(*name);
    return true;
}

std::string PowerCutFileSystem::CurrentFolder() { return PowerGone() ? "." : inner_.CurrentFolder(); }

bool PowerCutFileSystem::SetCurrentFolder(const std::string& path) {
    return !PowerGone() && inner_.SetCurrentFolder(path);
}

std::int64_t PowerCutFileSystem::FreeSpace(const std::string& path) {
    return PowerGone() ? -1 : inner_.FreeSpace(path);
}

}  // namespace platform
