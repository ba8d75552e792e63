// Reading rich text as word processors and our own writer produce it.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/RtfReader.h"
#include "forms/RtfWriter.h"
#include "harness/Session.h"
#include "platform/Errors.h"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

struct ReaderCase {
    const char* Name;
    std::string Rtf;
    Lines Expected;
};

TEST(RtfReader, ReadsThePlainTextOfADocument) {
    const ReaderCase cases[] = {
        {"paragraphs and line breaks", "{\\rtf1 One\\par Two\\line Three\\par\r\n}", {"One", "Two", "Three"}},
        {"empty paragraphs stay", "{\\rtf1 A\\par\\par B}", {"A", "", "B"}},
        {"source line breaks are not text", "{\\rtf1 Spl\r\nit\\par}", {"Split"}},
        {"a control word's space is its delimiter, the next is text", "{\\rtf1\\b  Bold\\b0 \\par}", {" Bold"}},
        {"escaped characters", "{\\rtf1 a\\\\b \\{c\\}\\par}", {"a\\b {c}"}},
        {"tabs", "{\\rtf1 Name\\tab Price\\par}", {"Name\tPrice"}},
        {"Windows-1252 bytes", "{\\rtf1 Caf\\'e9 \\'80 \\'93q\\'94\\par}", {"Caf\u00e9 \u20ac \u201cq\u201d"}},
        {"unicode with its fallback", "{\\rtf1 \\u8364?\\u-4064 ?x\\par}", {"\u20ac\uf020x"}},
        {"a longer fallback", "{\\rtf1\\uc2 \\u233\\'65\\'65 done\\par}", {"\u00e9 done"}},
        {"no fallback", "{\\rtf1\\uc0 \\u233 x\\par}", {"\u00e9x"}},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?\\par}", {"\U0001f600"}},
        {"skipped destinations",
         "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\*\\generator Word;}"
         "{\\*\\unknown {nested} text}Body\\par}",
         {"Body"}},
        {"nested groups keep their text", "{\\rtf1 a{\\b b{\\i c}}d\\par}", {"abcd"}},
        {"a field shows its result", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}\\par}", {"Link"}},
        {"binary data is skipped", "{\\rtf1{\\pict\\bin3 }}}\\par}x\\par}", {"x"}},
        {"special characters", "{\\rtf1 \\bullet  a\\emdash b\\lquote c\\rquote\\par}",
         {"\u2022 a\u2014b\u2018c\u2019"}},
        {"text after the document ends is ignored", "{\\rtf1 Last\\par} trailing", {"Last"}},
        {"a last paragraph without its mark", "{\\rtf1 One\\par Two}", {"One", "Two"}},
        {"plain text is read as lines", "Not rich\r\nText \xe9\r\n", {"Not rich", "Text \u00e9"}},
    };
    for (const ReaderCase& c : cases) EXPECT_EQ(forms::RtfLines(c.Rtf), c.Expected) << c.Name;
}

TEST(RtfReader, ReadsOurWritersOutputBackLineForLine) {
    const Lines lines = {"Customer:    John Smith",
                         "",
                         "  leading spaces and a {brace} and a \\ backslash",
                         "Tab\there, 1 digit after a word, caf\u00e9 \u20ac",
                         "79 hyphens " + std::string(68, '-')};
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        EXPECT_EQ(forms::RtfLines(forms::RtfDocument(lines, {"Courier New", bold, 13})), lines);
    }
    EXPECT_TRUE(forms::RtfLines(forms::RtfDocument({}, {})).empty());
}

TEST(RtfReader, AFileThatCannotBeOpenedFailsWithTheSystemsText) {
    const fs::path missing = fs::temp_directory_path() / "quorvane-no-such-folder" / "Quorhelp.rtf";
    try {
        forms::ReadRtfFile(missing.string());
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing.string());
    }
}

TEST(RtfReader, RichEditLoadsAFileReplacingItsLinesAndSelection) {
    harness::Session s;
    const fs::path file = s.PathOf("Doc.rtf");
    harness::WriteFile(file, "{\\rtf1 New\\par Text\\par}");
    forms::RichEdit edit(nullptr, "Edit");
    edit.SetLines({"Old"});
    edit.SetSelection(1, 2);
    edit.LoadFromFile(file.string());
    EXPECT_EQ(edit.Lines(), (Lines{"New", "Text"}));
    EXPECT_EQ(edit.SelLength(), 0);

    fs::remove(file);
    EXPECT_THROW(edit.LoadFromFile(file.string()), platform::Error);
    EXPECT_EQ(edit.Lines(), (Lines{"New", "Text"}));  // read whole first, so nothing is lost
}

}  // namespace
