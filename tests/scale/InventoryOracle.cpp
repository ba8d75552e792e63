/*
 * Works out the expected inventory report by direct search, as a reference for the report the desk
 * shows and saves. Names supplies the listing, WorkOutInventoryReport values each name, and
 * FileBytes writes the result as the saved file.
 */
#include "InventoryOracle.h"

#include <stdexcept>

#include "ledger/Amount.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"

namespace scale {

InventoryReport WorkOutInventoryReport(const std::vector<std::string>& listing,
                                       const std::vector<store::ProductRecord>& products) {
    InventoryReport report;
    ledger::Amount total = 0;
    for (const std::string& name : listing) {
        const store::ProductRecord* record = nullptr;
        // Stopping at the first exact match means a name held twice gives two equal rows, both
        // from the earlier record.
        for (const store::ProductRecord& p : products)
            if (p.Product == name) {
                record = &p;
                break;
            }
        if (!record) throw std::logic_error("listed name without a record: " + name);
        // Negative stock lowers the total: -2 at 0.10 is worth -0.20.
        const ledger::Amount value =
            ledger::MultiplyAmount(ledger::ReadAmount(record->Price), platform::StrToInt(record->Stock));
        total = ledger::AddAmounts(total, value);
        report.Rows.push_back({name, record->Stock, record->Price, ledger::AmountText(value)});
        report.Found.push_back(*record);
    }
    report.Total = ledger::AmountText(total);
    return report;
}

std::string InventoryReport::FileBytes() const {
    // The row count comes first, then one cell to a line, then the total: 500 rows make 2,002
    // lines.
    std::string bytes = std::to_string(Rows.size()) + "\r\n";
    for (const Cells& row : Rows)
        for (const std::string& cell : row) bytes += platform::ToAnsi(cell) + "\r\n";
    return bytes + platform::ToAnsi(Total) + "\r\n";
}

std::vector<std::string> Names(const std::vector<store::ProductRecord>& products) {
    std::vector<std::string> names;
    for (const store::ProductRecord& p : products) names.push_back(p.Product);
    return names;
}

}  // namespace scale
