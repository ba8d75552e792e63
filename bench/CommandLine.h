#pragma once
// The benchmark's options.
#include <set>
#include <string>
#include <vector>

#include "DataGenerator.h"
#include "Repeater.h"

namespace bench {

struct CommandLine {
    DataShape Shape;
    Limits Limit;
    std::string Folder;  // empty: a temporary folder
    bool Keep = false;
    bool List = false;
    bool Help = false;
    std::set<std::string> Skipped;

    bool Runs(const std::string& key) const { return !Skipped.count(key); }
};

// Throws std::invalid_argument with the reason for a bad command line.
CommandLine ParseCommandLine(int argc, char** argv);
const char* Usage();

}  // namespace bench
