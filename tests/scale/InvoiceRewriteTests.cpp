// Delete and UpDate of a saved invoice in the middle of a full file: the
// records they leave, compared in every significant byte.
#include <algorithm>

#include "RecordBytes.h"
#include "ScaleFixture.h"

namespace scale {
namespace {

using store::InvoiceRecord;

constexpr const char* kDeleted = "\"Customer\" Deleted From Database.";
constexpr const char* kUpdated = "\"Customer Invoice Updated.\"";

std::string Customer(const InvoiceRecord& r) { return r.FirstName + " " + r.LastName; }

// The first position from `from` on whose record passes the test.
template <class Test>
int PositionFrom(int from, Test test) {
    const auto& records = SharedFolder().Invoices;
    for (int p = from; p <= int(records.size()); ++p)
        if (test(records[std::size_t(p - 1)])) return p;
    return 0;
}

bool HasLetterBeyondAscii(const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A Delete clears the desk as New does; the invoice that moved up into the
// position is found there and removed by the next Delete.
TEST_F(ScaleTest, DeleteRemovesTheFoundRecordAndThenTheOneAfterIt) {
    const std::string original = Folder().InvoiceBytes;
    const auto& records = Folder().Invoices;
    const int p = PositionFrom(1000, [](const InvoiceRecord& r) { return HasLetterBeyondAscii(r.FirstName); });
    ASSERT_GT(p, 0);
    ASSERT_LT(p, 2000);

    StartOnSharedFolder();
    std::string expected = original;
    for (int removed = 1; removed <= 2; ++removed) {
        SCOPED_TRACE(removed);
        FindAt(p);
        const InvoiceRecord& gone = records[std::size_t(p - 2 + removed)];
        EXPECT_EQ(s.Text("MainForm", "FirstName"), gone.FirstName);
        expected = WithoutRecord<InvoiceRecord>(expected, std::size_t(p - 1));
        ClearMessages();
        s.Press("MainForm", "DeleteCustomer");
        EXPECT_EQ(MessageTexts(),
                  (std::vector<std::string>{"Are you sure you want to \"Delete\" this customer " + Customer(gone) + "?",
                                            kDeleted}));
        const std::string after = InvoiceFile();
        EXPECT_EQ(after.size(), original.size() - std::size_t(removed) * InvoiceRecord::Size);
        EXPECT_EQ(SignificantDifference<InvoiceRecord>(after, expected), "");
        EXPECT_EQ(s.Main().InvoiceCount, 2000 - removed);
        EXPECT_EQ(s.Text("MainForm", "Label12"), CountCaption(2000 - removed));
        EXPECT_EQ(s.Main().Gauge1->Progress(), 0);
        EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
        // The desk no longer shows a saved invoice.
        EXPECT_EQ(s.Main().FoundPosition, 0);
        EXPECT_EQ(s.Text("MainForm", "FirstName"), "FirstName");
        EXPECT_TRUE(s.Main().InvoiceEmpty);
    }
}

TEST_F(ScaleTest, UpdateRewritesOnlyTheFoundRecordFromTheDesk) {
    const std::string original = Folder().InvoiceBytes;
    const int p = PositionFrom(1200, [](const InvoiceRecord& r) { return r.LineIndex > 13; });
    ASSERT_GT(p, 0);

    StartOnSharedFolder();
    FindAt(p);
    desk::TMainForm& m = s.Main();
    m.Street->SetText("1 Rue \u2713 Neuve");  // a letter the file cannot hold is stored as '?'
    m.Phone->SetText("555-9999");
    m.LaborAmount->SetText("20.00");
    InvoiceRecord changed = Folder().Invoices[std::size_t(p - 1)];
    changed.Street = "1 Rue \u2713 Neuve";
    changed.Phone = "555-9999";
    changed.Labor = "20.00";
    ClearMessages();
    s.Press("MainForm", "UpDateCustomer");

    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Are you sure you want to \"Update\" this customer " + Customer(changed) + "?",
                                        kUpdated}));
    const std::string after = InvoiceFile();
    ASSERT_EQ(after.size(), original.size());
    EXPECT_EQ(SignificantDifference<InvoiceRecord>(after, WithRecord(original, std::size_t(p - 1), changed)), "");
    EXPECT_EQ(DecodeRecords<InvoiceRecord>(after)[std::size_t(p - 1)].Street, "1 Rue ? Neuve");
    EXPECT_EQ(m.InvoiceCount, 2000);
    EXPECT_EQ(m.Gauge1->Progress(), 0);
    EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "Ready!!!");
}

}  // namespace
}  // namespace scale
