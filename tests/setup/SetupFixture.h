#pragma once
// A machine for Setup to run on: drive letters that stand for temporary
// folders, a distribution folder with its list files, and the scripted
// window system. The free space and the current folder are the test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/ScriptedBackend.h"
#include "platform/Drives.h"
#include "platform/FaultyFileSystem.h"
#include "setup/Install.h"

namespace setuptest {

namespace fs = std::filesystem;

// The real files, with the free space and the current folder set by the test.
class TestFiles : public platform::FaultyFileSystem {
public:
    TestFiles() : FaultyFileSystem(platform::RealFiles()) {}
    std::int64_t Free = 1'000'000'000;
    std::string Current;
    std::int64_t FreeSpace(const std::string&) override { return Free; }
    std::string CurrentFolder() override { return Current; }
};

// One file of the distribution: its name beside Setup, its target, its bytes.
struct DistFile {
    std::string Source;
    std::string Target;
    std::string Bytes;
};

// Distinct bytes of the given length, so a misplaced block shows.
std::string Bytes(std::size_t size, int seed = 1);
std::string Masked(std::string bytes);

void Write(const fs::path& path, const std::string& bytes);
// The whole file; empty when it is missing.
std::string Read(const fs::path& path);

class SetupTest : public ::testing::Test {
protected:
    SetupTest();
    ~SetupTest() override;

    // The folder a drive letter stands for.
    fs::path Drive(char letter) const;
    // Where a drive path lies on this system.
    fs::path OnDisk(const std::string& drivePath) const;

    // The standard product: a shortcut, a licence, a notes file in a
    // subfolder and the program (line 4), below C:\P and C:\P\A.
    static std::vector<DistFile> StandardFiles();
    static std::vector<std::string> StandardFolders() { return {"C:\\P", "C:\\P\\A"}; }
    // Writes the distribution: "License.txt", "Logo.bmp", the three lists,
    // "Icon.lnk" (the first file, masked) and the other sources.
    void WriteDistribution(const std::vector<DistFile>& files, const std::vector<std::string>& folders);
    void WriteDistribution() { WriteDistribution(StandardFiles(), StandardFolders()); }
    void WriteList(const std::string& name, const std::vector<std::string>& lines);

    // Creates the window and shows it.
    void Start();
    // Starts and installs, answering every question with OK.
    void StartAndInstall();
    std::vector<std::string> MessageTexts() const;

    fs::path Root;
    fs::path Dist;  // the setup folder
    forms::ScriptedBackend Backend;
    TestFiles Files;
    platform::DriveTable Drives;
    std::unique_ptr<setup::TSetForm> Form;
};

}  // namespace setuptest
