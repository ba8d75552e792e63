// The error texts the user sees for failed file operations, and how the
// operating system's error numbers map onto them.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>

#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

namespace {

using platform::InOutError;

// Codes without words of their own, here 1117 and 32, fall back to "I/O error" and the number.
TEST(InOutError, CarriesTheSystemsText) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "File not found"}, {5, "File access denied"}, {100, "Read beyond end of file"},
        {101, "Disk full"},    {1117, "I/O error 1117"},  {32, "I/O error 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InOutError error(c.code);
        // The number stays readable even where the text does not show it, so callers can tell
        // codes apart without comparing texts.
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_STREQ(error.what(), c.text);
    }
}

// Two steps are checked together: IoCodeOfErrno turns the errno into a code, and InOutError turns
// that code into words. Several errnos may share one text, as ENOSPC, EDQUOT and EFBIG do. EIO
// becomes 1117, which has no words, so its number is shown.
TEST(InOutError, ErrnoMapsToTheSystemsText) {
    const struct {
        int err;
        const char* text;
    } cases[] = {
        {ENOENT, "File not found"},
        {EACCES, "File access denied"},
        {ENOSPC, "Disk full"},
        {EIO, "I/O error 1117"},
        // What a user can meet while saving or installing, in words.
        {ETXTBSY, "File access denied"},
        {EROFS, "File access denied"},
        {EDQUOT, "Disk full"},
        {EFBIG, "Disk full"},
        {ENAMETOOLONG, "Invalid filename"},
        {ELOOP, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {EXDEV, "File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_STREQ(InOutError(platform::IoCodeOfErrno(c.err)).what(), c.text);
    }
}

// The real file system reports what a user would see.
class RealFileErrors : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps runs at the same time out of each other's folders.
        folder_ =
            std::filesystem::temp_directory_path() / ("quorvane-platform-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code passed in, remove_all reports a failed removal there instead of
        // throwing, so cleaning up cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(RealFileErrors, OpeningFailsWithTheSystemsText) {
    std::filesystem::create_directories(folder_ / "Folder");
    { platform::File plain(PathOf("Plain"), platform::OpenMode::Create); }
    // "Plain/Below.dat" goes through a regular file, for which the system reports ENOTDIR, not
    // ENOENT, yet the user reads the same text. A folder opened for reading only is no error to
    // Linux's own open, so that refusal has to come from the platform code.
    const struct {
        std::string path;
        platform::OpenMode mode;
        const char* text;
    } cases[] = {
        {PathOf("Missing.dat"), platform::OpenMode::Read, "File not found"},
        {PathOf("NoFolder/Missing.dat"), platform::OpenMode::ReadWrite, "File not found"},
        {PathOf("Plain/Below.dat"), platform::OpenMode::Read, "File not found"},
        {PathOf("Folder"), platform::OpenMode::Read, "File access denied"},
        {PathOf("Folder"), platform::OpenMode::ReadWrite, "File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            platform::File file(c.path, c.mode);
            ADD_FAILURE() << "opened";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // A failed open for reading must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(PathOf("Missing.dat")));
}

// A read or write at an offset leaves the file as Seek and a plain read or
// write would: the next plain one goes on after it, whatever the system's
// own position; one past the end is "Read beyond end of file".
TEST_F(RealFileErrors, AReadOrWriteAtAnOffsetGoesOnAsASeekWould) {
    platform::File file(PathOf("Placed"), platform::OpenMode::Create);
    file.Write("0123456789");
    file.WriteAt(2, "ab", 2);
    file.Write("c");
    // WriteAt puts "ab" at 2 and 3 and leaves the position at 4; the plain write then puts "c" at
    // 4, giving "01abc56789" and position 5.
    EXPECT_EQ(file.Position(), 5);
    char bytes[3] = {};
    // Reads offsets 7 and 8, so the plain read below takes offset 9, the last byte.
    file.ReadExactAt(7, bytes, 2);
    EXPECT_EQ(std::string(bytes, 2), "78");
    file.ReadExact(bytes, 1);
    EXPECT_EQ(bytes[0], '9');
    // Offset 10 is exactly the end of the ten bytes, so this write lengthens the file to 12.
    file.WriteAt(10, "XY", 2);
    EXPECT_EQ(file.Size(), 12);
    file.Seek(0);
    char all[12];
    file.ReadExact(all, sizeof all);
    EXPECT_EQ(std::string(all, sizeof all), "01abc56789XY");
    try {
        // Only one byte lies at offset 11 of 12. A read that can be met in part is an error, not a
        // short result.
        file.ReadExactAt(11, bytes, 2);
        ADD_FAILURE() << "read";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
}

TEST_F(RealFileErrors, ReadingPastTheEndIsReported) {
    {
        platform::File file(PathOf("Short"), platform::OpenMode::Create);
        file.Write("abc");
        // Closed before the file is opened again by a second File, which then finds the three
        // bytes.
        file.Close();
    }
    platform::File file(PathOf("Short"), platform::OpenMode::Read);
    char bytes[4];
    try {
        // Asks for four bytes where three exist: ReadExact fills the whole request or throws code
        // 100.
        file.ReadExact(bytes, sizeof bytes);
        ADD_FAILURE() << "read";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Code(), 100);
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    // The failed read leaves the file at its end, not back where the read began.
    EXPECT_TRUE(file.Eof());
}

}  // namespace
