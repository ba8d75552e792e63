#pragma once
// Names of the files beside Setup.
#include <string>

namespace setup {

// The name in the folder. A drive root ("A:\", or "/" here) already ends in
// its separator, so the name follows directly; any other folder gets a
// backslash before it.
std::string JoinSetupPath(const std::string& folder, const std::string& name);

// True when the name stays in the folder it is joined to: not rooted, no
// drive letter, no ".." part. The lists name the distribution's own files,
// and the first of them is written, so nothing outside may be reached.
bool InsideSetupFolder(const std::string& name);

}  // namespace setup
