// Text files as lines, whatever line breaks they were written with.
#include <gtest/gtest.h>

#include "platform/TextLines.h"

namespace {

using Lines = std::vector<std::string>;

// CR LF counts as one break, but LF CR as two. A break ends a line and does not start one, so
// "a\r\n\r\n" gives "a" and one empty line, not two.
TEST(SplitLines, EveryLineBreakEndsALine) {
    const struct {
        const char* name;
        std::string text;
        Lines lines;
    } cases[] = {
        {"empty text", "", {}},
        {"no break", "one", {"one"}},
        {"CR LF", "one\r\ntwo\r\nthree", {"one", "two", "three"}},
        {"lone CR", "one\rtwo", {"one", "two"}},
        {"lone LF", "one\ntwo", {"one", "two"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"final break adds no line", "one\r\ntwo\r\n", {"one", "two"}},
        {"final lone LF", "one\n", {"one"}},
        {"only a break", "\r\n", {""}},
        {"empty lines in the middle", "a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"empty line before the final break", "a\r\n\r\n", {"a", ""}},
        {"nothing trimmed", "  a \t\r\n\tb  ", {"  a \t", "\tb  "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole lists are compared, so a surplus empty line at the end fails just as a missing one
        // does.
        EXPECT_EQ(platform::SplitLines(c.text), c.lines);
    }
}

}  // namespace
