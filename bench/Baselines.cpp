#include "Baselines.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "store/InvoiceRecord.h"

namespace bench {

namespace {

constexpr std::size_t kBlock = 1 << 20;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

class Fd {
public:
    Fd(const std::filesystem::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags, 0644)) {
        if (fd_ < 0) Fail("cannot open", path);
    }
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    void Close() {
        if (::close(fd_) != 0) Fail("cannot close", path_);
        fd_ = -1;
    }

private:
    std::filesystem::path path_;
    int fd_;
};

struct FreeAligned {
    void operator()(char* p) const { std::free(p); }
};

std::unique_ptr<char, FreeAligned> AlignedBlock() {
    return std::unique_ptr<char, FreeAligned>(static_cast<char*>(std::aligned_alloc(4096, kBlock)));
}

void WriteAll(int fd, const char* bytes, std::size_t size, const std::filesystem::path& path) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("cannot write", path);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

void RawRead(const std::filesystem::path& file) {
    auto block = AlignedBlock();
    Fd in(file, O_RDONLY);
    for (;;) {
        const ssize_t n = ::read(in.Get(), block.get(), kBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot read", file);
        if (n == 0) break;
    }
    in.Close();
}

void CopyAndSync(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto block = AlignedBlock();
    Fd in(from, O_RDONLY);
    Fd out(to, O_WRONLY | O_CREAT | O_TRUNC);
    for (;;) {
        const ssize_t n = ::read(in.Get(), block.get(), kBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot read", from);
        if (n == 0) break;
        WriteAll(out.Get(), block.get(), static_cast<std::size_t>(n), to);
    }
    if (::fsync(out.Get()) != 0) Fail("cannot flush", to);
    out.Close();
    in.Close();
}

void CopyReplaceAndSync(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::path temp = to;
    temp += ".new";
    CopyAndSync(from, temp);
    if (::rename(temp.c_str(), to.c_str()) != 0) Fail("cannot rename", temp);
    Fd folder(to.parent_path(), O_RDONLY | O_DIRECTORY);
    if (::fsync(folder.Get()) != 0) Fail("cannot flush", to.parent_path());
    folder.Close();
}

void AppendRecordAndSync(const std::filesystem::path& file) {
    char record[store::InvoiceRecord::Size] = {};
    Fd out(file, O_WRONLY | O_CREAT | O_APPEND);
    WriteAll(out.Get(), record, sizeof record, file);
    if (::fdatasync(out.Get()) != 0) Fail("cannot flush", file);
    out.Close();
}

void ListNames(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) Fail("cannot list", folder);
    while (::readdir(dir)) {
    }
    ::closedir(dir);
}

void SyncFileSystem(const std::filesystem::path& folder) {
    Fd dir(folder, O_RDONLY | O_DIRECTORY);
    if (::syncfs(dir.Get()) != 0) Fail("cannot sync", folder);
}

BaselineTimes::BaselineTimes(const std::filesystem::path& dataFolder, Repeater& repeater)
    : inventory_(dataFolder / "Inventory" / "Inventory.dat"),
      invoices_(dataFolder / "Invoices" / "Invoice.dat"),
      repeater_(repeater) {}

// The scratch file lies beside the data, on the same file system, and is
// gone before each go so that every copy writes a new file. A baseline is
// the floor the actions are held to, so it gets one untimed go first and
// then goes enough for a steady median, however short each is.
double BaselineTimes::Median(const std::string& name, const std::function<void()>& go,
                             const std::filesystem::path& scratch) {
    constexpr double kSteadyMs = 200;
    constexpr int kMostGoes = 100;
    std::error_code ignored;
    auto clear = [&] {
        if (!scratch.empty()) std::filesystem::remove(scratch, ignored);
    };
    clear();
    go();
    Sample sample;
    while (repeater_.More(sample) || (sample.Total() < kSteadyMs && sample.Runs() < kMostGoes)) {
        clear();
        sample.Add(repeater_.Go(name, go));
    }
    clear();
    return sample.Median();
}

double BaselineTimes::ReadInventory() {
    return Median("read Inventory.dat", [&] { RawRead(inventory_); }, {});
}

double BaselineTimes::ReadInvoices() {
    return Median("read Invoice.dat", [&] { RawRead(invoices_); }, {});
}

double BaselineTimes::ListFolder(const std::filesystem::path& folder) {
    return Median("list " + folder.filename().string(), [&] { ListNames(folder); }, {});
}

// Replaces a file of its own, made afresh before each go.
double BaselineTimes::ReplaceInvoices() {
    const auto copy = invoices_.parent_path() / "bench-replaced.tmp";
    return Median(
        "copy Invoice.dat + rename", [&] { CopyReplaceAndSync(invoices_, copy); }, copy);
}

// The old file's blocks are freed by the rename, and the disk writes beside
// a file as large as the new one: both are part of what a replacement pays.
double BaselineTimes::ReplaceInvoicesOverCopy() {
    const auto copy = invoices_.parent_path() / "bench-replaced.tmp";
    std::error_code ignored;
    std::filesystem::copy_file(invoices_, copy, std::filesystem::copy_options::overwrite_existing);
    SyncFileSystem(copy.parent_path());
    const double ms = Median(
        "copy Invoice.dat + rename over a copy", [&] { CopyReplaceAndSync(invoices_, copy); }, {});
    std::filesystem::remove(copy, ignored);
    return ms;
}

// Appends to a file of its own that grows by a record a go, as Invoice.dat does.
double BaselineTimes::AppendRecord() {
    const auto file = invoices_.parent_path() / "bench-append.tmp";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    const double ms = Median("write + fdatasync", [&] { AppendRecordAndSync(file); }, {});
    std::filesystem::remove(file, ignored);
    return ms;
}

}  // namespace bench
