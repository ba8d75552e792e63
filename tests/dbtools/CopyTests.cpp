// Copying whole databases: the blocks and the gauge, the working
// files that are never a copy's source or target, and failures at any step.
#include <algorithm>
#include <filesystem>

#include "DatabaseToolsFixture.h"
#include "platform/FaultyFileSystem.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

using dbtools::kInventoryDat;
using dbtools::kInvoiceDat;
using dbtools::Pattern;
using forms::MsgType;

constexpr std::size_t kInvoiceSize = store::InvoiceRecord::Size;
constexpr std::size_t kProductSize = store::ProductRecord::Size;

// Passes every call on (and can fail one), keeping what each read returned.
class RecordingFiles : public platform::FaultyFileSystem {
public:
    RecordingFiles() : FaultyFileSystem(platform::RealFiles()) {}
    std::size_t Read(int handle, char* data, std::size_t size) override {
        std::size_t n = FaultyFileSystem::Read(handle, data, size);
        Reads.push_back(n);
        return n;
    }
    std::vector<std::size_t> Reads;
};

class Copying : public dbtools::DatabaseTools {
protected:
    void SetUp() override {
        DatabaseTools::SetUp();
        platform::SetFiles(&files_);
    }
    void TearDown() override { platform::SetFiles(nullptr); }

    std::vector<forms::ShownMessage> Errors() {
        std::vector<forms::ShownMessage> errors;
        for (const auto& m : s.Messages())
            if (m.Type == MsgType::Error) errors.push_back(m);
        return errors;
    }

    RecordingFiles files_;
};

// The bytes move in blocks of 1 MiB; the gauge still counts 501-byte blocks:
// its maximum is the whole blocks, and it ends full, as a copy block by block
// leaves it, before it goes back to 0.
TEST_F(Copying, ReadsLargeBlocksAndCountsWhole501ByteBlocksOnTheGauge) {
    constexpr std::size_t kMiB = 1 << 20;
    const struct {
        std::size_t size;
        std::vector<std::size_t> reads;
        int gaugeMax;
    } cases[] = {
        {1002, {1002, 0}, 2},
        {1003, {1003, 0}, 2},
        {300, {300, 0}, 0},
        {0, {0}, 0},
        {2 * kMiB + 7, {kMiB, kMiB, 7, 0}, int((2 * kMiB + 7) / 501)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Write(kInvoiceDat, Pattern(c.size));
        std::filesystem::remove(s.PathOf("Xport/Copy.dat"));
        s.Backend.GaugeLog.clear();
        s.Backend.Messages.clear();
        files_.Reads.clear();

        Run("SaveInvoice", PathOf("Xport/Copy.dat"));
        EXPECT_EQ(files_.Reads, c.reads);
        ASSERT_TRUE(Exists("Xport/Copy.dat"));
        EXPECT_EQ(Bytes("Xport/Copy.dat"), Pattern(c.size));
        EXPECT_EQ(Options().Gauge1->MaxValue(), c.gaugeMax);
        const std::vector<int>& shown = s.Backend.GaugeLog["Gauge1"];
        ASSERT_GE(shown.size(), 2u);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end() - 1));
        EXPECT_EQ(shown[shown.size() - 2], c.gaugeMax);
        EXPECT_EQ(shown.back(), 0);
        EXPECT_EQ(s.LastMessage(), "\"Invoice Data\" copied.");
        EXPECT_EQ(Status(), "Ready!!!");
    }
}

