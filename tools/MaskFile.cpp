// MaskFile: prepares "Icon.lnk" for the distribution. Every byte of the
// product's shortcut is combined with Setup's mask, which Setup undoes at
// start. A shortcut longer than Setup restores is refused rather than cut.
//
//   MaskFile <shortcut> <Icon.lnk>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/File.h"
#include "setup/SetupSettings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: MaskFile <shortcut> <Icon.lnk>\n");
        return 2;
    }
    try {
        std::string bytes = platform::ReadWholeFile(argv[1]);
        if (bytes.size() > setup::kShortcutBytes) {
            std::fprintf(stderr, "MaskFile: %s has %zu bytes; Setup restores at most %zu\n", argv[1], bytes.size(),
                         setup::kShortcutBytes);
            return 1;
        }
        for (char& byte : bytes) byte = static_cast<char>(byte ^ setup::kShortcutMask);
        platform::File masked(argv[2], platform::OpenMode::Create);
        masked.Write(bytes);
        masked.Close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "MaskFile: %s\n", error.what());
        return 1;
    }
    return 0;
}
