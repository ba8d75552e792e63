// Where each product name lies: learnt in file order with every record of
// a name, kept in step by appends and removals, and checked against the
// file at each lookup, which reads the whole file when they disagree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ledger/ProductPlaces.h"

namespace {

using ledger::ProductPlaces;
using store::ProductRecord;

class Places : public ::testing::Test {
protected:
    Places()
        : path_(std::filesystem::temp_directory_path() /
                ("quorvane-places-" + std::to_string(std::random_device{}()))) {}
    ~Places() override { std::filesystem::remove(path_); }

    // The file of these names, learnt as the listing learns it.
    void Write(const std::vector<std::string>& names, bool learn = true) {
        std::string bytes;
        if (learn) places_.StartAgain();
        for (const std::string& name : names) {
            ProductRecord p;
            p.Product = name;
            std::string one(ProductRecord::Size, '\0');
            p.Encode(one.data());
            bytes += one;
            if (learn) places_.Learn(name);
        }
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::vector<int> Positions(const std::string& name, const ProductPlaces::ProductChanges* pending = nullptr) {
        auto file = ProductPlaces::ProductFile::OpenForReading(path_.string());
        return places_.Positions(name, file, pending);
    }

    std::filesystem::path path_;
    ProductPlaces places_;
};

TEST_F(Places, EveryRecordOfANameInFileOrder) {
    std::vector<std::string> names;
    for (int k = 0; k < 300; ++k) names.push_back("P" + std::to_string(k % 100));
    names.push_back("");
    Write(names);
    EXPECT_EQ(places_.Count(), 301);
    EXPECT_EQ(Positions("P7"), (std::vector<int>{8, 108, 208}));
    EXPECT_EQ(places_.KnownFirst("P7"), 8);
    EXPECT_EQ(Positions(""), std::vector<int>{301});
    EXPECT_EQ(Positions("p7"), std::vector<int>{});
    EXPECT_EQ(places_.KnownFirst("P100"), 0);
    EXPECT_TRUE(places_.Known());
}

// Names are indexed at the lookup after they are learnt: those appended
// after a lookup join the chains of the names indexed before, across the
// index's growth, with room made for fewer records than came.
TEST_F(Places, NamesLearntAfterALookupJoinTheirChains) {
    places_.StartAgain(4);
    std::vector<std::string> names;
    for (int k = 0; k < 40; ++k) {
        names.push_back("N" + std::to_string(k % 7));
        places_.Appended(names.back(), k + 1);
        if (k % 5 == 0) EXPECT_EQ(places_.KnownFirst(names.back()), k % 7 + 1) << k;
    }
    Write(names, false);
    EXPECT_EQ(Positions("N3"), (std::vector<int>{4, 11, 18, 25, 32, 39}));
    EXPECT_EQ(Positions("N6"), (std::vector<int>{7, 14, 21, 28, 35}));
}

TEST_F(Places, AppendsAndRemovalsKeepInStep) {
    Write({"A", "B", "A", "C"});
    places_.Remove("A");
    Write({"B", "C"}, false);
    EXPECT_EQ(Positions("C"), std::vector<int>{2});
    EXPECT_EQ(places_.KnownFirst("A"), 0);
    places_.Appended("A", 3);
    Write({"B", "C", "A"}, false);
    EXPECT_EQ(Positions("A"), std::vector<int>{3});
    // An append that is not the next record known leaves nothing known.
    places_.Appended("D", 9);
    EXPECT_FALSE(places_.Known());
    EXPECT_EQ(places_.KnownFirst("A"), 0);
    EXPECT_EQ(Positions("A"), std::vector<int>{3});
}

// A file changed behind its back is read whole; one whose records it does
// not find where it knows them leaves it knowing nothing.
TEST_F(Places, AFileThatDisagreesIsReadWhole) {
    Write({"A", "B", "C"});
    Write({"A", "B", "C", "B"}, false);
    EXPECT_EQ(Positions("B"), (std::vector<int>{2, 4}));
    EXPECT_TRUE(places_.Known());
    Write({"A", "X", "B"}, false);
    EXPECT_EQ(Positions("B"), std::vector<int>{3});
    EXPECT_FALSE(places_.Known());
}

// Records replaced but not yet written are read as they will be: a record
// found under another name is not taken, and once a new name is known to be
// pending (the desk then forgets the places) the whole file is read so.
TEST_F(Places, PendingChangesAreSeen) {
    Write({"A", "B", "C"});
    ProductPlaces::ProductChanges pending;
    ProductRecord renamed;
    renamed.Product = "A";
    pending.Put(3, renamed);
    EXPECT_EQ(Positions("C", &pending), std::vector<int>{});
    EXPECT_FALSE(places_.Known());
    EXPECT_EQ(Positions("A", &pending), (std::vector<int>{1, 3}));
}

}  // namespace
