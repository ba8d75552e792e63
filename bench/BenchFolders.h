#pragma once
// The folders of a run: the generated data (kept for later runs when the user
// names the folder), a working copy that the actions change, and the empty
// data folder of the baseline start-up.
#include <filesystem>

#include "DataGenerator.h"

namespace bench {

class BenchFolders {
public:
    // An empty root is a temporary folder of this run.
    BenchFolders(const std::filesystem::path& root, bool keep);
    // Generates the data unless the data folder already holds it; the time
    // taken, or a negative number when the data was reused.
    double MakeData(const DataShape& shape);
    // A fresh copy of the data to work on, written to disk.
    void MakeWork();
    // A new, empty data folder.
    const std::filesystem::path& FreshEmpty();
    // Removes what this run made and is not to be kept.
    void CleanUp();

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Data() const { return data_; }
    const std::filesystem::path& Work() const { return work_; }
    bool Kept() const { return keep_; }

private:
    std::filesystem::path root_, data_, work_, empty_;
    bool keep_;
};

}  // namespace bench
