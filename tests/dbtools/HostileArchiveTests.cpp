// Archives a restore refuses before it replaces anything: damaged, not a
// Quorvane backup, holding a path outside the data folder, a link or a
// special file, a database that is not whole records, or one that would be
// written through a link in the data folder. And a restore under every
// failing file call leaves each file whole, old or new.
#include "BackupFixture.h"
#include "platform/FaultyFileSystem.h"

namespace {

using backupfixture::Backup;
using backupfixture::BuildArchive;
using backupfixture::Entry;
using forms::MsgType;
namespace fs = std::filesystem;
constexpr char kFolder = platform::tar::kFolder;

class HostileArchive : public Backup {
protected:
    // New bytes for Inventory.dat come first in every archive below, so a
    // restore that replaced anything before it refused would show.
    std::vector<Entry> Sound() const {
        return {{"Inventory/", "", kFolder},
                {"Inventory/Inventory.dat", backupfixture::ProductBytes({{"Sprocket", "9"}})}};
    }
    std::vector<Entry> SoundWith(Entry hostile) const {
        auto entries = Sound();
        entries.push_back(std::move(hostile));
        return entries;
    }
    // The refusal for the archive, with the data folder and the folder
    // outside it as they were, and no question asked.
    void ExpectRefused(const std::string& archive, const std::string& why) {
        const auto before = harness::Snapshot(s.Folder());
        const auto outside = harness::Snapshot(archives_);
        s.Backend.Messages.clear();
        RestoreFrom(archive);
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.LastMessage(), "Cannot restore \"" + archive + "\": " + why);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(harness::Snapshot(s.Folder()), before);
        EXPECT_EQ(harness::Snapshot(archives_), outside);
        EXPECT_EQ(Listing(), (std::vector<std::string>{"Widget", "Gadget"}));
    }
    std::string Path(const std::string& name) const { return (archives_ / name).string(); }
};

TEST_F(HostileArchive, ADamagedArchiveIsRefused) {
    BackUpTo(ArchiveFolder());
    const std::string good = harness::ReadFile(Archive());
    const std::size_t invoices = good.find("Invoices/Invoice.dat");
    ASSERT_NE(invoices, std::string::npos);
    struct Damage {
        const char* What;
        std::string Bytes;
    };
    auto changed = [&](std::size_t at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        return bytes;
    };
    const Damage cases[] = {
        {"a byte of a file", changed(invoices + 512 + 30)},
        {"a byte of a header", changed(invoices + 2)},
        {"cut short", good.substr(0, good.size() / 2)},
        {"without its list", good.substr(0, good.rfind("Quorvane-backup.crc"))},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.What);
        harness::WriteFile(Path("damaged.tar"), d.Bytes);
        ExpectRefused(Path("damaged.tar"), "the archive is damaged.");
    }

    // Sound entries that do not agree with the marker or the list.
    const struct {
        const char* What;
        std::vector<Entry> Entries;
        bool List;
        std::int64_t Products;
    } built[] = {
        {"a product count that differs", Sound(), true, 5},
        {"no list at its end", Sound(), false, 1},
        {"a name twice", SoundWith({"Inventory/Inventory.dat", ""}), true, 1},
        {"a file where a folder must be", SoundWith({"Xport/a", "x"}), true, 1},
    };
    for (const auto& b : built) {
        SCOPED_TRACE(b.What);
        auto entries = b.Entries;
        if (std::string(b.What) == "a file where a folder must be") entries.push_back({"Xport/a/b", "y"});
        BuildArchive(Path("built.tar"), entries, true, b.List, b.Products);
        ExpectRefused(Path("built.tar"), "the archive is damaged.");
    }
}

TEST_F(HostileArchive, AnArchiveThatIsNoQuorvaneBackupIsRefused) {
    harness::WriteFile(Path("text.tar"), "just some text, not an archive at all");
    ExpectRefused(Path("text.tar"), "it is not a Quorvane backup.");
    harness::WriteFile(Path("empty.tar"), "");
    ExpectRefused(Path("empty.tar"), "it is not a Quorvane backup.");
    BuildArchive(Path("plain.tar"), Sound(), false, true);  // a tar with no marker of its own
    ExpectRefused(Path("plain.tar"), "it is not a Quorvane backup.");
}

TEST_F(HostileArchive, APathOutsideTheDataFolderIsRefused) {
    for (const char* name : {"../Options.dat", "/tmp/quorvane-evil", "Xport/../../evil", "Xport//x", "Xport/./x"}) {
        SCOPED_TRACE(name);
        BuildArchive(Path("outside.tar"), SoundWith({name, "evil"}), true, true, 1);
        ExpectRefused(Path("outside.tar"), std::string("it holds \"") + name + "\", a path outside the data folder.");
    }
    EXPECT_FALSE(fs::exists("/tmp/quorvane-evil"));
    BuildArchive(Path("foreign.tar"), SoundWith({"Inventory/other.dat", "x"}), true, true, 1);
    ExpectRefused(Path("foreign.tar"), "it holds \"Inventory/other.dat\", which is no file of a Quorvane data folder.");
}

