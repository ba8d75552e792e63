/*
 * Gives each test a machine of its own below one temporary folder. The constructor makes a folder
 * per drive letter and hands the drive table and the test's file system to the platform layer; the
 * destructor takes them back and deletes the folder. A test writes a distribution first, then
 * starts the window and clicks. Read and Write use plain streams, so a fault set in Files does not
 * touch the test's own checks.
 */
#include "SetupFixture.h"

#include <fstream>
#include <iterator>

#include "setup/SetupSettings.h"

namespace setuptest {

std::string Bytes(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    // The i / 256 term keeps the pattern from repeating every 256 bytes: with seed 1, byte 0 is 7
    // and byte 256 is 8.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + seed * 7 + i / 256) & 0xFF);
    return bytes;
}

std::string Masked(std::string bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ setup::kShortcutMask);
    return bytes;
}

SetupTest::SetupTest() {
    char pattern[] = "/tmp/setup-test-XXXXXX";
    Root = ::mkdtemp(pattern);
    Dist = Root / "dist";
    fs::create_directories(Dist);
    for (char letter : {'A', 'C', 'D', 'E', 'F', 'G'}) {
        fs::create_directories(Root / std::string(1, letter));
        Drives.Map(letter, (Root / std::string(1, letter)).string());
    }
    Files.Current = Dist.string();
    platform::SetDrives(&Drives);
    platform::SetFiles(&Files);
}

SetupTest::~SetupTest() {
    // The window goes first, while the files and drives it works with are still set.
    Form.reset();
    platform::SetFiles(nullptr);
    platform::SetDrives(nullptr);
    fs::remove_all(Root);
}

fs::path SetupTest::Drive(char letter) const { return Root / std::string(1, letter); }

fs::path SetupTest::OnDisk(const std::string& drivePath) const { return *Drives.Resolve(drivePath); }

// Tests index this list and compute from its total of 6302 bytes, so another order or size changes
// their expected values.
std::vector<DistFile> SetupTest::StandardFiles() {
    return {
        {"Quorvane.lnk", "C:\\P\\Quorvane.lnk", Bytes(800, 1)},
        {"Readme.txt", "C:\\P\\Readme.txt", Bytes(300, 2)},
        {"Notes.txt", "C:\\P\\A\\Notes.txt", Bytes(202, 3)},
        {"Quorvane", "C:\\P\\Quorvane", Bytes(5000, 4)},
    };
}

void SetupTest::WriteDistribution(const std::vector<DistFile>& files, const std::vector<std::string>& folders) {
    Write(Dist / "License.txt", "Quorvane v3.0\r\nUse it well.\r\n");
    Write(Dist / "Logo.bmp", "BM logo");
    std::vector<std::string> sources, targets;
    for (const DistFile& file : files) {
        sources.push_back(file.Source);
        targets.push_back(file.Target);
    }
    WriteList("Source.inf", sources);
    WriteList("Target.inf", targets);
    WriteList("Folders.inf", folders);
    // The first file lies beside Setup only as the masked Icon.lnk; its own source name is listed
    // but not written, so the loop below starts at 1.
    if (!files.empty()) Write(Dist / "Icon.lnk", Masked(files.front().Bytes));
    for (std::size_t k = 1; k < files.size(); ++k) Write(Dist / files[k].Source, files[k].Bytes);
}

void SetupTest::WriteList(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    Write(Dist / name, text);
}

void SetupTest::Start() {
    // On a second start the new window is built before the old one is destroyed.
    Form = std::make_unique<setup::TSetForm>();
    Backend.Run(*Form);
}

void SetupTest::StartAndInstall() {
    Start();
    Form->Install->Click();
}

std::vector<std::string> SetupTest::MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : Backend.Messages) texts.push_back(message.Text);
    return texts;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace setuptest
