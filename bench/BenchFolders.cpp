/*
 * Lays out data, work and empty folders under one root, so that actions can change a copy while
 * the generated data stays as made; MakeData has to come before MakeWork, which copies its result.
 */
#include "BenchFolders.h"

#include <unistd.h>

#include "Baselines.h"
#include "Measure.h"

namespace bench {

namespace fs = std::filesystem;

// A named root is kept even without the keep flag.
BenchFolders::BenchFolders(const fs::path& root, bool keep)
    : root_(root.empty() ? fs::temp_directory_path() / ("quorvane-bench-" + std::to_string(::getpid()))
                         : fs::absolute(root)),
      data_(root_ / "data"),
      work_(root_ / "work"),
      empty_(root_ / "empty"),
      keep_(keep || !root.empty()) {
    fs::create_directories(root_);
}

double BenchFolders::MakeData(const DataShape& shape) {
    if (HoldsData(data_, shape)) return -1;
    const auto start = Clock::now();
    fs::remove_all(data_);
    GenerateDataFolder(data_, shape);
    return MillisecondsSince(start);
}

void BenchFolders::MakeWork() {
    fs::remove_all(work_);
    fs::copy(data_, work_, fs::copy_options::recursive);
    // Without this the copy's dirty pages could still be written back during later timed goes.
    SyncFileSystem(work_);
}

const fs::path& BenchFolders::FreshEmpty() {
    fs::remove_all(empty_);
    fs::create_directories(empty_);
    return empty_;
}

void BenchFolders::CleanUp() {
    std::error_code ignored;
    fs::remove_all(work_, ignored);
    fs::remove_all(empty_, ignored);
    if (!keep_) fs::remove_all(root_, ignored);
}

}  // namespace bench