TEST_F(HostileArchive, ALinkOrSpecialFileEntryIsRefused) {
    const struct {
        char Type;
        const char* Name;
    } cases[] = {{'2', "Xport/link"}, {'1', "Xport/hard"}, {'3', "Xport/tty"},
                 {'4', "Xport/disk"}, {'6', "Xport/fifo"}, {'x', "Xport/pax"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildArchive(Path("link.tar"), SoundWith({c.Name, "/etc/passwd", c.Type}), true, true, 1);
        ExpectRefused(Path("link.tar"), std::string("it holds \"") + c.Name + "\", which is a link or a special file.");
    }
}

TEST_F(HostileArchive, ADatabaseThatIsNotWholeRecordsIsRefused) {
    const struct {
        const char* Name;
        std::size_t Size;
    } cases[] = {{"Inventory/Inventory.dat", 200}, {"Invoices/Invoice.dat", 1549}, {"Options.dat", 163}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Entry> entries = {{"Inventory/", "", kFolder}, {"Invoices/", "", kFolder}};
        entries.push_back({c.Name, std::string(c.Size, 'r')});
        BuildArchive(Path("records.tar"), entries, true, true, c.Size / 196 * (c.Size == 200), c.Size == 1549);
        ExpectRefused(Path("records.tar"), std::string("\"") + c.Name + "\" in it is not whole records.");
    }
}

// Restoring never writes through a link in the data folder, nor onto what
// is neither the file nor the folder it needs.
TEST_F(HostileArchive, ALinkInTheDataFolderIsNeverFollowed) {
    const fs::path elsewhere = archives_ / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, s.PathOf("Xport/Ann"));
    BuildArchive(Path("through.tar"), SoundWith({"Xport/Ann/AnnLee.rtf", "written elsewhere"}), true, true, 1);
    ExpectRefused(Path("through.tar"), "\"Xport/Ann\" in the data folder is a link, and a restore never follows one.");
    EXPECT_TRUE(fs::is_empty(elsewhere));

    fs::create_symlink(elsewhere / "Options.dat", s.PathOf("Xport/linked.dat"));
    BuildArchive(Path("onto.tar"), SoundWith({"Xport/linked.dat", "x"}), true, true, 1);
    ExpectRefused(Path("onto.tar"),
                  "\"Xport/linked.dat\" in the data folder is a link, and a restore never follows one.");

    fs::remove(s.PathOf("Options.dat"));
    fs::create_symlink(elsewhere / "Options.dat", s.PathOf("Options.dat"));
    BuildArchive(Path("working.tar"), Sound(), true, true, 1);  // a working file it would delete
    ExpectRefused(Path("working.tar"),
                  "\"Options.dat\" in the data folder is a link, and a restore never follows one.");
    fs::remove(s.PathOf("Options.dat"));

    fs::create_directories(s.PathOf("Xport/AnnLee1.rtf.d"));
    BuildArchive(Path("folder.tar"), SoundWith({"Xport/AnnLee1.rtf.d", "x"}), true, true, 1);
    ExpectRefused(Path("folder.tar"), "\"Xport/AnnLee1.rtf.d\" in the data folder is not a plain file.");
    BuildArchive(Path("file.tar"), SoundWith({"Xport/AnnLee1.rtf/", "", kFolder}), true, true, 1);
    ExpectRefused(Path("file.tar"), "\"Xport/AnnLee1.rtf\" in the data folder is not a folder.");
}

// Each file call of a restore made to fail in turn: every file is whole,
// the old one or the one from the backup, no temporary file is left, and the
// box tells what was restored before the failure.
TEST_F(HostileArchive, EachFailingFileCallLeavesEveryFileWhole) {
    BackUpTo(ArchiveFolder());
    const auto restored = harness::Snapshot(s.Folder());
    const std::string changedInventory = backupfixture::ProductBytes({{"Sprocket", "9"}});
    auto change = [&] {
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), changedInventory);
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), backupfixture::InvoiceBytes(1));
        harness::WriteFile(s.PathOf("Xport/AnnLee1.rtf"), "changed");
    };
    platform::FaultyFileSystem faulty(platform::RealFiles());
    struct Unset {
        ~Unset() { platform::SetFiles(nullptr); }
    } unset;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 200);
        change();
        const auto changed = harness::Snapshot(s.Folder());
        s.Backend.Messages.clear();
        platform::SetFiles(&faulty);
        faulty.FailAt(n);
        RestoreFrom(Archive());
        const int fired = faulty.FaultsFired();
        faulty.Reset();
        platform::SetFiles(nullptr);
        s.Backend.FireTimers();

        const auto now = harness::Snapshot(s.Folder());
        for (const auto& [name, bytes] : now) {
            SCOPED_TRACE(name);
            const bool known = restored.count(name) || changed.count(name);
            EXPECT_TRUE(known) << "left behind";
            EXPECT_TRUE((restored.count(name) && restored.at(name) == bytes) ||
                        (changed.count(name) && changed.at(name) == bytes));
        }
        if (fired == 0) {
            EXPECT_EQ(now, restored);
            break;
        }
        std::string error;
        for (const auto& m : s.Messages())
            if (m.Type == MsgType::Error) error = m.Text;
        EXPECT_TRUE(!error.empty() || now == restored);
        // Part restored: the box says so.
        if (now != changed && now != restored) {
            EXPECT_NE(error.find("files of the backup were restored before this"), std::string::npos) << error;
        }
    }
}

}  // namespace
