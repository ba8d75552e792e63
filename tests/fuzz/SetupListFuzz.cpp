// Setup's list files: any bytes split into lines, and each line is judged
// as a source name and mapped as a drive path without fault.
#include <cstdint>
#include <string>

#include "platform/Drives.h"
#include "platform/TextLines.h"
#include "setup/SetupPaths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : platform::SplitLines(bytes)) {
        (void)setup::InsideSetupFolder(line);
        (void)setup::JoinSetupPath("C:\\", line);
        (void)setup::JoinSetupPath("/tmp/dist", line);
        (void)platform::LocalPath(line);
    }
    return 0;
}
