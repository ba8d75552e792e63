#pragma once
// A wrapper for tests that stands in for the disk below one real folder and
// for what a power cut leaves on it. Calls go through to the real files, so
// the program sees them as usual, while the wrapper keeps apart what would
// last: each file's bytes as of its last Flush, and each folder's entries
// (files and folders created, renamed or removed in it) as of its last
// FlushFolder. After CutAfter(n) the power goes once n calls are made:
// every later call fails, as on a dead machine. Reboot then puts the folder
// back as the disk would hold it: a rename, creation or removal not flushed
// in its folder is undone, and every file holds what its last flush left;
// what the program knew of changes it left live is forgotten.
// What is below the folder when the wrapper is made counts as on the disk.
// Flushes are noted, not passed on. Paths outside the folder pass through
// untracked; links and permissions are not kept.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "FileSystem.h"

namespace platform {

class PowerCutFileSystem : public FileSystem {
public:
    PowerCutFileSystem(FileSystem& inner, const std::string& root);

    // The power goes when the call after the nth is made (0: never).
    void CutAfter(int nth) { cutAfter_ = nth; }
    // The power goes now; open files are closed behind the program's back.
    void Cut();
    bool IsCut() const { return cut_; }
    int Calls() const { return calls_; }
    // Runs the moment the power goes: what the screen shows then is all the
    // user saw.
    std::function<void()> WhenCut;
    // The folder as the disk holds it after the cut; calls go through again.
    void Reboot();

    int Open(const std::string& path, OpenMode mode) override;
    std::size_t Read(int handle, char* data, std::size_t size) override;
    void Write(int handle, const char* data, std::size_t size) override;
    std::int64_t Size(int handle) override;
    void Seek(int handle, std::int64_t offset) override;
    void Truncate(int handle, std::int64_t size) override;
    void Flush(int handle) override;
    bool FlushFolder(const std::string& path) override;
    void Close(int handle) override;
    void Rename(const std::string& from, const std::string& to) override;
    void CopyExecutable(const std::string& from, const std::string& to) override;

    std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder, const std::string& prefix) override;
    bool Exists(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool MakeFolder(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;
    std::string CurrentFolder() override;
    bool SetCurrentFolder(const std::string& path) override;
    std::int64_t FreeSpace(const std::string& path) override;

private:
    using Node = int;  // one file's bytes, under whatever name it has
    // The names below the root ("" is the root itself).
    struct Entries {
        std::map<std::string, Node> Files;
        std::set<std::string> Folders;
    };

    // Counts the call; true when the power is gone and it must do nothing.
    bool PowerGone();
    // Counts the call; throws, as a failing disk does, when the power is gone.
    void NeedPower();
    // The open handle, refused when the power took it.
    int Handle(int handle);
    // The name below the root, or none for a path outside it.
    std::optional<std::string> NameOf(const std::string& path) const;

    FileSystem& inner_;
    std::filesystem::path root_;
    Entries now_, lasting_;
    std::map<Node, std::string> flushed_;  // each file's bytes as of its last flush
    std::map<int, std::optional<Node>> handles_;
    Node nextNode_ = 0;
    int calls_ = 0, cutAfter_ = 0;
    bool cut_ = false;
};

}  // namespace platform
