// A program killed at any moment loses nothing it had stored: a child keeps
// appending, changing records in place under the journal (a move's stock in
// two records at once, an invoice updated), rewriting (a product or an
// invoice deleted), saving the settings, saving the inventory database as a
// backup and exporting an invoice, and is killed with SIGKILL at random
// moments. After every kill Quorvane starts again without an error, and then
// each file is whole and holds what it held before the action under way, or
// what that action made of it, and no journal is left live.
//
// The child logs "B <action> <k>" before each action and, after it, "E"
// with the size and hash of every file ("X <text>" for an error box, before
// it gives up); the parent checks the files against the last "E", or against
// what it found before the child began, and the action begun after it.
// QUORVANE_CRASH_KILLS sets the number of kills (tools/crash-test.sh runs it
// long).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "harness/Session.h"
#include "platform/RollbackJournal.h"
#include "reports/Invoice.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/OptionsRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordChanges.h"
#include "store/RecordFile.h"

namespace {

namespace fs = std::filesystem;
using store::InvoiceRecord;
using store::ProductRecord;

const char* const kFiles[] = {"Inventory/Inventory.dat", "Invoices/Invoice.dat", "Options.dat", "Xport/Backup.dat",
                              "Xport/JohnSmith.rtf"};
enum FileIndex { kInventory, kInvoices, kOptions, kBackup, kExport, kFileCount };
enum Action { kAppendProduct, kMove, kSale, kUpdate, kDelete, kSettings, kSaveAs, kExportInvoice, kActionCount };
const char* const kActionNames[kActionCount] = {"add product", "move", "sale", "update",
                                                "delete", "settings", "save as", "export"};
constexpr FileIndex kWrites[kActionCount] = {kInventory, kInventory, kInvoices, kInvoices,
                                             kInvoices,  kOptions,   kBackup,   kExport};

std::string ReadAll(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
    return harness::ReadFile(path);
}

std::uint64_t Hash(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct State {
    std::size_t Size[kFileCount] = {};
    std::uint64_t HashOf[kFileCount] = {};
};

State Snapshot(const fs::path& folder) {
    State state;
    for (int f = 0; f < kFileCount; ++f) {
        const std::string bytes = ReadAll(folder / kFiles[f]);
        state.Size[f] = bytes.size();
        state.HashOf[f] = Hash(bytes);
    }
    return state;
}

// --- the child ---

void Log(int fd, const std::string& line) {
    // One write per line: a kill leaves a line whole or absent.
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
}

void RunChild(const fs::path& folder, int logFd, std::uint64_t seed) {
    harness::Session s(folder.string());
    s.StartAndSettle();
    const store::DataFiles& files = s.Main().Files;
    std::mt19937_64 random(seed);
    for (std::uint64_t k = seed % 1000000 * 1000;; ++k) {
        const auto action = static_cast<Action>(random() % kActionCount);
        Log(logFd, "B " + std::to_string(action) + " " + std::to_string(k) + "\n");
        switch (action) {
        case kAppendProduct: {
            auto file = store::RecordFile<ProductRecord>::OpenForScanAndAppend(files.InventoryDat);
            ProductRecord buffer;
            file.SkipToEnd(buffer);
            buffer.Product = "P" + std::to_string(k);
            buffer.Stock = "10";
            file.Append(buffer);
            file.Close();
            break;
        }
        case kMove:
        case kUpdate:
        case kDelete: {
            const bool products = action == kMove;
            const std::string& dat = products ? files.InventoryDat : files.InvoiceDat;
            const std::string& tmp = products ? files.InventoryTmp : files.InvoiceTmp;
            const std::int64_t size = fs::exists(dat) ? static_cast<std::int64_t>(fs::file_size(dat)) : 0;
            if (products) {
                if (size == 0) break;
                ProductRecord buffer;
                // Long files give their first record back, so they stay
                // small; shorter ones change their first and last records
                // in place, as one change.
                if (size > 20 * 196) {
                    store::RecordFileRewrite<ProductRecord>(
                        dat, tmp, buffer, [&](const char*, int position, ProductRecord&) {
                            return position == 1 ? store::RewriteAction::Remove : store::RewriteAction::Copy;
                        });
                    break;
                }
                const int count = static_cast<int>(size / 196);
                store::RecordFileReplace<ProductRecord>(
                    dat, files.InventoryJournal, buffer,
                    {.Positions = count > 1 ? std::vector<int>{1, count} : std::vector<int>{1},
                     .Fill = [&](const char* stored, int, ProductRecord& r) {
                         r = ProductRecord::Decode(stored);
                         r.SupplierName = "K" + std::to_string(k);
                         r.Stock = std::to_string(k % 100);
                     }});
            } else if (action == kDelete) {
                if (size < 4 * 1548) break;
                InvoiceRecord buffer;
                store::RecordFileRewrite<InvoiceRecord>(
                    dat, tmp, buffer, [&](const char*, int position, InvoiceRecord&) {
                        return position == 1 ? store::RewriteAction::Remove : store::RewriteAction::Copy;
                    });
            } else {
                if (size == 0) break;
                InvoiceRecord buffer;
                store::RecordFileReplace<InvoiceRecord>(
                    dat, files.InvoiceJournal, buffer,
                    {.Positions = {1}, .Fill = [&](const char*, int, InvoiceRecord& r) {
                         r = InvoiceRecord();
                         r.FirstName = "C" + std::to_string(k);
                         r.LineIndex = 1;
                     }});
            }
            break;
        }
        case kSale: {
            auto file = store::RecordFile<InvoiceRecord>::OpenForScanAndAppend(files.InvoiceDat);
            InvoiceRecord buffer;
            file.SkipToEnd(buffer);
            buffer = InvoiceRecord();
            buffer.FirstName = "C" + std::to_string(k);
            buffer.LineIndex = 1;
            file.Append(buffer);
            file.Close();
            break;
        }
        case kSettings:
            s.W().OptionsForm->OwnerFirstName->SetText("Owner" + std::to_string(k));
            s.Press("OptionsForm", "SaveOptions");
            break;
        case kSaveAs:
            if (!fs::exists(files.InventoryDat)) break;
            s.Backend.ChooseFile(files.ExportFolder + "/Backup.dat");
            s.Menu("SaveInventory");
            break;
        case kExportInvoice:
            s.W().InvoiceForm->Invoice->SetLines({"Invoice", "Export " + std::to_string(k)});
            s.W().InvoiceForm->Invoice->SaveToFile(files.ExportFolder + "/JohnSmith.rtf");
            break;
        case kActionCount: break;
        }
        bool failed = false;  // a healthy disk gives no error
        for (const auto& m : s.Messages())
            if (m.Type == forms::MsgType::Error) Log(logFd, "X " + m.Text + "\n"), failed = true;
        if (failed) ::_exit(3);
        s.Backend.Messages.clear();
        const State state = Snapshot(folder);
        std::ostringstream end;
        end << "E";
        for (int f = 0; f < kFileCount; ++f) end << ' ' << state.Size[f] << ' ' << state.HashOf[f];
        end << '\n';
        Log(logFd, end.str());
    }
}

// --- the parent's checks ---

std::size_t RecordSizeOf(int f) {
    return f == kInventory ? ProductRecord::Size : f == kInvoices ? InvoiceRecord::Size : 0;
}

bool EndsInPartRecord(int f, std::size_t size) { return RecordSizeOf(f) != 0 && size % RecordSizeOf(f) != 0; }

// A file's length for a failure message, in records for a record file.
std::string Described(int f, std::size_t size) {
    std::string text = std::to_string(size) + " bytes";
    const std::size_t record = RecordSizeOf(f);
    if (record == 0) return text;
    text += " (" + std::to_string(size / record) + " records";
    if (EndsInPartRecord(f, size)) text += " and " + std::to_string(size % record) + " bytes of a part record";
    return text + ")";
}

std::string Described(const State& state) {
    std::string text;
    for (int f = 0; f < kFileCount; ++f)
        text += std::string("\n  ") + kFiles[f] + ": " + Described(f, state.Size[f]);
    return text;
}

// Starts Quorvane on the folder, as the user does after the kill; the texts
// of the error boxes it shows.
std::string ErrorsAtStart(const fs::path& folder) {
    harness::Session s(folder.string());
    s.StartAndSettle();
    std::string errors;
    for (const auto& m : s.Messages())
        if (m.Type == forms::MsgType::Error) errors += (errors.empty() ? "" : "; ") + m.Text;
    return errors;
}

bool WholeRecords(const std::string& bytes, std::size_t size, const char* prefix, bool products) {
    if (bytes.size() % size != 0) return false;
    for (std::size_t at = 0; at < bytes.size(); at += size) {
        const std::string name = products ? ProductRecord::Decode(bytes.data() + at).Product
                                          : InvoiceRecord::Decode(bytes.data() + at).FirstName;
        if (name.rfind(prefix, 0) != 0) return false;
    }
    return true;
}

// What the action begun as "B action k" leaves in its file when it completes.
::testing::AssertionResult NewContent(Action action, std::uint64_t k, const std::string& bytes, const State& before,
                                      const fs::path& folder) {
    const std::string key = std::to_string(k);
    switch (action) {
    case kAppendProduct:
        if (bytes.size() != before.Size[kInventory] + 196 || Hash(bytes.substr(0, before.Size[kInventory])) !=
                                                                 before.HashOf[kInventory])
            return ::testing::AssertionFailure() << "not the old inventory and one record";
        return WholeRecords(bytes, 196, "P", true) ? ::testing::AssertionSuccess()
                                                   : ::testing::AssertionFailure() << "torn product";
    case kMove: {
        if (!WholeRecords(bytes, 196, "P", true)) return ::testing::AssertionFailure() << "torn inventory";
        if (bytes.size() + 196 == before.Size[kInventory])
            return ::testing::AssertionSuccess();  // the first given back
        // Changed in place: its first and last records both, never one alone.
        if (bytes.size() != before.Size[kInventory] || bytes.empty())
            return ::testing::AssertionFailure() << "not the old inventory's size";
        for (std::size_t at : {std::size_t{0}, bytes.size() - 196})
            if (ProductRecord::Decode(bytes.data() + at).SupplierName != "K" + key)
                return ::testing::AssertionFailure() << "part of a change in place";
        return ::testing::AssertionSuccess();
    }
    case kSale:
        if (bytes.size() != before.Size[kInvoices] + 1548 ||
            Hash(bytes.substr(0, before.Size[kInvoices])) != before.HashOf[kInvoices])
            return ::testing::AssertionFailure() << "not the old invoices and one record";
        return WholeRecords(bytes, 1548, "C", false) ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << "torn invoices";
    case kUpdate:
        if (bytes.size() != before.Size[kInvoices] || bytes.empty() ||
            InvoiceRecord::Decode(bytes.data()).FirstName != "C" + key)
            return ::testing::AssertionFailure() << "not the old invoices with the first replaced";
        [[fallthrough]];
    case kDelete:
        return WholeRecords(bytes, 1548, "C", false) ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << "torn invoices";
    case kSettings:
        if (bytes.size() == store::OptionsRecord::Size &&
            store::OptionsRecord::Decode(bytes.data()).OwnerFirstName == "Owner" + key)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "settings not whole";
    case kSaveAs:
        if (bytes == ReadAll(folder / kFiles[kInventory])) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "backup is not the inventory";
    case kExportInvoice:
        if (bytes.rfind("{\\rtf1", 0) == 0 && bytes.ends_with("}\r\n") &&
            bytes.find("Export " + key) != std::string::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "export not whole";
    case kActionCount: break;
    }
    return ::testing::AssertionFailure() << "unknown action";
}

TEST(CrashTest, KilledAtAnyMomentEveryFileIsWholeAndOldOrNew) {
    const char* env = std::getenv("QUORVANE_CRASH_KILLS");
    const int kills = env ? std::atoi(env) : 300;
    const fs::path folder = fs::temp_directory_path() / ("quorvane-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path log = folder.string() + ".log";
    std::mt19937_64 random(20261221);  // fixed: a failure can be run again
    ASSERT_EQ(ErrorsAtStart(folder), "");
    int midAction = 0, partRecords = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // What the child finds, so that an action it is killed in before it
        // logs its first state is checked too.
        State last = Snapshot(folder);
        const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        ASSERT_GE(logFd, 0);
        const std::uint64_t seed = random();
        const auto delay = std::chrono::microseconds(random() % 20000);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RunChild(folder, logFd, seed);
            ::_exit(5);
        }
        ::close(logFd);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // The last state logged whole, and the action begun after it.
        std::istringstream lines(ReadAll(log));
        std::optional<std::pair<Action, std::uint64_t>> begun;
        std::string childErrors;
        for (std::string line; std::getline(lines, line);) {
            if (lines.eof()) break;  // a line without its end was cut by the kill
            std::istringstream in(line);
            char tag;
            in >> tag;
            if (tag == 'B') {
                int action;
                std::uint64_t k;
                in >> action >> k;
                begun = {{static_cast<Action>(action), k}};
            } else if (tag == 'X') {
                childErrors += line.substr(2) + "; ";
            } else {
                for (int f = 0; f < kFileCount; ++f) in >> last.Size[f] >> last.HashOf[f];
                begun.reset();
            }
        }
        const State killed = Snapshot(folder);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << WEXITSTATUS(status)
                                         << ", its errors: " << childErrors << "\nthe files:" << Described(killed);
        // Only a change in place under way can have left a live journal;
        // rolled back here, the start after it finds the files as it would.
        for (const auto& [dat, journal] : store::DataFiles::Bind(folder.string()).JournaledFiles()) {
            if (platform::RollBackJournal(dat, journal)) {
                ASSERT_TRUE(begun && (begun->first == kMove || begun->first == kUpdate)) << journal << " was live";
            }
            const std::string held = ReadAll(journal);
            EXPECT_TRUE(held.empty() || held[0] == '\0') << journal << " is live after the roll back";
        }
        if (begun) ++midAction;

        for (int f = 0; f < kFileCount; ++f) partRecords += EndsInPartRecord(f, killed.Size[f]);
        const std::string errors = ErrorsAtStart(folder);
        const State started = Snapshot(folder);
        const std::string found = std::string("\nunder way: ") + (begun ? kActionNames[begun->first] : "nothing") +
                                  "\nbefore it:" + Described(last) + "\nafter the kill:" + Described(killed) +
                                  "\nafter the start:" + Described(started);
        ASSERT_EQ(errors, "") << "the start after the kill" << found;
        for (int f = 0; f < kFileCount; ++f) {
            SCOPED_TRACE(kFiles[f]);
            if (started.Size[f] == last.Size[f] && started.HashOf[f] == last.HashOf[f]) continue;
            ASSERT_TRUE(begun && kWrites[begun->first] == f) << "changed by no action under way" << found;
            const std::string bytes = ReadAll(folder / kFiles[f]);
            ASSERT_TRUE(NewContent(begun->first, begun->second, bytes, last, folder)) << found;
        }
    }
    std::cout << midAction << " of " << kills << " kills landed during an action, " << partRecords
              << " left a part record for the next start to cut off\n";
    EXPECT_GT(midAction, kills / 10) << "too few kills landed during an action";
    fs::remove_all(folder);
    fs::remove(log);
}

}  // namespace
