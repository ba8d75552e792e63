#pragma once
// Whole database files copied byte for byte in large blocks, with the
// progress shown on a gauge in 501-byte steps. Nothing here reads or checks
// records.
#include <string>

#include "forms/Controls.h"
#include "platform/Errors.h"

namespace ledger {

// Copies the source over the destination. The source is opened first, so a
// missing source leaves the destination untouched; the copy takes the
// destination's place only when it is whole and on the disk. A source and
// destination that are one file are refused before anything is written.
void CopyDatabaseFile(const std::string& source, const std::string& destination, forms::Gauge& gauge);

// Replaces a working database by a copy of the source. The copy goes to the
// temporary file beside it, which then takes the working file's place in one
// step: a copy that fails leaves the working database whole.
void ReplaceDatabaseFile(const std::string& source, const std::string& working, const std::string& tmp,
                         forms::Gauge& gauge);

// The refusal of a copy onto the file it reads.
platform::Error SameFileError(const std::string& path);

}  // namespace ledger
