// Windows-1252 at the file boundary, and lengths counted in characters.
#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace {

TEST(Ansi, BytesConvertToUtf8AndBack) {
    const struct {
        std::string ansi;
        std::string utf8;
    } cases[] = {
        {"plain text", "plain text"},
        {"\xE9", "\xC3\xA9"},      // é
        {"\x95", "\xE2\x80\xA2"},  // •
        {"\x80", "\xE2\x82\xAC"},  // €
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"\x81", "\xC2\x81"},  // unassigned: kept as its C1 control
        {"caf\xE9 \x80"
         "5",
         "caf\xC3\xA9 \xE2\x82\xAC"
         "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ansi);
        EXPECT_EQ(platform::FromAnsi(c.ansi), c.utf8);
        EXPECT_EQ(platform::ToAnsi(c.utf8), c.ansi);
    }
}

TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(platform::ToAnsi(platform::FromAnsi(byte)), byte) << b;
    }
}

// The check for plain ASCII reads eight bytes at a time: a high byte
// anywhere in a name, inside a word or in the tail, is still converted.
TEST(Ansi, HighByteAtAnyPlaceIsConverted) {
    for (std::size_t length = 1; length <= 20; ++length) {
        EXPECT_EQ(platform::FromAnsi(std::string(length, 'a')), std::string(length, 'a'));
        for (std::size_t at = 0; at < length; ++at) {
            std::string ansi(length, 'a');
            ansi[at] = '\xE9';
            std::string utf8 = ansi;
            utf8.replace(at, 1, "\xC3\xA9");
            SCOPED_TRACE(ansi);
            EXPECT_FALSE(platform::IsAscii(ansi));
            EXPECT_EQ(platform::FromAnsi(ansi), utf8);
        }
    }
}

TEST(Ansi, CharacterWithoutAByteBecomesQuestionMark) {
    const struct {
        std::string utf8;
        std::string ansi;
    } cases[] = {
        {"\xCE\xA9", "?"},                   // Ω
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // 日本
        {"a\xF0\x9F\x98\x80z", "a?z"},       // an emoji
        {"\xC2\x80", "?"},                   // U+0080 has no byte: 0x80 is €
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(platform::ToAnsi(c.utf8), c.ansi);
    }
}

TEST(Ansi, CountsAndCutsCharactersNotBytes) {
    const std::string text = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x";  // é € emoji x
    const struct {
        std::string utf8;
        std::size_t count;
    } counts[] = {
        {"", 0}, {"abc", 3}, {text, 4}, {"\xE9", 1}, {"a\xC3", 2},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(platform::CharCount(c.utf8), c.count);
    }
    const struct {
        std::size_t count;
        std::string left;
    } cuts[] = {
        {0, ""},   {1, "\xC3\xA9"}, {2, "\xC3\xA9\xE2\x82\xAC"}, {3, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {4, text}, {40, text},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(platform::LeftChars(text, c.count), c.left);
    }
    // Plain characters before the first that takes more bytes.
    const std::string mixed = "ab\xC3\xA9" "c";
    EXPECT_EQ(platform::LeftChars(mixed, 2), "ab");
    EXPECT_EQ(platform::LeftChars(mixed, 3), "ab\xC3\xA9");
    EXPECT_EQ(platform::LeftChars("abc", 5), "abc");
}

}  // namespace
