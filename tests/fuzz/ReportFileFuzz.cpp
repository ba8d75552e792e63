// Any report file is read, or refused with the system's error, and a count
// it cannot back never builds more rows than it has lines for.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Errors.h"
#include "ledger/ReportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int linesPerRow : {1, 4}) {
        try {
            const ledger::ReportFileText report = ledger::ParseReportFile(bytes, linesPerRow);
            if (report.Count < 0 || static_cast<std::size_t>(report.Count) * linesPerRow > report.Lines.size())
                std::abort();
            (void)report.Line(report.Lines.size() + 3);
        } catch (const platform::Error&) {
        }
    }
    return 0;
}
