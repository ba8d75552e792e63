// Printing through the real print path of the Qt backend, to a PDF file,
// read back with pdftotext and pdfinfo. The handlers are called directly, so
// that an error fails the test instead of waiting in a message box.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "../EditorFixture.h"
#include "qt/QtBackend.h"

namespace {

namespace fs = std::filesystem;

// The output of a command, or nullopt when it cannot run.
std::optional<std::string> Output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 4096> block;
    for (std::size_t n; (n = fread(block.data(), 1, block.size(), pipe.get())) > 0;) out.append(block.data(), n);
    if (pclose(pipe.release()) != 0) return std::nullopt;
    return out;
}

// Runs of spaces as one, none at the ends: how text comes back from a page.
std::string Squeezed(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> PdfLines(const fs::path& pdf) {
    auto text = Output("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_TRUE(text) << "pdftotext could not read " << pdf;
    std::vector<std::string> lines;
    std::istringstream in(text.value_or(""));
    for (std::string line; std::getline(in, line);)
        if (auto s = Squeezed(line); !s.empty() && s != "\f") lines.push_back(s);
    return lines;
}

std::string PdfTitle(const fs::path& pdf) {
    std::istringstream in(Output("pdfinfo '" + pdf.string() + "'").value_or(""));
    const std::string key = "Title:";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::size_t at = line.find_first_not_of(' ', key.size());
        return at == std::string::npos ? "" : Squeezed(line.substr(at));
    }
    return "";
}

// Every non-empty line of the document appears on the pages, in order.
void ExpectPrinted(const std::vector<std::string>& document, const std::vector<std::string>& printed) {
    std::size_t at = 0;
    for (const std::string& line : document) {
        std::string want = Squeezed(line);
        if (want.empty()) continue;
        while (at < printed.size() && printed[at] != want) ++at;
        ASSERT_LT(at, printed.size()) << "not printed in order: \"" << want << "\"";
        ++at;
    }
}

class QtPrinting : public editorfixture::Editor {
protected:
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
            if (!Output(std::string(tool) + " -v")) GTEST_SKIP() << tool << " is needed to read the printed PDF";
        Editor::SetUp();
        editorfixture::PutLines(s, editorfixture::kTwoLines);
        s.Main().InvoiceNumber = 7;
        qt = std::make_unique<qtui::QtBackend>(argc, argv);
    }
    void TearDown() override { qt.reset(); }

    int argc = 1;
    char name[16] = "editor_qt_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<qtui::QtBackend> qt;
};

TEST_F(QtPrinting, PrintButtonPrintsTheInvoiceUnderTheMainCaption) {
    fs::path pdf = s.Folder() / "invoice.pdf";
    qt->PrintToPdf(pdf.string());
    s.Main().PrintInvoiceClick();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(PdfTitle(pdf), "Quorvane v3.0");
    ASSERT_EQ(EditorLines().size(), 22u);
    ExpectPrinted(EditorLines(), PdfLines(pdf));
    // The box's font, or the fixed-pitch bold face the system puts in its place.
    std::string fonts = Output("pdffonts '" + pdf.string() + "'").value_or("");
    EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
    EXPECT_TRUE(fonts.find("Mono") != std::string::npos || fonts.find("Courier") != std::string::npos) << fonts;
}

TEST_F(QtPrinting, EditorPrintsItsEditedTextUnderItsCaption) {
    EditorForm().LayoutInvoice();
    auto edited = EditorLines();
    edited[3] = "Dear John, thank you for your order.";
    EditorForm().Invoice->UserEdited(edited);
    fs::path pdf = s.Folder() / "editor.pdf";
    qt->PrintToPdf(pdf.string());
    EditorForm().PrintEditorClick();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(PdfTitle(pdf), "Invoice/Report Editor");
    ExpectPrinted(edited, PdfLines(pdf));
}

}  // namespace
