// The rich-text file of the editor's lines, read back by a small RTF reader
// of the test's own: what a word processor would take from it.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/RtfWriter.h"
#include "harness/Session.h"
#include "platform/Errors.h"

namespace {

namespace fs = std::filesystem;

// What Read collects from one document. Depth is 0 when the groups balance, and
// TextAfterLastParagraph is true when some text was not closed by a \par.
struct ReadBack {
    std::vector<std::string> Paragraphs;  // Windows-1252 bytes
    std::string FontTable;                // the text of the font table group
    std::vector<std::string> ControlWords;
    int Depth = 0;  // open groups left at the end
    bool TextAfterLastParagraph = false;
};

// Groups, control words with their one delimiting space, \'xx, escaped
// symbols and \par; the font table's text is kept apart from the body.
ReadBack Read(const std::string& rtf) {
    ReadBack r;
    std::string paragraph;
    // Depth of the group that holds \fonttbl, or 0 outside it; 0 is free for that because a group
    // has a depth of at least 1. In {\rtf1{\fonttbl{\f0 Name;}}} the value is 2, so the brace
    // closing the inner group at depth 3 does not end the table, and the next one does.
    int fontTableDepth = 0;
    auto text = [&](char c) {
        if (fontTableDepth)
            r.FontTable += c;
        else
            paragraph += c;
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        if (c == '{') {
            ++r.Depth;
        } else if (c == '}') {
            // Compared before the depth is lowered, while it still names the group that is
            // closing.
            if (fontTableDepth == r.Depth) fontTableDepth = 0;
            --r.Depth;
            EXPECT_GE(r.Depth, 0) << "a group closes that was never opened";
        } else if (c == '\r' || c == '\n') {
        } else if (c != '\\') {
            text(c);
        } else if (rtf[i + 1] == '\'') {
            // The two hex digits become one byte. Adding 3 here and 1 in the loop header passes
            // over all four characters, as in \'e9.
            text(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
            i += 3;
        } else if (!std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            // An escaped brace or backslash stands for itself, so the character after the
            // backslash is text.
            text(rtf[++i]);
        } else {
            // The scan may reach the end of the string: indexing at size() gives a null character,
            // which is neither letter nor digit and stops both loops.
            std::size_t end = i + 1;
            while (std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
            std::string word = rtf.substr(i + 1, end - i - 1);
            while (std::isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-') ++end;
            // Kept together with its number, as "fs20", while the comparisons below use the
            // letters alone.
            r.ControlWords.push_back(rtf.substr(i + 1, end - i - 1));
            // Only one space belongs to the control word. A second one is text, which is how a
            // line's own leading spaces come through.
            if (rtf[end] == ' ') ++end;
            // The loop header adds the one that is taken off here.
            i = end - 1;
            if (word == "fonttbl") fontTableDepth = r.Depth;
            if (word == "par") r.Paragraphs.push_back(std::exchange(paragraph, ""));
            if (word == "tab") text('\t');
        }
    }
    r.TextAfterLastParagraph = !paragraph.empty();
    return r;
}

// Compares whole entries, number included, so "b" is not found in a longer word and "fs" does not
// match "fs20".
bool Has(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The same name, weight and height as the invoice control has when the editor window is created.
const forms::Font kEditorFont{"Courier New", true, 13};

TEST(RtfWriter, LinesComeBackOneParagraphEach) {
    // Each line is a way to lose or change text: spaces at the ends, an empty line, characters RTF
    // gives a meaning, letters beyond ASCII, a tab, and digits at the start, which would be read
    // as a control word's number if nothing separated them from it.
    const std::vector<std::string> lines = {
        std::string(79, '-'),
        "  leading and trailing spaces  ",
        "",
        "C:\\Path {braces} and \\par typed",
        "Zoë • café",
        "col1\tcol2",
        "12345678901234567890digits follow a control word",
    };
    std::string rtf = forms::RtfDocument(lines, kEditorFont);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    for (unsigned char byte : rtf) EXPECT_LT(byte, 0x80) << "RTF is seven-bit text";

    ReadBack r = Read(rtf);
    EXPECT_EQ(r.Depth, 0);
    EXPECT_FALSE(r.TextAfterLastParagraph);
    ASSERT_EQ(r.Paragraphs.size(), lines.size());
    // The input is UTF-8 and the reader returns Windows-1252 bytes, so only the fifth line
    // differs: ë is EB, the bullet 95 and é E9.
    const std::vector<std::string> ansi = {
        lines[0], lines[1], lines[2], lines[3], "Zo\xEB \x95 caf\xE9", lines[5], lines[6],
    };
    EXPECT_EQ(r.Paragraphs, ansi);
    EXPECT_NE(r.FontTable.find("Courier New;"), std::string::npos);
    EXPECT_TRUE(Has(r.ControlWords, "ansi"));
    EXPECT_TRUE(Has(r.ControlWords, "ansicpg1252"));
    EXPECT_TRUE(Has(r.ControlWords, "b"));
    EXPECT_TRUE(Has(r.ControlWords, "fs20"));  // 13 pixels are 10 points
    // These look at the raw file, because the reader would take upper-case hex digits just as
    // well.
    EXPECT_NE(rtf.find("\\'e9"), std::string::npos);
    EXPECT_NE(rtf.find("\\'95"), std::string::npos);
    EXPECT_NE(rtf.find("C:\\\\Path \\{braces\\} and \\\\par typed"), std::string::npos);
}

// The size is given in half points: 16 pixels are 16 * 72 / 96 = 12 points, hence fs24. A document
// without lines must still close its groups and must not contain a paragraph.
TEST(RtfWriter, FontDecidesWeightAndSize) {
    ReadBack plain = Read(forms::RtfDocument({"x"}, {"Arial", false, 16}));
    EXPECT_FALSE(Has(plain.ControlWords, "b"));
    EXPECT_TRUE(Has(plain.ControlWords, "fs24"));
    EXPECT_NE(plain.FontTable.find("Arial;"), std::string::npos);

    ReadBack empty = Read(forms::RtfDocument({}, kEditorFont));
    EXPECT_EQ(empty.Depth, 0);
    EXPECT_TRUE(empty.Paragraphs.empty());
}

TEST(RtfWriter, SaveToFileReplacesAndReportsWhatCannotBeCreated) {
    harness::Session s;
    forms::RichEdit edit(nullptr, "Edit");
    edit.SetFont(kEditorFont);
    edit.SetLines({"one", "two"});
    fs::path file = s.Folder() / "doc.rtf";
    // Far longer than two short lines need, so a file that was overwritten without being emptied
    // would keep a tail of x and fail the comparison.
    harness::WriteFile(file, std::string(5000, 'x'));
    edit.SaveToFile(file.string());
    EXPECT_EQ(harness::ReadFile(file), forms::RtfDocument(edit.Lines(), kEditorFont));

    std::string missing = (s.Folder() / "no such folder" / "doc.rtf").string();
    try {
        edit.SaveToFile(missing);
        // Reached only when no exception came; without it a silent failure would pass.
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + missing);
    }
}

}  // namespace
