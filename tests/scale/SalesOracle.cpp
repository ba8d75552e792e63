/*
 * Works out the report that the program's own is compared with. WorkOutSalesReport walks the first
 * count invoices, and AddInvoice adds each matching one to the running sums and the product rows.
 * A platform::Error ends the walk: the report keeps the rows gathered up to there, but gets no
 * totals. FileBytes turns a report into the lines of the saved file.
 */
#include "SalesOracle.h"

#include <cstdint>
#include <limits>

#include "ledger/Amount.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"

namespace scale {

namespace {

std::string ModeText(const SearchKey& key) {
    switch (key.Mode) {
    case SearchMode::FullName: return "First & Last Name";
    case SearchMode::FirstName: return "First Name";
    case SearchMode::LastName: return "Last Name";
    case SearchMode::Date: return "Date " + key.Date;
    case SearchMode::Phone: return "Phone Number";
    case SearchMode::Invoice: return "All Invoices";
    }
    return "";
}

struct Sums {
    ledger::Amount Shipping = 0, Tax = 0, Labor = 0, SubTotal = 0, Total = 0;
};

// The five sums come before the lines, so an invoice with a bad total adds nothing to the rows.
void AddInvoice(const store::InvoiceRecord& r, Sums& sums, std::vector<Cells>& rows) {
    sums.Shipping = ledger::AddAmounts(sums.Shipping, ledger::ReadAmount(r.Shipping));
    sums.Tax = ledger::AddAmounts(sums.Tax, ledger::ReadAmount(r.Tax));
    sums.Labor = ledger::AddAmounts(sums.Labor, ledger::ReadAmount(r.Labor));
    sums.SubTotal = ledger::AddAmounts(sums.SubTotal, ledger::ReadAmount(r.SubTotal));
    sums.Total = ledger::AddAmounts(sums.Total, ledger::ReadAmount(r.Total));
    // LineIndex is one past the last used line: 2 means one line, 1 means none.
    for (int k = 0; k < r.LineIndex - 1; ++k) {
        const std::string& name = r.LineProduct[std::size_t(k)];
        const std::string& price = r.LinePrice[std::size_t(k)];
        Cells* found = nullptr;
        // Name and price are compared as texts, so "5" and "5.00" make two rows.
        for (auto row = rows.rbegin(); row != rows.rend() && !found; ++row)
            if ((*row)[0] == name && (*row)[2] == price) found = &*row;
        if (!found) {
            // The first line of a row is copied unread. Its quantity and amount are converted only
            // when a second line joins it.
            rows.push_back({name, r.LineQuantity[std::size_t(k)], price, r.LineAmount[std::size_t(k)]});
            continue;
        }
        // Added in 64 bits so the check sees the true sum: 2147483647 and 1 give 2147483648, which
        // throws instead of wrapping.
        const std::int64_t units =
            std::int64_t{platform::StrToInt((*found)[1])} + platform::StrToInt(r.LineQuantity[std::size_t(k)]);
        if (units > std::numeric_limits<std::int32_t>::max() || units < std::numeric_limits<std::int32_t>::min())
            throw platform::Error("Integer overflow");
        (*found)[1] = std::to_string(units);
        // The units are already stored here, so an amount that fails leaves the row with new units
        // and old money.
        const ledger::Amount money =
            ledger::AddAmounts(ledger::ReadAmount((*found)[3]), ledger::ReadAmount(r.LineAmount[std::size_t(k)]));
        (*found)[3] = ledger::AmountText(money);
    }
}

}  // namespace

SalesReport WorkOutSalesReport(const std::vector<store::InvoiceRecord>& invoices, std::size_t count,
                               const SearchKey& key) {
    SalesReport report;
    Sums sums;
    try {
        for (std::size_t n = 0; n < count; ++n) {
            // Set before the read can fail: with 3 invoices and a count of 5, it ends at 3.
            report.LastRead = n;
            if (n >= invoices.size()) throw platform::Error("Read beyond end of file");
            // Set inside the loop, so it stays empty when count is 0.
            report.ModeText = ModeText(key);
            if (Matches(key, invoices[n])) AddInvoice(invoices[n], sums, report.Rows);
        }
    } catch (const platform::Error& error) {
        report.Error = error.what();
        return report;
    }
    report.Totals = {ledger::AmountText(sums.Shipping), ledger::AmountText(sums.Tax), ledger::AmountText(sums.SubTotal),
                     ledger::AmountText(sums.Total)};
    report.Labor = ledger::AmountText(sums.Labor);
    return report;
}

std::string SalesReport::FileBytes() const {
    // The file opens with the number of the next free row. Two rows after a finished scan give 1 +
    // 8 + 4 + 4 + 2 = 19 lines.
    std::vector<std::string> lines{std::to_string(NextSalesRow())};
    for (const Cells& row : Rows) lines.insert(lines.end(), row.begin(), row.end());
    lines.insert(lines.end(), 4, "");  // the free row after the last product
    lines.insert(lines.end(), Totals.begin(), Totals.end());
    lines.push_back(Labor);
    lines.push_back(ModeText);
    std::string bytes;
    for (const std::string& line : lines) bytes += platform::ToAnsi(line) + "\r\n";
    return bytes;
}

}  // namespace scale
