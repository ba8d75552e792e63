// Printing through the real print path of the Qt backend, to a PDF file,
// read back with pdftotext and pdfinfo. The handlers are called directly, so
// that an error fails the test instead of waiting in a message box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../EditorFixture.h"
#include "PdfText.h"
#include "qt/QtBackend.h"

namespace {

namespace fs = std::filesystem;
using pdftext::Output;
using pdftext::Squeezed;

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
        if (!pdftext::ToolsThere()) GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts are needed to read the PDF";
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
    EXPECT_EQ(pdftext::Info(pdf, "Title"), "Quorvane v3.0");
    ASSERT_EQ(EditorLines().size(), 22u);
    ExpectPrinted(EditorLines(), pdftext::SqueezedLines(pdf));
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
    EXPECT_EQ(pdftext::Info(pdf, "Title"), "Invoice/Report Editor");
    ExpectPrinted(edited, pdftext::SqueezedLines(pdf));
}

}  // namespace
