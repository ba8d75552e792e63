// The tar archive: what the writer writes reads back entry by entry, long
// names are split where a header holds them, and an archive that is cut
// short or whose header does not agree with itself is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/Crc32.h"
#include "platform/FileReplacement.h"
#include "platform/Tar.h"

namespace {

namespace fs = std::filesystem;
using platform::TarEntry;

// Gives each test a folder of its own under the temporary directory, holding one archive path that
// all helpers share. Write sends entries through the writer, and ReadAll takes them back through
// the reader. Bytes and SetBytes go round both, so a test can look at the raw file or put a
// damaged one in its place before calling ReadAll. The folder and whatever is in it go when the
// test ends.
class Tar : public ::testing::Test {
protected:
    // The random number keeps test processes that run side by side out of each other's folders.
    Tar() : folder_(fs::temp_directory_path() / ("quorvane-tar-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    ~Tar() override {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Archive() const { return (folder_ / "a.tar").string(); }
    std::string Bytes() const {
        // Binary, because text mode on some platforms changes line breaks and with them the size
        // and offsets the tests check.
        std::ifstream in(Archive(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void SetBytes(const std::string& bytes) const {
        // The stream is a temporary, so the file is closed at the end of this statement and can be
        // read at once.
        std::ofstream(Archive(), std::ios::binary | std::ios::trunc) << bytes;
    }

    struct Written {
        std::string Name;
        std::string Data;  // a folder's name ends in "/" and it has none
    };
    void Write(const std::vector<Written>& entries) const {
        platform::FileReplacement out(Archive());
        platform::TarWriter tar(out);
        for (const Written& e : entries) {
            if (e.Name.back() == '/') {
                tar.AddFolder(e.Name, 0);
                continue;
            }
            // The size goes in before the data because a tar header stands in front of the data
            // and states its length.
            tar.BeginFile(e.Name, static_cast<std::int64_t>(e.Data.size()), 1700000000);
            tar.WriteData(e.Data.data(), e.Data.size());
            tar.EndFile();
        }
        // Finish comes before Commit, so that the end blocks are in the file that Commit puts in
        // place.
        tar.Finish();
        out.Commit();
    }
    // Every entry with its data, read in small pieces.
    std::vector<std::pair<TarEntry, std::string>> ReadAll() const {
        platform::File in(Archive(), platform::OpenMode::Read);
        platform::TarReader reader(in);
        std::vector<std::pair<TarEntry, std::string>> read;
        while (auto entry = reader.Next()) {
            std::string data;
            // A piece of 100 does not divide a block of 512, so reads also meet a block's end in
            // mid-piece: 512 bytes take five full pieces and one of 12.
            char piece[100];
            while (std::size_t n = reader.Read(piece, sizeof piece)) data.append(piece, n);
            read.emplace_back(*entry, data);
        }
        return read;
    }

    fs::path folder_;
};

TEST(Crc32, IsTheCheckValueOfZipAndGzip) {
    platform::Crc32 crc;
    EXPECT_EQ(crc.Value(), 0u);
    crc.Add("1234", 4);
    crc.Add("56789", 5);  // in pieces as in one
    EXPECT_EQ(crc.Value(), 0xCBF43926u);
}

TEST_F(Tar, WhatIsWrittenReadsBack) {
    // 128 characters, more than the 100 of the name field. Only the slash after the f's can split
    // it: 66 characters before it and 61 after. With the 99 n's added, the last slash splits it
    // into 127 and 99.
    const std::string longFolder = "Xport/" + std::string(60, 'f') + "/" + std::string(60, 'g') + "/";
    // The sizes sit at the block edges: 0 has no data block, 512 fills one without padding, 513
    // needs a second block for one byte.
    const std::vector<Written> entries = {
        {"Options.dat", std::string(164, '\x01')},
        {"Xport/", ""},
        {"Xport/empty.txt", ""},
        {"Xport/block.bin", std::string(512, 'b')},
        {"Xport/odd.bin", std::string(513, 'o')},
        {longFolder, ""},
        {longFolder + std::string(99, 'n'), "named across prefix and name"},
    };
    Write(entries);
    const auto read = ReadAll();
    // Stops here when the counts differ, as the loop indexes both lists.
    ASSERT_EQ(read.size(), entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        SCOPED_TRACE(entries[k].Name);
        EXPECT_EQ(read[k].first.Name, entries[k].Name);
        EXPECT_EQ(read[k].first.Type, entries[k].Name.back() == '/' ? platform::tar::kFolder : platform::tar::kFile);
        EXPECT_EQ(read[k].first.Size, static_cast<std::int64_t>(entries[k].Data.size()));
        EXPECT_EQ(read[k].second, entries[k].Data);
    }
    // Whole blocks: headers, data padded, two empty blocks.
    EXPECT_EQ(Bytes().size() % 512, 0u);
    // The magic is at offset 257. The literal is in two parts because "\000" would be read as one
    // octal escape, and the length is given because the text holds a null.
    EXPECT_EQ(Bytes().substr(257, 8), std::string("ustar\0"
                                                  "00",
                                                  8));
}

TEST_F(Tar, ANameThatNoHeaderHoldsIsRefused) {
    EXPECT_TRUE(platform::TarWriter::Fits(std::string(100, 'a')));
    // Both fields are full, 155 and 100; the slash between them is not stored, so 256 characters
    // fit.
    EXPECT_TRUE(platform::TarWriter::Fits(std::string(155, 'p') + "/" + std::string(100, 'n')));
    EXPECT_FALSE(platform::TarWriter::Fits(std::string(101, 'a')));                               // nowhere to split
    EXPECT_FALSE(platform::TarWriter::Fits(std::string(156, 'p') + "/" + std::string(10, 'n')));  // prefix too long
    EXPECT_FALSE(platform::TarWriter::Fits(std::string(20, 'p') + "/" + std::string(101, 'n')));  // name too long
    EXPECT_FALSE(platform::TarWriter::Fits(""));
    // Fits only answers the question; the writer has to refuse such a name by itself as well.
    EXPECT_THROW(Write({{std::string(101, 'a'), "x"}}), platform::Error);
}

TEST_F(Tar, ADamagedArchiveIsFoundAsItIsRead) {
    Write({{"a.txt", std::string(600, 'a')}, {"b.txt", "bbb"}});
    const std::string good = Bytes();
    // One block for the header of a.txt and two for its 600 bytes, padded to 1024, put this header
    // at 1536.
    const std::size_t second = 512 + 1024;  // the header of b.txt
    struct Damage {
        const char* What;
        std::string Bytes;
    };
    // Works on a copy, so each case has one fault only and the good archive stays whole.
    auto changed = [&](std::size_t at, char c) {
        std::string bytes = good;
        bytes[at] = c;
        return bytes;
    };
    // A tar header carries a checksum over its own bytes, so one changed character in the name,
    // magic or size makes it disagree with itself. The cuts fall at 1636, inside the second
    // header, and at 812, inside the first file's data.
    const Damage cases[] = {
        {"a byte of a header", changed(second + 3, 'X')},
        {"the magic", changed(second + 257, 'x')},
        {"a digit of a size", changed(second + 124, '9')},
        {"cut in a header", good.substr(0, second + 100)},
        {"cut in the data", good.substr(0, 512 + 300)},
        {"cut before the end blocks", good.substr(0, good.size() - 1024)},
        {"one end block only", good.substr(0, good.size() - 512)},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.What);
        SetBytes(d.Bytes);
        EXPECT_THROW(ReadAll(), platform::TarDamaged);
    }
    // The z's would make a bad header if the reader went on past the two end blocks.
    SetBytes(good + std::string(2048, 'z'));  // what follows the end is not read
    EXPECT_EQ(ReadAll().size(), 2u);
}

}  // namespace
