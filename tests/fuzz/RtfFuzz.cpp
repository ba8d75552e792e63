// Any document is read as rich text: lines and their styles, one style per
// line, whatever groups, control words or bytes it holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "forms/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const forms::RtfText text = forms::RtfStyledLines(bytes);
    if (!text.Styles.empty() && text.Styles.size() != text.Lines.size()) std::abort();
    (void)forms::RtfLines(bytes);
    return 0;
}
