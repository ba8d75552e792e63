// CSV records as RFC 4180 reads them, whatever the blocks the bytes come in:
// quotes, doubled quotes, line breaks in fields, the three line ends, the
// byte order mark, the faults of a quote, and whether the bytes are UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/CsvReader.h"

namespace {

using ledger::CsvFault;
using ledger::CsvReader;
using ledger::CsvRow;

struct Read {
    std::vector<std::vector<std::string>> Fields;
    std::vector<std::int64_t> Lines;
    std::vector<CsvFault> Faults;
    bool Utf8 = true;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
    for (std::size_t r = 0; r < read.Fields.size(); ++r) {
        *out << "\n  line " << read.Lines[r] << " fault " << static_cast<int>(read.Faults[r]) << ":";
        for (const std::string& field : read.Fields[r]) *out << " [" << field << "]";
    }
    *out << (read.Utf8 ? "\n  UTF-8" : "\n  not UTF-8");
}

// The records of the bytes, given in blocks of `block` bytes (0: all at once).
Read ReadAll(const std::string& bytes, std::size_t block = 0) {
    Read read;
    CsvReader reader([&](const CsvRow& record) {
        std::vector<std::string> fields;
        for (const auto& field : record.Fields) fields.push_back(field.Bytes);
        read.Fields.push_back(fields);
        read.Lines.push_back(record.Line);
        read.Faults.push_back(record.Fault);
        return true;
    });
    const std::size_t step = block == 0 ? bytes.size() + 1 : block;
    for (std::size_t at = 0; at < bytes.size(); at += step) reader.Take(std::string_view(bytes).substr(at, step));
    reader.Finish();
    read.Utf8 = reader.Utf8();
    return read;
}

TEST(CsvReader, ReadsRecordsInEveryBlockSize) {
    const CsvFault none = CsvFault::None;
    const struct {
        const char* Name;
        std::string Bytes;
        Read Expected;
    } cases[] = {
        {"plain LF lines", "a,b\n1,2\n", {{{"a", "b"}, {"1", "2"}}, {1, 2}, {none, none}}},
        {"CR LF, no end on the last line", "a,b\r\n1,2", {{{"a", "b"}, {"1", "2"}}, {1, 2}, {none, none}}},
        {"a lone CR ends a line", "a\r1\r", {{{"a"}, {"1"}}, {1, 2}, {none, none}}},
        {"empty fields", ",a,\n", {{{"", "a", ""}}, {1}, {none}}},
        {"a blank line is an empty record", "a\n\nb\n", {{{"a"}, {""}, {"b"}}, {1, 2, 3}, {none, none, none}}},
        {"quotes, commas and doubled quotes",
         "\"a,b\",\"say \"\"hi\"\"\",\"\"\n",
         {{{"a,b", "say \"hi\"", ""}}, {1}, {none}}},
        {"line breaks in a quoted field; the record keeps its first line",
         "x\n\"one\r\ntwo\nthree\",y\nz\n",
         {{{"x"}, {"one\r\ntwo\nthree", "y"}, {"z"}}, {1, 2, 5}, {none, none, none}}},
        {"a quote inside a plain field is a character", "12\" pipe,b\n", {{{"12\" pipe", "b"}}, {1}, {none}}},
        {"the byte order mark is skipped",
         "\xEF\xBB\xBF"
         "a,b\n",
         {{{"a", "b"}}, {1}, {none}}},
        {"bytes like the mark's first are data",
         "\xEF\xBB"
         "a\n",
         {{{"\xEF\xBB"
            "a"}},
          {1},
          {none},
          false}},
        {"a mark in the middle is data",
         "a\n\xEF\xBB\xBF"
         "b\n",
         {{{"a"},
           {"\xEF\xBB\xBF"
            "b"}},
          {1, 2},
          {none, none}}},
        {"an unclosed quote runs to the end",
         "a\n\"b,c\nd\n",
         {{{"a"}, {"b,c\nd\n"}}, {1, 2}, {none, CsvFault::UnclosedQuote}}},
        {"text after a closing quote",
         "\"a\"b,c\nd\n",
         {{{"ab", "c"}, {"d"}}, {1, 2}, {CsvFault::TextAfterQuote, none}}},
        {"nothing at all", "", {}},
        {"only the mark", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases) {
        for (std::size_t block : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
            SCOPED_TRACE(testing::Message() << c.Name << ", blocks of " << block);
            EXPECT_EQ(ReadAll(c.Bytes, block), c.Expected);
        }
    }
}

// Well-formed UTF-8 only: overlong forms, surrogates, code points past
// U+10FFFF, stray continuation bytes and cut sequences are not.
TEST(CsvReader, TellsWhetherTheBytesAreUtf8) {
    const struct {
        std::string Bytes;
        bool Utf8;
    } cases[] = {
        {"Caf\xC3\xA9,\xE2\x82\xAC 5,\xF0\x9F\x98\x80\n", true},
        {"Caf\xE9\n", false},           // Windows-1252
        {"\xC0\xAF\n", false},          // overlong
        {"\xE0\x80\xAF\n", false},      // overlong, three bytes
        {"\xED\xA0\x80\n", false},      // a surrogate
        {"\xF4\x90\x80\x80\n", false},  // past U+10FFFF
        {"\x80\n", false},              // a continuation byte alone
        {"\xC3,\xA9\n", false},         // a sequence cut by a comma
        {"a\n\xE2\x82", false},         // cut by the end of the file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes);
        for (std::size_t block : {std::size_t{0}, std::size_t{1}}) EXPECT_EQ(ReadAll(c.Bytes, block).Utf8, c.Utf8);
    }
}

// A record is delivered only once its bytes are all seen, so a record handed
// on while the bytes are still UTF-8 holds no byte that is not.
TEST(CsvReader, ARecordIsHandedOnWithTheVerdictOfItsOwnBytes) {
    std::vector<bool> seen;
    CsvReader* reading = nullptr;
    CsvReader reader([&](const CsvRow&) {
        seen.push_back(reading->Utf8());
        return true;
    });
    reading = &reader;
    reader.Take("ok\nCaf\xE9\nmore\n");
    reader.Finish();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST(CsvReader, StopsWhenARecordSaysSo) {
    int records = 0;
    CsvReader reader([&](const CsvRow&) { return ++records < 2; });
    EXPECT_TRUE(reader.Take("a\n"));
    EXPECT_FALSE(reader.Take("b\nc\nd\n"));
    EXPECT_FALSE(reader.Take("e\n"));
    reader.Finish();
    EXPECT_EQ(records, 2);
}

// A field far too long for any stored one, and a line of very many fields,
// are kept only in part, with their true sizes told.
TEST(CsvReader, KeepsABoundedPartOfAHugeRecord) {
    std::vector<CsvRow> records;
    CsvReader reader([&](const CsvRow& record) {
        records.push_back(record);
        return true;
    });
    reader.Take("\"" + std::string(5000, 'x') + "\"," + std::string(1000, ',') + "\nshort\n");
    reader.Finish();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].FieldCount, 1002);
    EXPECT_EQ(records[0].Fields.size(), CsvReader::kMaxKeptFields);
    EXPECT_TRUE(records[0].Fields[0].Cut);
    EXPECT_EQ(records[0].Fields[0].Bytes.size(), CsvReader::kMaxFieldBytes);
    EXPECT_FALSE(records[0].Fields[1].Cut);
    EXPECT_EQ(records[1].Fields[0].Bytes, "short");
    EXPECT_FALSE(records[1].Fields[0].Cut);
}

}  // namespace
