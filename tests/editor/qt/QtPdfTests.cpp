// The invoice's PDF made by the Qt backend, read back with poppler's tools:
// the lines as the editor shows them, the fonts embedded, the pages as the
// print has them. Message boxes stay with the scripted backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "../EditorFixture.h"
#include "PdfText.h"
#include "qt/QtBackend.h"

namespace {

namespace fs = std::filesystem;

class QtPdf : public editorfixture::Editor {
protected:
    void SetUp() override {
        if (!pdftext::ToolsThere()) GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts are needed to read the PDF";
        Editor::SetUp();
        editorfixture::PutLines(s, editorfixture::kTwoLines);
        qt = std::make_unique<qtui::QtBackend>(argc, argv);
        forms::SetBackend(&s.Backend);
        s.Backend.PdfWriter = [this](const std::string& title, const forms::RichEdit& text) {
            return qt->PdfDocument(title, text);
        };
    }
    void TearDown() override { qt.reset(); }

    int argc = 1;
    char name[16] = "editor_qt_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<qtui::QtBackend> qt;
};

// The lines of the pages, trailing spaces cut, the page breaks left out.
std::vector<std::string> PageLines(const fs::path& pdf) {
    std::vector<std::string> lines = pdftext::LayoutLines(pdf);
    while (!lines.empty() && (lines.back().empty() || lines.back() == "\f")) lines.pop_back();
    return lines;
}

std::vector<std::string> WithoutTrailingSpaces(std::vector<std::string> lines) {
    for (std::string& line : lines)
        while (!line.empty() && line.back() == ' ') line.pop_back();
    return lines;
}

// Each font pdffonts lists, and whether it is embedded.
std::vector<std::pair<std::string, bool>> Fonts(const fs::path& pdf) {
    std::istringstream in(pdftext::Output("pdffonts '" + pdf.string() + "'").value_or(""));
    std::vector<std::pair<std::string, bool>> fonts;
    std::string line;
    std::getline(in, line);  // the headings
    const std::size_t emb = line.find("emb");
    std::getline(in, line);  // the rule under them
    while (std::getline(in, line))
        if (line.size() > emb + 3) fonts.emplace_back(line.substr(0, line.find(' ')), line.compare(emb, 3, "yes") == 0);
    return fonts;
}

TEST_F(QtPdf, ASalesPdfHoldsTheInvoiceAsTheEditorShowsItInEmbeddedFixedPitch) {
    s.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = 1;
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.LastMessage(), "\"Invoice\" Saved To Database.");
    const fs::path pdf = s.Main().Files.ExportFolder + "/JohnSmith.pdf";
    ASSERT_TRUE(fs::exists(pdf));

    ASSERT_EQ(EditorLines().size(), 22u);
    EXPECT_EQ(PageLines(pdf), WithoutTrailingSpaces(EditorLines()));
    const std::vector<std::string> lines = PageLines(pdf);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[1], "Customer:    Invoice#: 1                Business:    Date: 12/21/26");
    EXPECT_EQ(lines[3], "John Smith                              Ann Baker");
    EXPECT_EQ(lines[11], "Gadget              1                   10.00               10.00");
    EXPECT_EQ(lines[20], "Total Sale:         13.87");
    EXPECT_EQ(pdftext::Info(pdf, "Title"), "Quorvane v3.0");
    EXPECT_EQ(pdftext::Info(pdf, "Pages"), "1");

    const auto fonts = Fonts(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const auto& [font, embedded] : fonts) {
        EXPECT_TRUE(embedded) << font;
        // The box's font, or the fixed-pitch bold face the system puts in its place.
        EXPECT_TRUE(font.find("Mono") != std::string::npos || font.find("Courier") != std::string::npos) << font;
        EXPECT_NE(font.find("Bold"), std::string::npos) << font;
    }
}

// The PDF and the print of one text agree page for page.
TEST_F(QtPdf, ALongTextFlowsOntoThePagesThePrintHas) {
    std::vector<std::string> text;
    for (int i = 1; i <= 150; ++i) text.push_back("Line " + std::to_string(i) + " of the edited invoice");
    EditorForm().Invoice->UserEdited(text);
    const fs::path saved = s.Folder() / "saved.pdf", printed = s.Folder() / "printed.pdf";
    EditorForm().Invoice->SaveToPdf(saved.string(), "Invoice/Report Editor");
    qt->PrintToPdf(printed.string());
    ASSERT_TRUE(qt->RunPrintDialog(*s.W().OptionsForm->PrintDialog1));
    qt->Print("Invoice/Report Editor", *EditorForm().Invoice);

    EXPECT_GE(std::stoi("0" + pdftext::Info(saved, "Pages")), 3);
    EXPECT_EQ(pdftext::Info(saved, "Pages"), pdftext::Info(printed, "Pages"));
    EXPECT_EQ(pdftext::LayoutLines(saved), pdftext::LayoutLines(printed));
    EXPECT_EQ(pdftext::SqueezedLines(saved), text);
}

}  // namespace
