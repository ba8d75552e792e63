// The first free numbered export name, from one listing of the folder: the
// name a look at each name in turn would choose, with the looks asked only
// of names the listing cannot settle.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "ledger/NumberedName.h"
#include "platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

class NumberedName : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("quorvane-numbered-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Stem() const { return (folder_ / "AnnLee-4-").string(); }
    void Put(const std::string& name) { std::ofstream(folder_ / name) << "x"; }

    // The name chosen, as the export chooses one for its .rtf and .pdf
    // files, with every look at a name recorded.
    std::string Choose(const std::string& mine = "") {
        Looked.clear();
        auto usable = [&](const std::string& path) {
            Looked.insert(fs::path(path).filename().string());
            if (path == mine) return true;
            auto& files = platform::Files();
            return !files.Exists(path) && !files.IsFolder(path);
        };
        const std::string stem = ledger::FirstUsableNumbered(
            Stem(), {".rtf", ".pdf"}, [&](const std::string& path) { return path == mine; },
            [&](const std::string& numbered) { return usable(numbered + ".rtf") && usable(numbered + ".pdf"); });
        return fs::path(stem + ".rtf").filename().string();
    }

    fs::path folder_;
    std::set<std::string> Looked;
};

TEST_F(NumberedName, TakesTheFirstGapAndLooksOnlyAtIt) {
    EXPECT_EQ(Choose(), "AnnLee-4-2.rtf");
    for (int k = 2; k <= 500; ++k)
        if (k != 317) Put("AnnLee-4-" + std::to_string(k) + ".rtf");
    fs::create_directory(folder_ / "AnnLee-4-317.rtf.d");
    EXPECT_EQ(Choose(), "AnnLee-4-317.rtf");
    EXPECT_EQ(Looked, (std::set<std::string>{"AnnLee-4-317.rtf", "AnnLee-4-317.pdf"}));
    // A PDF alone takes its number too.
    Put("AnnLee-4-317.pdf");
    EXPECT_EQ(Choose(), "AnnLee-4-501.rtf");
    EXPECT_EQ(Looked, (std::set<std::string>{"AnnLee-4-501.rtf", "AnnLee-4-501.pdf"}));
}

// Names that only look like the run's hold no number of it; a folder holds
// its name; an export of this invoice's own may be used again.
TEST_F(NumberedName, OnlyTheRunsOwnSpellingsCount) {
    for (const char* name : {"AnnLee-4-02.rtf", "AnnLee-4-+3.rtf", "AnnLee-4-2x.rtf", "AnnLee-4-1.rtf",
                             "AnnLee-4-2.RTF", "AnnLee-4-3.rtf.bak", "AnnLee-14-2.rtf"})
        Put(name);
    EXPECT_EQ(Choose(), "AnnLee-4-2.rtf");
    fs::create_directory(folder_ / "AnnLee-4-2.rtf");
    Put("AnnLee-4-3.rtf");
    EXPECT_EQ(Choose(), "AnnLee-4-4.rtf");
    EXPECT_EQ(Choose(Stem() + "3.rtf"), "AnnLee-4-3.rtf");
}

// A link is settled by a look at its target: one that leads nowhere is
// free, as a look at the name finds nothing there.
TEST_F(NumberedName, LinksAreLookedAt) {
    Put("target.rtf");
    fs::create_symlink(folder_ / "target.rtf", folder_ / "AnnLee-4-2.rtf");
    fs::create_symlink(folder_ / "gone.rtf", folder_ / "AnnLee-4-3.rtf");
    EXPECT_EQ(Choose(), "AnnLee-4-3.rtf");
    EXPECT_EQ(Looked, (std::set<std::string>{"AnnLee-4-2.rtf", "AnnLee-4-3.rtf", "AnnLee-4-3.pdf"}));
}

// A folder that cannot be listed leaves every name to a look.
TEST_F(NumberedName, WithoutAListingEachNameIsLookedAt) {
    Put("AnnLee-4-2.rtf");
    Put("AnnLee-4-3.rtf");
    fs::path gone = folder_ / "missing";
    Looked.clear();
    const std::string chosen =
        ledger::FirstUsableNumbered((gone / "AnnLee-4-").string(), {".rtf"}, [](const std::string&) { return false; },
                                    [&](const std::string& numbered) {
                                        Looked.insert(numbered);
                                        return Looked.size() == 3;
                                    });
    EXPECT_EQ(chosen, (gone / "AnnLee-4-4").string());
}

}  // namespace
