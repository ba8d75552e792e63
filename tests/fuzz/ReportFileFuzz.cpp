// Any report file is read, or refused with the system's error; a count it
// cannot back never builds more rows than it has lines for, and no more
// lines are kept than the report reads.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Errors.h"
#include "ledger/ReportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const ledger::ReportFileLayout* layout : {&ledger::kSalesReportFile, &ledger::kInventoryReportFile}) {
        try {
            const ledger::ReportFileText report = ledger::ParseReportFile(bytes, *layout);
            const auto rowLines = static_cast<std::size_t>(report.Count) * static_cast<std::size_t>(layout->LinesPerRow);
            if (report.Count < 0 || report.Count > layout->MaxCount() || rowLines > report.Lines.size() ||
                report.Lines.size() > rowLines + static_cast<std::size_t>(layout->LinesAfterRows))
                std::abort();
            (void)report.Line(report.Lines.size() + 3);
        } catch (const platform::Error&) {
        }
    }
    return 0;
}
