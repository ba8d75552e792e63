// Finding a product in the listing by part of its name, in any case.
#include <gtest/gtest.h>

#include "ledger/ListingSearch.h"

namespace {

TEST(ListingSearch, FoldsTheLettersAProductNameCanHold) {
    EXPECT_EQ(ledger::FoldCase("Oak Tape 2in"), "oak tape 2in");
    EXPECT_EQ(ledger::FoldCase("ÉCLAIR Ørsted ŠŒŽŸ"), "éclair ørsted šœžÿ");
    EXPECT_EQ(ledger::FoldCase("×÷ß€"), "×÷ß€");  // no capitals of their own
    EXPECT_EQ(ledger::FoldCase(std::string("A\xC3") + "B\xE2\x82"), std::string("a\xC3") + "b\xE2\x82");
}

TEST(ListingSearch, FindsTheFirstEntryFromWhereItStandsGoingRound) {
    const std::vector<std::string> listing = {"Oak Tape 2in", "Oak Screw 1in", "Pine Board", "oak screw 2in",
                                              "Éclair Mould"};
    struct Case {
        const char* Typed;
        int From, Found;
    } cases[] = {
        {"Oak S", 0, 1},  // the space is part of what is looked for
        {"oak s", 2, 3},  {"OAK S", 4, 1}, {"screw", 1, 1},  {"screw", 2, 3}, {"board", -5, 2},
        {"éCLAIR", 0, 4}, {"Tape", 99, 0}, {"Birch", 0, -1}, {"", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledger::FindInListing(listing, c.Typed, c.From), c.Found) << c.Typed << " from " << c.From;
    EXPECT_EQ(ledger::FindInListing({}, "Oak", 0), -1);
}

}  // namespace
