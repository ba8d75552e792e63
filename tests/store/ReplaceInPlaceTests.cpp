// Replacing records in place gives what the rewrite through the .tmp gives:
// the same file bytes, the same record left in the buffer, the same error,
// on files of every length (a part record at the end too), with bytes left
// in the unused parts of fields, and for changes of several steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include "TempFolder.h"
#include "platform/Errors.h"
#include "store/ProductRecord.h"
#include "store/RecordChanges.h"

namespace {

using store::ProductRecord;
using store::RewriteAction;

struct Outcome {
    std::string Bytes;
    ProductRecord Buffer;
    std::optional<int> Error;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << o.Bytes.size() << " bytes, buffer " << o.Buffer.Product << "/" << o.Buffer.Stock << ", error "
         << (o.Error ? std::to_string(*o.Error) : "none");
}

// The stock each chosen record takes, worked out from its stored bytes; a
// stock of "13" cannot be raised.
void Raise(const char* stored, int position, ProductRecord& buffer) {
    buffer = ProductRecord::Decode(stored);
    if (buffer.Stock == "13") throw platform::Error("no");
    buffer.Stock = std::to_string(std::stoi(buffer.Stock) + position);
}

class ReplaceInPlace : public ::testing::Test {
protected:
    std::string Dat() const { return folder_.PathOf("Inventory.dat"); }

    template <class Change>
    Outcome Run(const std::string& bytes, const ProductRecord& buffer, Change change) {
        storetest::WriteBytes(Dat(), bytes);
        Outcome outcome{"", buffer, std::nullopt};
        try {
            change(outcome.Buffer);
        } catch (const platform::InOutError& e) {
            outcome.Error = e.Code();
        } catch (const platform::Error&) {
            outcome.Error = -1;
        }
        outcome.Bytes = storetest::ReadBytes(Dat());
        return outcome;
    }
    Outcome Rewritten(const std::string& bytes, const ProductRecord& buffer, const std::set<int>& chosen) {
        return Run(bytes, buffer, [&](ProductRecord& b) {
            store::RecordFileRewrite<ProductRecord>(Dat(), folder_.PathOf("Inventory.tmp"), b,
                                                    [&](const char* stored, int position, ProductRecord& r) {
                                                        if (!chosen.contains(position)) return RewriteAction::Copy;
                                                        Raise(stored, position, r);
                                                        return RewriteAction::Replace;
                                                    });
        });
    }
    Outcome InPlace(const std::string& bytes, const ProductRecord& buffer, const std::set<int>& chosen) {
        return Run(bytes, buffer, [&](ProductRecord& b) {
            store::RecordFileReplace<ProductRecord>(Dat(), Journal(), b,
                                                    {.Positions = {chosen.begin(), chosen.end()}, .Fill = Raise});
        });
    }
    std::string Journal() const { return folder_.PathOf("Inventory.jnl"); }

    storetest::TempFolder folder_;
};

// Records whose unused bytes hold leftovers, as old writers leave them.
std::string RandomFile(std::mt19937& random, int records, bool partRecord, bool stuck = true) {
    std::string bytes;
    for (int k = 0; k < records; ++k) {
        ProductRecord p;
        p.Product = "P" + std::to_string(random() % 6);
        p.Stock = stuck && random() % 5 == 0 ? "13" : std::to_string(random() % 100);
        std::string one(ProductRecord::Size, '\0');
        for (char& c : one) c = static_cast<char>(random());
        p.Encode(one.data());
        one[store::product_layout::Price.Offset + 5] = static_cast<char>(random());
        bytes += one;
    }
    if (partRecord) bytes += std::string(1 + random() % 100, 'x');
    return bytes;
}

TEST_F(ReplaceInPlace, GivesWhatTheRewriteGives) {
    std::mt19937 random(20261221);
    for (int round = 0; round < 100; ++round) {
        const int records = static_cast<int>(random() % 7);
        const std::string bytes = RandomFile(random, records, random() % 6 == 0);
        std::set<int> chosen;
        for (int k = 0; k < 3; ++k) chosen.insert(static_cast<int>(random() % 9) - 1);
        ProductRecord before;
        before.Product = "Before";
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << records << " records");
        const Outcome rewritten = Rewritten(bytes, before, chosen);
        const Outcome inPlace = InPlace(bytes, before, chosen);
        EXPECT_EQ(inPlace, rewritten);
        EXPECT_FALSE(std::filesystem::exists(folder_.PathOf("Inventory.tmp")));
    }
}

// Steps joined into one change see each other's records, and written
// together leave what their rewrites one after the other leave.
TEST_F(ReplaceInPlace, StepsJoinedAreOneChange) {
    std::mt19937 random(7);
    const std::string bytes = RandomFile(random, 6, false, false);
    const ProductRecord start;
    storetest::WriteBytes(Dat(), bytes);
    Outcome expected{bytes, start, std::nullopt};
    for (const std::set<int>& step : {std::set<int>{2, 5}, std::set<int>{5}, std::set<int>{1, 6}})
        expected = Rewritten(expected.Bytes, expected.Buffer, step);

    storetest::WriteBytes(Dat(), bytes);
    store::RecordChanges<ProductRecord> joined;
    ProductRecord buffer = start;
    for (const std::set<int>& step : {std::set<int>{2, 5}, std::set<int>{5}, std::set<int>{1, 6}})
        store::RecordFileReplace<ProductRecord>(
            Dat(), Journal(), buffer, {.Positions = {step.begin(), step.end()}, .Fill = Raise, .Into = &joined});
    EXPECT_EQ(storetest::ReadBytes(Dat()), bytes) << "nothing is written before the change is";
    joined.Write(Dat(), Journal());
    EXPECT_EQ(storetest::ReadBytes(Dat()), expected.Bytes);
    EXPECT_TRUE(buffer == expected.Buffer);
}

// The count of whole records is told before anything can fail, and a file
// that is not there is "File not found" with no journal made.
TEST_F(ReplaceInPlace, CountsFirstAndNeedsTheFile) {
    std::mt19937 random(3);
    storetest::WriteBytes(Dat(), RandomFile(random, 4, true));
    int counted = -1;
    ProductRecord buffer;
    EXPECT_THROW(store::RecordFileReplace<ProductRecord>(
                     Dat(), Journal(), buffer,
                     {.Positions = {2}, .Fill = Raise, .Counted = [&](int records) { counted = records; }}),
                 platform::InOutError);
    EXPECT_EQ(counted, 4);
    std::filesystem::remove(Dat());
    try {
        store::RecordFileReplace<ProductRecord>(Dat(), Journal(), buffer, {.Positions = {1}, .Fill = Raise});
        ADD_FAILURE();
    } catch (const platform::InOutError& e) {
        EXPECT_EQ(e.Code(), platform::kFileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(Journal()));
}

}  // namespace
