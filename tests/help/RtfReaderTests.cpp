// Reading rich text as word processors and our own writer produce it.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/RtfReader.h"
#include "forms/RtfWriter.h"
#include "harness/Session.h"
#include "help/Help.h"
#include "platform/Errors.h"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// One document and the lines it must give; Name appears in the failure output to tell the rows
// apart.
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
    // Lines that a careless round trip would change: braces and backslashes need escaping, leading
    // spaces could be taken for a delimiter, and the accented letter and the euro sign lie outside
    // ASCII. The last line is 79 characters long, 11 of text and 68 hyphens.
    const Lines lines = {"Customer:    John Smith",
                         "",
                         "  leading spaces and a {brace} and a \\ backslash",
                         "Tab\there, 1 digit after a word, caf\u00e9 \u20ac",
                         "79 hyphens " + std::string(68, '-')};
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        EXPECT_EQ(forms::RtfLines(forms::RtfDocument(lines, {"Courier New", bold, 13})), lines);
    }
    // No lines written must come back as no lines, not as one empty line.
    EXPECT_TRUE(forms::RtfLines(forms::RtfDocument({}, {})).empty());
}

TEST(RtfReader, AFileThatCannotBeOpenedFailsWithTheSystemsText) {
    // The folder itself does not exist, so opening must fail whatever the user's rights are.
    const fs::path missing = fs::temp_directory_path() / "quorvane-no-such-folder" / "Quorhelp.rtf";
    try {
        forms::ReadRtfFile(missing.string());
        // Reached only when the read returns normally; without it a missing exception would let
        // the test pass.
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
    // Gives the load a selection to clear, which the check of SelLength below relies on.
    edit.SetSelection(1, 2);
    // The exact size, 24 bytes, is used as the bound, so a file just as large as its bound must
    // still load. The second file has 17 bytes and gets a bound of 16.
    const auto size = static_cast<std::int64_t>(fs::file_size(file));
    edit.LoadFromFile(file.string(), size);
    EXPECT_EQ(edit.Lines(), (Lines{"New", "Text"}));
    EXPECT_EQ(edit.SelLength(), 0);

    // One byte over the bound is refused before anything is replaced.
    harness::WriteFile(file, "{\\rtf1 Newer\\par}");
    EXPECT_THROW(edit.LoadFromFile(file.string(), static_cast<std::int64_t>(fs::file_size(file)) - 1),
                 platform::FileTooLarge);
    EXPECT_EQ(edit.Lines(), (Lines{"New", "Text"}));

    fs::remove(file);
    EXPECT_THROW(edit.LoadFromFile(file.string(), size), platform::Error);
    EXPECT_EQ(edit.Lines(), (Lines{"New", "Text"}));  // read whole first, so nothing is lost
}

}  // namespace

namespace {

// The look of the characters comes along with the text: fonts by the font
// table, sizes, bold, italic, underline and colours by the colour table.
TEST(RtfReader, KeepsTheLookOfTheCharacters) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\r\n"
        "\\pard\\f0\\fs20{\\cf1\\b\\fs24 Heading:}\\par\r\n"
        "Plain {\\i slanted} {\\ul under\\ulnone  not} {\\f1\\cf2 code}\\par\r\n"
        "\\plain back\\par}";
    const forms::RtfText text = forms::RtfStyledLines(rtf);
    // These two checks are ASSERTs because the code below indexes Lines and Styles without looking
    // at their sizes.
    ASSERT_EQ(text.Lines, (Lines{"Heading:", "Plain slanted under not code", "back"}));
    ASSERT_EQ(text.Styles.size(), 3u);

    forms::TextStyle body{.Face = "Arial", .HalfPoints = 20};
    forms::TextStyle heading = body;
    heading.HalfPoints = 24;
    heading.Bold = true;
    // Colours are packed with red highest: entry 1 of the table, blue 128, gives 0x000080, and
    // entry 2, red 255, gives 0xFF0000. Entry 0 is the empty one before the first semicolon.
    heading.Color = 0x000080;
    ASSERT_EQ(text.Styles[0].size(), 1u);
    EXPECT_EQ(text.Styles[0][0].Length, 8u);
    EXPECT_EQ(text.Styles[0][0].Style, heading);

    // The runs of the second line, in order, cover it whole.
    forms::TextStyle italic = body, underlined = body, code = body;
    italic.Italic = true;
    underlined.Underline = true;
    code.Face = "Courier New";
    code.Color = 0xFF0000;
    // Written piece by piece as the control words divide the line; " not" and the space after it
    // have the same look and are joined further down, which turns seven pieces into six runs.
    const std::vector<std::pair<std::string, forms::TextStyle>> expected = {
        {"Plain ", body}, {"slanted", italic}, {" ", body}, {"under", underlined}, {" not", body},
        {" ", body},      {"code", code}};
    std::vector<std::pair<std::string, forms::TextStyle>> runs;
    // Runs store only a length, so their starts are found by adding up: 6, 7, 1, 5, 5 and 4 come
    // to 28, the length of the line in bytes.
    std::size_t at = 0;
    for (const forms::StyledRun& run : text.Styles[1]) {
        runs.emplace_back(text.Lines[1].substr(at, run.Length), run.Style);
        at += run.Length;
    }
    // Neighbouring runs of one look are one run.
    std::vector<std::pair<std::string, forms::TextStyle>> merged;
    for (const auto& run : expected)
        if (!merged.empty() && merged.back().second == run.second)
            merged.back().first += run.first;
        else
            merged.push_back(run);
    EXPECT_EQ(runs, merged);
    EXPECT_EQ(at, text.Lines[1].size());

    // \plain goes back to the default font at RTF's own 12 points.
    ASSERT_EQ(text.Styles[2].size(), 1u);
    EXPECT_EQ(text.Styles[2][0].Style, (forms::TextStyle{.Face = "Arial", .HalfPoints = 24}));
}

// The shipped help document has styled headings in its colour.
TEST(RtfReader, TheHelpDocumentsHeadingsAreBoldAndColoured) {
    // Three steps up from this source file lead to the root of the source tree; moving the file to
    // another depth means changing their number.
    const fs::path document = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src/help/Quorhelp.rtf";
    const forms::RtfText text = forms::ReadRtfStyledFile(document.string(), help::THelpForm::kMaxDocumentBytes);
    ASSERT_EQ(text.Styles.size(), text.Lines.size());
    int headings = 0;
    // A heading is a non-empty line that ends in a colon and has one run, so bold and colour cover
    // all of it. The test for empty must come first, since back() needs a character.
    for (std::size_t i = 0; i < text.Lines.size(); ++i)
        if (!text.Lines[i].empty() && text.Lines[i].back() == ':' && text.Styles[i].size() == 1 &&
            text.Styles[i][0].Style.Bold && text.Styles[i][0].Style.Color >= 0)
            ++headings;
    // A lower limit rather than an exact count, so headings can be added to the document without
    // touching this test.
    EXPECT_GE(headings, 60);
}

}  // namespace
