#pragma once
// The check every save dialog makes before it writes: a working file of the
// program is never the file chosen to save to.
#include <string>
#include <vector>

namespace ledger {

// True, after a warning box naming it, when the chosen file is one of the
// working files, however it is spelled (a link, a "..", a second name of the
// same file).
bool RefuseWorkingFile(const std::vector<std::string>& workingFiles, const std::string& chosen);

}  // namespace ledger