// Copying onto the file being read would empty it first; a save onto a
// working file would overwrite that database in place.
TEST_F(Copying, RefusesAWorkingFileAsSourceOrTarget) {
    const std::string invoices = Pattern(2 * kInvoiceSize, 1);
    const std::string products = Pattern(3 * kProductSize, 2);
    const std::string stray = Pattern(kInvoiceSize, 3);
    const struct {
        const char* command;
        const char* chosen;
        const char* named;
    } cases[] = {
        {"OpenInvoiceDatabase", kInvoiceDat, "Invoice.dat"},
        {"OpenInvoiceDatabase", "Invoices/Invoice.tmp", "Invoice.tmp"},
        {"OpenInventoryDatabase", "Xport/../Inventory/Inventory.dat", "Inventory.dat"},
        {"SaveInvoice", kInvoiceDat, "Invoice.dat"},
        {"SaveInventory", kInventoryDat, "Inventory.dat"},
        {"SaveInventory", kInvoiceDat, "Invoice.dat"},
        {"SaveInvoice", "Invoices/Invoice.jnl", "Invoice.jnl"},
        {"OpenInventoryDatabase", "Inventory/Inventory.jnl", "Inventory.jnl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.chosen);
        Write(kInvoiceDat, invoices);
        Write("Invoices/Invoice.tmp", stray);
        Write(kInventoryDat, products);
        s.Backend.Messages.clear();

        Run(c.command, PathOf(c.chosen));
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
        EXPECT_EQ(s.Messages()[0].Text,
                  "\"" + std::string(c.named) + "\" is a working database file: choose another file.");
        EXPECT_EQ(Bytes(kInvoiceDat), invoices);
        EXPECT_EQ(Bytes(kInventoryDat), products);
        EXPECT_EQ(Bytes("Invoices/Invoice.tmp"), stray);
        EXPECT_TRUE(s.Backend.EnabledTimers().empty());
        EXPECT_EQ(Status(), "Ready!!!");
    }
}

// A source that is not there fails before anything is created or replaced.
TEST_F(Copying, MissingSourceFailsWithFileNotFound) {
    Write(kInvoiceDat, Pattern(kInvoiceSize));
    const struct {
        const char* command;
        const char* chosen;
        const char* statusAfter;
    } cases[] = {
        {"OpenInvoiceDatabase", "Xport/Typed.dat", "\"Up Dating Invoice Database......Busy\""},
        {"OpenInventoryDatabase", "Xport/Typed.dat", "Ready!!!"},
        // No product was ever added, so there is no inventory to save.
        {"SaveInventory", "Xport/Stock.dat", "Ready!!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        s.Backend.Messages.clear();
        s.Main().DataBaseStatus->SetCaption("Ready!!!");
        Run(c.command, PathOf(c.chosen));
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(s.Messages()[0].Text, "File not found");
        EXPECT_EQ(Status(), c.statusAfter);
        EXPECT_TRUE(s.Backend.EnabledTimers().empty());
        EXPECT_EQ(Bytes(kInvoiceDat), Pattern(kInvoiceSize));
        EXPECT_FALSE(Exists(kInventoryDat));
        EXPECT_FALSE(Exists("Invoices/Invoice.tmp"));
        EXPECT_FALSE(Exists("Inventory/Inventory.tmp"));
        EXPECT_TRUE(std::filesystem::is_empty(s.PathOf("Xport")));
    }
}

// A save that fails stops there: no message but the error, the busy text
// stays, and no part of a copy is left where the user would take it for one.
TEST_F(Copying, FailedSaveStopsAtTheFailingStep) {
    const std::string invoices = Pattern((2 << 20) + 1200);
    Write(kInvoiceDat, invoices);
    files_.FailAt(2, platform::FaultOp::Write);
    Run("SaveInvoice", PathOf("Xport/Copy.dat"));
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, "Disk full");
    EXPECT_TRUE(std::filesystem::is_empty(s.PathOf("Xport")));
    EXPECT_EQ(Bytes(kInvoiceDat), invoices);
    EXPECT_EQ(Status(), "\"Saving Invoice Database......Busy\"");
}

// Opening a database replaces the working one whole or not at all, whichever
// step fails, once or from then on.
TEST_F(Copying, FailedOpenLeavesTheWorkingDatabaseWhole) {
    const struct {
        const char* command;
        const char* dat;
        const char* tmp;
        bool counts;
    } cases[] = {
        {"OpenInvoiceDatabase", kInvoiceDat, "Invoices/Invoice.tmp", true},
        {"OpenInventoryDatabase", kInventoryDat, "Inventory/Inventory.tmp", false},
    };
    const std::string before = Pattern(2 * kInvoiceSize, 5);
    for (const auto& c : cases) {
        // Whole records: the opened inventory is listed again.
        const std::string after = Pattern(c.counts ? kInvoiceSize : 7 * kProductSize, 6);
        Write("Xport/Backup.dat", after);
        for (bool always : {false, true}) {
            int faultyRuns = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << c.command << " call " << n << (always ? " on" : " once"));
                ASSERT_LT(n, 100) << "faults never stop";
                Write(c.dat, before);
                s.Backend.Messages.clear();
                files_.FailAt(n, platform::FaultOp::Any, always);
                Run(c.command, PathOf("Xport/Backup.dat"));
                const int fired = files_.FaultsFired();
                files_.Reset();

                EXPECT_FALSE(Exists(c.tmp));
                if (fired == 0) {
                    EXPECT_EQ(Bytes(c.dat), after);
                    EXPECT_TRUE(Errors().empty());
                    EXPECT_EQ(s.Backend.EnabledTimers().empty(), !c.counts);
                    s.Backend.FireTimers();
                    break;
                }
                ++faultyRuns;
                if (!c.counts && Bytes(c.dat) == after) {
                    // The open was done; the fault met the listing as it was
                    // loaded again, and the box says the database is loaded.
                    ASSERT_EQ(s.Messages().size(), 2u);
                    EXPECT_EQ(s.Messages()[0].Text, "\"Inventory Data\" loaded.");
                    EXPECT_EQ(s.Messages()[1].Type, MsgType::Warning);
                    EXPECT_TRUE(s.Messages()[1].Text.starts_with(
                        "The inventory database is loaded, but the product listing could not be loaded: "))
                        << s.Messages()[1].Text;
                    EXPECT_TRUE(Errors().empty());
                    continue;
                }
                EXPECT_EQ(Bytes(c.dat), before);
                ASSERT_EQ(s.Messages().size(), 1u);
                EXPECT_EQ(Errors().size(), 1u);
                EXPECT_TRUE(s.Backend.EnabledTimers().empty());
            }
            EXPECT_GT(faultyRuns, 3);
        }
    }
}

}  // namespace
