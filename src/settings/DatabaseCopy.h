#pragma once
// Whole database files copied byte for byte in 501-byte blocks, with the
// progress shown on a gauge. Nothing here reads or checks records.
#include <string>

#include "forms/Controls.h"

namespace settings {

// Copies the source over the destination, created afresh. The source is
// opened first, so a missing source leaves the destination untouched.
void CopyDatabaseFile(const std::string& source, const std::string& destination, forms::Gauge& gauge);

// Replaces a working database by a copy of the source. The copy goes to the
// temporary file beside it, which then takes the working file's place in one
// step: a copy that fails leaves the working database whole.
void ReplaceDatabaseFile(const std::string& source, const std::string& working, const std::string& tmp,
                         forms::Gauge& gauge);

// True when both paths name one existing file, however they are spelled.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace settings
