#pragma once
// The check every save dialog makes before it writes: a working file of the
// program is never the file chosen to save to.
#include <string>
#include <vector>

#include "store/DataFiles.h"

namespace settings {

// The working file that the chosen one is, however it is spelled (a link, a
// "..", a second name of the same file); nullptr when it is none of them.
const std::string* WorkingFileAt(const std::vector<std::string>& workingFiles, const std::string& chosen);

// True, after a warning box naming it, when the chosen file is one of the
// working files.
bool RefuseWorkingFile(const std::vector<std::string>& workingFiles, const std::string& chosen);

}  // namespace settings
