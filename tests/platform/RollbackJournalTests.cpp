// Changes in place under the rollback journal: written whole or not at all
// whichever file call fails and wherever the power goes, a journal left live
// rolled back, and a torn one left alone with the file it never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "HandWrittenJournal.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "platform/PowerCutFileSystem.h"
#include "platform/RollbackJournal.h"

namespace {

namespace fs = std::filesystem;
using platform::PlacedBytes;

using journaltest::HandWrittenJournal;

const std::string kOld = "0123456789abcdefghijklmnopqrstuvwxyz";
// Two pieces: "ABCD" at 2, "WXYZ" at 30.
const std::vector<PlacedBytes> kPieces = {{2, "ABCD"}, {30, "WXYZ"}};
const std::string kNew = "01ABCD6789abcdefghijklmnopqrstWXYZyz";

class Journal : public ::testing::Test {
protected:
    Journal() : folder_(fs::temp_directory_path() / ("quorvane-journal-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    ~Journal() override {
        platform::SetFiles(nullptr);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Dat() const { return (folder_ / "Data.dat").string(); }
    std::string Jnl() const { return (folder_ / "Data.jnl").string(); }
    void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Held(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The two pieces written in place; false when that ended in an error.
    bool WrittenWithoutError() const {
        try {
            platform::WriteInPlace(Dat(), Jnl(), kPieces);
            return true;
        } catch (const platform::InOutError&) {
            return false;
        }
    }
    static bool Cleared(const std::string& journal) {
        return !fs::exists(journal) || fs::file_size(journal) == 0 || Held(journal)[0] == '\0';
    }

    fs::path folder_;
};

TEST_F(Journal, WritesThePiecesInPlaceAndClearsItsHeader) {
    Put(Dat(), kOld);
    platform::WriteInPlace(Dat(), Jnl(), kPieces);
    EXPECT_EQ(Held(Dat()), kNew);
    ASSERT_TRUE(fs::exists(Jnl()));
    EXPECT_TRUE(Cleared(Jnl()));
    // Kept with its header cleared: the next change writes over it.
    platform::WriteInPlace(Dat(), Jnl(), {{0, "!"}});
    EXPECT_EQ(Held(Dat()), "!" + kNew.substr(1));
    EXPECT_TRUE(Cleared(Jnl()));
    EXPECT_FALSE(platform::RollBackJournal(Dat(), Jnl()));
    EXPECT_EQ(Held(Dat()), "!" + kNew.substr(1));
}

TEST_F(Journal, RefusesPiecesBeyondTheEndAndAMissingFile) {
    Put(Dat(), kOld);
    try {
        platform::WriteInPlace(Dat(), Jnl(), {{34, "abc"}});
        ADD_FAILURE() << "a piece beyond the end was written";
    } catch (const platform::InOutError& e) {
        EXPECT_EQ(e.Code(), platform::kReadBeyondEnd);
    }
    EXPECT_EQ(Held(Dat()), kOld);
    fs::remove(Dat());
    try {
        platform::WriteInPlace(Dat(), Jnl(), kPieces);
        ADD_FAILURE() << "a missing file was written";
    } catch (const platform::InOutError& e) {
        EXPECT_EQ(e.Code(), platform::kFileNotFound);
    }
    EXPECT_FALSE(fs::exists(Dat()));
}

// As a kill leaves it: the old bytes in the journal, the new ones in the file.
TEST_F(Journal, ALiveJournalIsRolledBack) {
    Put(Dat(), kNew);
    Put(Jnl(), HandWrittenJournal(kOld.size(), {{2, "2345"}, {30, "uvwx"}}));
    EXPECT_TRUE(platform::RollBackJournal(Dat(), Jnl()));
    EXPECT_EQ(Held(Dat()), kOld);
    EXPECT_TRUE(Cleared(Jnl()));
    EXPECT_FALSE(platform::RollBackJournal(Dat(), Jnl()));
    EXPECT_EQ(Held(Dat()), kOld);
}

// A journal left live once the change was on the disk (its clearing is
// not flushed) names the new bytes: a file that holds them all keeps them;
// one that holds only some is rolled back, and so is any file under an
// earlier build's journal, which names none.
TEST_F(Journal, ALiveJournalWhoseChangeTheFileHoldsWholeIsOnlyCleared) {
    const std::vector<PlacedBytes> old = {{2, "2345"}, {30, "uvwx"}};
    const std::string halfNew = kOld.substr(0, 2) + "ABCD" + kOld.substr(6);
    const struct {
        const char* Case;
        std::string File, Journal, After;
        bool RolledBack;
    } cases[] = {
        {"all new", kNew, HandWrittenJournal(kOld.size(), old, {"ABCD", "WXYZ"}), kNew, false},
        {"some new", halfNew, HandWrittenJournal(kOld.size(), old, {"ABCD", "WXYZ"}), kOld, true},
        {"none new", kOld, HandWrittenJournal(kOld.size(), old, {"ABCD", "WXYZ"}), kOld, true},
        {"earlier build", kNew, HandWrittenJournal(kOld.size(), old), kOld, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Put(Dat(), c.File);
        Put(Jnl(), c.Journal);
        EXPECT_EQ(platform::RollBackJournal(Dat(), Jnl()), c.RolledBack);
        EXPECT_EQ(Held(Dat()), c.After);
        EXPECT_TRUE(Cleared(Jnl()));
    }
}

// A journal whose write never ended was written before the file was
// touched: the file stays as it is, and the journal is cleared.
TEST_F(Journal, ATornJournalIsDiscarded) {
    const std::string whole = HandWrittenJournal(kOld.size(), {{2, "2345"}, {30, "uvwx"}});
    std::string flipped = whole;
    flipped[whole.size() - 1] ^= 1;
    std::string counted = whole;
    counted[16] = 3;  // three pieces claimed, two there
    const struct {
        const char* what;
        std::string journal;
        std::size_t fileSize;
    } cases[] = {
        {"cut in its pieces", whole.substr(0, whole.size() - 3), kOld.size()},
        {"cut in its header", whole.substr(0, 20), kOld.size()},
        {"a byte changed", flipped, kOld.size()},
        {"a count changed", counted, kOld.size()},
        {"no journal's header", std::string(40, 'x'), kOld.size()},
        {"a file too short for it", whole, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = kNew.substr(0, c.fileSize);
        Put(Dat(), file);
        Put(Jnl(), c.journal);
        EXPECT_FALSE(platform::RollBackJournal(Dat(), Jnl()));
        EXPECT_EQ(Held(Dat()), file);
        EXPECT_TRUE(Cleared(Jnl()));
    }
}

// A journal left live in the running program (its change failed and could
// not be undone) is rolled back before the next change begins.
TEST_F(Journal, TheNextChangeRollsBackALiveJournalFirst) {
    Put(Dat(), kNew);
    Put(Jnl(), HandWrittenJournal(kOld.size(), {{2, "2345"}, {30, "uvwx"}}));
    platform::WriteInPlace(Dat(), Jnl(), {{10, "K"}});
    EXPECT_EQ(Held(Dat()), "0123456789Kbcdefghijklmnopqrstuvwxyz");
    EXPECT_TRUE(Cleared(Jnl()));
}

// Whichever call fails, once or from then on, whole writes or half: the
// change is there when no error came; after an error the file is as it was
// once a change that could not be undone is rolled back, as it is before the
// program reads the file again, and it stays so through a restart.
TEST_F(Journal, EachFailingCallLeavesTheFileOldOrNew) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    for (bool shortWrites : {false, true}) {
        for (bool always : {false, true}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message()
                             << "call " << n << (always ? " on" : " once") << (shortWrites ? ", short writes" : ""));
                ASSERT_LT(n, 100);
                Put(Dat(), kOld);
                fs::remove(Jnl());
                platform::SetFiles(&faulty);
                faulty.SetShortWrites(shortWrites);
                faulty.FailAt(n, platform::FaultOp::Any, always);
                const bool failed = !WrittenWithoutError();
                const int fired = faulty.FaultsFired();
                faulty.Reset();
                faulty.SetShortWrites(false);
                platform::SetFiles(nullptr);
                // A close that fails once the change is made is no failure of it.
                EXPECT_TRUE(fired > 0 || !failed);
                if (!failed) {
                    EXPECT_EQ(Held(Dat()), kNew);
                } else if (!always) {
                    EXPECT_EQ(Held(Dat()), kOld) << "a single fault is undone at once";
                }
                // What the program reads next in this run, and after a restart.
                platform::SettleLeftChange(Dat());
                const std::string settled = Held(Dat());
                EXPECT_TRUE(settled == kOld || settled == kNew) << settled;
                if (failed) {
                    EXPECT_EQ(settled, kOld);
                }
                platform::RollBackJournal(Dat(), Jnl());
                EXPECT_EQ(Held(Dat()), settled);
                EXPECT_TRUE(Cleared(Jnl()));
                if (fired == 0) break;
            }
        }
    }
}

// The power goes after each call in turn: after the reboot and the roll
// back of the next start, the file is old, or new once the change was made.
TEST_F(Journal, APowerCutAfterAnyCallLeavesTheFileOldOrNew) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "cut after call " << n);
        ASSERT_LT(n, 100);
        fs::remove(Jnl());
        Put(Dat(), kOld);
        platform::PowerCutFileSystem disk(platform::RealFiles(), folder_.string());
        disk.CutAfter(n);
        platform::SetFiles(&disk);
        const bool done = WrittenWithoutError();
        const bool cut = disk.IsCut();
        disk.Reboot();
        platform::SetFiles(nullptr);
        platform::RollBackJournal(Dat(), Jnl());
        const std::string after = Held(Dat());
        if (done) {
            EXPECT_EQ(after, kNew);
        }
        EXPECT_TRUE(after == kOld || after == kNew) << after;
        EXPECT_TRUE(Cleared(Jnl()));
        if (!cut) break;
    }
}

}  // namespace
