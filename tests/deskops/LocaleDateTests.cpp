// Sales recorded under the long short-date formats of other locales are
// stored with day, month and year, and found again by date.
#include "DeskOpsFixture.h"

namespace {

using forms::ModalResult;
using namespace deskops;

struct Day {
    platform::Date Date;
    const char* Customer;
};

// Every two of these days share what a cut to 8 characters keeps of one of
// the formats below ("2026-12-", "25/12/20").
const Day kDays[] = {{{2026, 12, 24}, "Eve"}, {{2026, 12, 25}, "Noel"}, {{2027, 12, 25}, "Yule"}};

// One sale of a Widget on each day, on the day itself, as the operator makes it.
void SellOnEachDay(harness::Session& s) {
    for (const Day& day : kDays) {
        platform::SetToday(day.Date);
        s.Press("MainForm", "NewInvoice");
        s.Type("MainForm", "FirstName", day.Customer);
        s.PickItem("MainForm", "ProductListing", 0);
        s.Press("MainForm", "Purchase");
        s.Press("MainForm", "SaveSale");
    }
}

std::vector<std::string> StoredDates(harness::Session& s) {
    const std::string bytes = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    std::vector<std::string> dates;
    for (std::size_t at = 0; at + store::InvoiceRecord::Size <= bytes.size(); at += store::InvoiceRecord::Size)
        dates.push_back(store::InvoiceRecord::Decode(bytes.data() + at).Date);
    return dates;
}

// On each day, New shows the day as it is stored, and Find by date stops at
// that day's sale and at no other.
TEST(LongLocaleDate, EachSaleIsFoundAgainOnItsDay) {
    const struct {
        const char* Format;
        std::vector<std::string> Stored;
    } cases[] = {
        {"yyyy-mm-dd", {"26-12-24", "26-12-25", "27-12-25"}},  // en_CA, sv_SE
        {"dd/mm/yyyy", {"24/12/26", "25/12/26", "25/12/27"}},  // en_GB, fr_FR
        {"yyyy/m/d", {"26/12/24", "26/12/25", "27/12/25"}},    // zh_CN
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        harness::Session s("", kDays[0].Date, c.Format);
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), Bytes(std::vector{SavedProduct("Widget", "10")}));
        s.StartAndSettle();
        SellOnEachDay(s);
        EXPECT_EQ(StoredDates(s), c.Stored);

        s.Check("OptionsForm", "SearchDate", true);
        for (std::size_t k = 0; k < std::size(kDays); ++k) {
            platform::SetToday(kDays[k].Date);
            s.Press("MainForm", "NewInvoice");
            EXPECT_EQ(s.Text("MainForm", "TodaysDate"), c.Stored[k]);
            s.Backend.Messages.clear();
            s.Press("MainForm", "FindCustomer");  // every match answered OK: the walk counts them
            ASSERT_EQ(s.Messages().size(), 2u);
            EXPECT_EQ(s.Messages()[0].Text, "Found 1 Match(s): Continue To \"Next\"?");
            EXPECT_EQ(s.Messages()[1].Text, "No \"Match\" End of File.");

            s.Backend.Answer(ModalResult::Cancel);
            s.Press("MainForm", "FindCustomer");
            EXPECT_EQ(s.Main().FoundPosition, static_cast<int>(k) + 1);
            EXPECT_EQ(s.Text("MainForm", "FirstName"), kDays[k].Customer);
        }
    }
}

}  // namespace
