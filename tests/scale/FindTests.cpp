// Find over the whole file under each search mode: the questions and the
// positions beside them, the invoice where the walk stops, and the walk that
// runs to the end and leaves the desk as it was.
#include <algorithm>

#include "ScaleFixture.h"

namespace scale {
namespace {

using forms::ModalResult;

std::vector<int> MatchPositions(const std::vector<store::InvoiceRecord>& records, const SearchKey& key) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (Matches(key, records[i])) positions.push_back(int(i) + 1);
    return positions;
}

std::vector<std::string> Captions(const std::vector<int>& positions, std::size_t count) {
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < count; ++i) captions.push_back(CountCaption(positions[i]));
    return captions;
}

struct FindCase {
    const char* Why;
    SearchKey Key;
    int StopAt;  // the match answered with Cancel; 0 when there is none to stop at
};

TEST_F(ScaleTest, FindWalksEveryModeAndStopsWhereTheOperatorSays) {
    const FindCase cases[] = {
        {"names run together: Jo + hnSmith as well", ByFullName("John", "Smith"), 2},
        {"a Windows-1252 letter", ByFirstName("José"), 1},
        {"case counts", ByFirstName("john"), 1},
        {"a prefix is no match", ByFirstName("Jo"), 2},
        {"many customers share it; a trailing blank is another name", ByLastName("Smith"), 3},
        {"the trailing blank", ByLastName("Smith "), 1},
        {"a letter the file cannot hold matches no stored '?'", ByLastName("Lef\u2713vre"), 0},
        {"a stored date of eight characters", ByDate("12/21/20"), 2},
        {"a desk date longer than the field matches nothing", ByDate("12/21/2026"), 0},
        {"two customers share the phone", ByPhone("555-0110"), 4},
        {"every invoice matches", AllInvoices(), 1000},
    };
    const std::vector<store::InvoiceRecord>& records = Folder().Invoices;
    // The near misses the table relies on are in the folder.
    ASSERT_TRUE(std::ranges::any_of(records, [](const auto& r) { return r.LastName == "Lef?vre"; }));
    ASSERT_TRUE(std::ranges::any_of(records, [](const auto& r) { return r.FirstName == "John "; }));
    ASSERT_TRUE(std::ranges::any_of(records, [](const auto& r) { return r.LastName == "hnSmith"; }));

    StartOnSharedFolder();
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.Why);
        const std::vector<int> positions = MatchPositions(records, c.Key);
        ASSERT_GE(positions.size(), std::size_t(c.StopAt));

        if (c.StopAt > 0) {
            ClearMessages();
            SearchBy(c.Key);
            std::vector<ModalResult> answers(std::size_t(c.StopAt - 1), ModalResult::Ok);
            answers.push_back(ModalResult::Cancel);
            Find(answers);
            EXPECT_EQ(MessageTexts(), MatchQuestions(c.StopAt));
            EXPECT_EQ(labels.Captions, Captions(positions, std::size_t(c.StopAt)));
            const int stop = positions[std::size_t(c.StopAt - 1)];
            ExpectDeskShows(records[std::size_t(stop - 1)], stop);
        }

        // Answered with OK throughout, the walk ends without a choice: the
        // desk, the position and the label are as they were before it.
        ClearMessages();
        SearchBy(c.Key);
        const int foundBefore = s.Main().FoundPosition;
        const std::string captionBefore = s.Main().Label12->Caption();
        const std::string lineBefore = s.Main().Invoice->Cell(0, 1);
        Find();
        std::vector<std::string> expected = MatchQuestions(int(positions.size()));
        expected.push_back(kNoMatch);
        EXPECT_EQ(MessageTexts(), expected);
        std::vector<std::string> captions = Captions(positions, positions.size());
        captions.push_back(captionBefore);
        EXPECT_EQ(labels.Captions, captions);
        EXPECT_EQ(s.Messages().back().Type, forms::MsgType::Error);
        EXPECT_EQ(s.Main().Gauge1->MaxValue(), 2000);
        EXPECT_EQ(s.Main().FoundPosition, foundBefore);
        EXPECT_EQ(s.Main().Label12->Caption(), captionBefore);
        EXPECT_EQ(s.Main().Invoice->Cell(0, 1), lineBefore);
    }
}

}  // namespace
}  // namespace scale
