#pragma once
// The settings the setup program is built with. The distribution is prepared
// with the same ones (tools/MaskFile.cpp masks "Icon.lnk" with the mask).
#include <cstddef>

namespace setup {

// Every byte of "Icon.lnk" is stored combined with this mask by exclusive-or.
inline constexpr unsigned char kShortcutMask = 0xA7;
// The most of "Icon.lnk" that is restored; a longer file is cut.
inline constexpr std::size_t kShortcutBytes = 1001;
// Where a user reports a target path that does not exist on their machine.
inline constexpr const char* kSupportAddress = "support@quorvane.example";

}  // namespace setup
