// A sale or an added product killed while its record is being written (the
// system lets a fatal signal end a write between two pages, so only part of
// the record may reach the file): the next start cuts the part off without a
// word, counts and lists every whole record, and the next sale or product
// lands after them. Without that every later sale and every start would stop
// at the part with "Read beyond end of file".
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "DeskAppends.h"
#include "harness/Session.h"
#include "platform/FaultyFileSystem.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace {

namespace fs = std::filesystem;
using filesafety::Append;
using filesafety::kAppends;

// The real files, until half of a record is written: then the process dies.
class DyingInTheRecord : public platform::FaultyFileSystem {
public:
    static constexpr int kDied = 7;
    explicit DyingInTheRecord(std::size_t recordSize)
        : FaultyFileSystem(platform::RealFiles()), recordSize_(recordSize) {}
    void Write(int handle, const char* data, std::size_t size) override {
        if (size == recordSize_) {
            FaultyFileSystem::Write(handle, data, size / 2);
            ::_exit(kDied);
        }
        FaultyFileSystem::Write(handle, data, size);
    }

private:
    std::size_t recordSize_;
};

// As many products and invoices as fill a page of their files, so that the
// next record crosses into the next page, where a kill can stop its write.
const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
const std::size_t kProducts = kPage / store::ProductRecord::Size;
const std::size_t kInvoices = kPage / store::InvoiceRecord::Size;

// A data folder of those products and invoices, removed afterwards.
class Folder {
public:
    Folder() {
        std::vector<store::ProductRecord> products(kProducts);
        for (std::size_t i = 0; i < products.size(); ++i) {
            products[i].Product = "Widget" + std::to_string(i);
            products[i].Price = "1.00";
            products[i].Stock = "10";
            products[i].WeightOz = "1";
        }
        std::vector<store::InvoiceRecord> invoices(kInvoices);
        for (auto& r : invoices) r.FirstName = "Ann", r.LineIndex = 1;
        harness::WriteFile(path_ / "Inventory/Inventory.dat", storetest::Bytes(products));
        harness::WriteFile(path_ / "Invoices/Invoice.dat", storetest::Bytes(invoices));
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_ = fs::temp_directory_path() / ("quorvane-killed-" + std::to_string(std::random_device{}()));
};

// Runs the append in a child process that dies half-way through its record.
void DieIn(const Append& a, const fs::path& folder) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        harness::Session s(folder.string());
        s.StartAndSettle();
        a.Prepare(s);
        DyingInTheRecord dying(a.RecordSize);
        platform::SetFiles(&dying);
        a.Do(s);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == DyingInTheRecord::kDied)
        << "the child did not die in the record";
}

void ExpectNoError(const harness::Session& s) {
    for (const auto& m : s.Messages()) EXPECT_NE(m.Type, forms::MsgType::Error) << m.Text;
}

TEST(KilledAppend, TheNextStartCutsThePartOffAndTheNextRecordLandsAfterTheWholeOnes) {
    for (const Append& a : kAppends) {
        SCOPED_TRACE(a.Name);
        Folder folder;
        const fs::path file = folder.Path() / a.File;
        const std::string stored = harness::ReadFile(file);
        DieIn(a, folder.Path());
        ASSERT_EQ(fs::file_size(file), stored.size() + a.RecordSize / 2);

        harness::Session s(folder.Path().string());
        s.StartAndSettle();
        ExpectNoError(s);
        EXPECT_EQ(fs::file_size(file), stored.size());
        EXPECT_TRUE(harness::ReadFile(file) == stored);
        EXPECT_EQ(s.Main().Label12->Caption(), "Invoice Count#: " + std::to_string(kInvoices));
        EXPECT_EQ(s.Main().ProductListing->Items().size(), kProducts);

        s.Backend.Messages.clear();
        a.Prepare(s);
        a.Do(s);
        ExpectNoError(s);
        EXPECT_TRUE(a.Told(s));
        const std::string after = harness::ReadFile(file);
        EXPECT_EQ(after.size(), stored.size() + a.RecordSize);
        EXPECT_TRUE(after.starts_with(stored));
    }
}

}  // namespace
