// Any bytes read as a tar archive: the reader ends or reports the damage,
// never gives more data than an entry's header names, and a name a backup
// takes as its own never leaves the data folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ledger/BackupLayout.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/Tar.h"

namespace {

bool LeavesTheFolder(const std::string& name) {
    if (name.empty() || name[0] == '/') return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end - start);
        if (part == "..") return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/quorvane-tarfuzz-" + std::to_string(::getpid()) + ".tar";
    static const int removedAtExit = std::atexit([] { ::unlink(path.c_str()); });
    (void)removedAtExit;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        platform::File in(path, platform::OpenMode::Read);
        platform::TarReader reader(in);
        while (const auto entry = reader.Next()) {
            std::int64_t read = 0;
            char block[700];
            while (const std::size_t n = reader.Read(block, sizeof block)) read += static_cast<std::int64_t>(n);
            if (read != entry->Size) std::abort();
            for (bool folder : {false, true})
                if (ledger::backup::JudgeName(entry->Name, folder) == ledger::backup::NameVerdict::Own &&
                    LeavesTheFolder(entry->Name))
                    std::abort();
        }
    } catch (const platform::Error&) {
    }
    return 0;
}
