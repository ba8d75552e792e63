// Printing a rich edit to a PDF file: its lines, its pages and its title;
// the file the print dialog offers.
#include <QLineEdit>
#include <QPrintDialog>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "QtFixture.h"
#include "forms/Components.h"
#include "forms/Form.h"
#include "forms/RichEdit.h"
#include "platform/Errors.h"

namespace {

namespace fs = std::filesystem;

// Runs a shell command and returns its standard output. The exit status is not looked at: a
// command that cannot run gives an empty string, which then fails the caller's comparison. pclose
// runs on every return path where the pipe was opened.
std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

// Runs of spaces as one: how text comes back from a page.
std::string Squeezed(const std::string& text) {
    std::string out;
    // Drops a space that follows a space already kept, so "Bolts   2   1.50" becomes "Bolts 2
    // 1.50". Line breaks are kept, which lets the tests match whole line ends.
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// A field of pdfinfo's report, without the padding.
std::string PdfInfo(const std::string& pdf, const std::string& key) {
    std::istringstream in(Output("pdfinfo '" + pdf + "'"));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) {
            // Starts just past the colon: for "Pages:   2" the search begins at index 6 and the
            // result is "2". A field with nothing but padding gives npos, which substr would throw
            // on.
            std::size_t at = line.find_first_not_of(' ', key.size() + 1);
            return at == std::string::npos ? "" : line.substr(at);
        }
    return "";
}

struct PrintFixture : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("qt-print-" + std::to_string(::getpid()));
    forms::Form form{"InvoiceForm", "Invoice/Report Editor", 663, 370};
    forms::RichEdit* invoice = form.Add<forms::RichEdit>(&form, "Invoice");
    forms::PrintDialog* dialog = form.Add<forms::PrintDialog>(&form, "PrintDialog1");
    void SetUp() override {
        fs::create_directories(folder);
        invoice->SetFont({"Courier New", true, 13});
    }
    // Runs after a failed assertion too, so the PDFs do not stay behind.
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(PrintFixture, APdfHoldsTheLinesAndTheTitle) {
    const std::string pdf = (folder / "invoice.pdf").string();
    // The 79 dashes are expected back with a line break right after them, so a page too narrow for
    // them, which would wrap the line, fails the test.
    invoice->SetLines({std::string(79, '-'), "Zyq Software            Invoice# 12", "Bolts   2   1.50   3.00"});
    // Set before Execute: with a file name given, the dialog must accept without anyone answering
    // it, and Print then writes to that file.
    qttest::Backend().PrintToPdf(pdf);
    ASSERT_TRUE(dialog->Execute());
    invoice->Print("Invoice/Report Editor");

    // The -layout option keeps columns apart with runs of spaces whose length depends on the page,
    // hence the squeezing before the comparison.
    const std::string text = Squeezed(Output("pdftotext -layout '" + pdf + "' -"));
    for (const char* line : {"-------------------------------------------------------------------------------\n",
                             "Zyq Software Invoice# 12\n", "Bolts 2 1.50 3.00\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " not in:\n" << text;
    EXPECT_EQ(PdfInfo(pdf, "Title"), "Invoice/Report Editor");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
}

TEST_F(PrintFixture, ALongDocumentFlowsOntoMorePages) {
    const std::string pdf = (folder / "report.pdf").string();
    std::vector<std::string> lines;
    for (int i = 1; i <= 150; ++i) lines.push_back("Report line " + std::to_string(i));
    invoice->SetLines(lines);
    qttest::Backend().PrintToPdf(pdf);
    ASSERT_TRUE(dialog->Execute());
    invoice->Print("Invoice Report");

    const std::string text = Output("pdftotext '" + pdf + "' -");
    for (const char* line : {"Report line 1\n", "Report line 75\n", "Report line 150\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The leading zero makes a missing page count read as 0, where stoi would throw on an empty
    // string; "3" becomes "03" and still reads as 3.
    EXPECT_GE(std::stoi("0" + PdfInfo(pdf, "Pages")), 2);
    EXPECT_EQ(PdfInfo(pdf, "Title"), "Invoice Report");
}

TEST_F(PrintFixture, APrintThatCannotStartIsAnError) {
    invoice->SetLines({"a line"});
    // The parent folder does not exist, so the file cannot be created. The dialog still accepts,
    // and the error comes from Print.
    qttest::Backend().PrintToPdf((folder / "no such folder" / "x.pdf").string());
    ASSERT_TRUE(dialog->Execute());
    EXPECT_THROW(invoice->Print("Invoice/Report Editor"), platform::Error);
}

// Where the dialog prints to a file it offers the caller's file; a
// cancelled dialog leaves the printer as it was, so the next dialog offers
// the window system's own choice again.
TEST_F(PrintFixture, ThePrintDialogOffersTheCallersFile) {
    // An empty path brings back the real dialog, which the callback below then answers.
    qttest::Backend().PrintToPdf("");
    const std::string offered = (folder / "JohnSmith.pdf").string();
    // The order matters: the empty name comes second, to show that the file offered in the first,
    // cancelled dialog has not stuck to the printer.
    for (const std::string& asked : {offered, std::string()}) {
        SCOPED_TRACE(asked);
        QString shown;
        qttest::WhenModal([&](QWidget* window) {
            auto* box = qobject_cast<QPrintDialog*>(window);
            ASSERT_NE(box, nullptr);
            // Found by the object name that Qt's own print dialog gives its file field.
            auto* file = box->findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            shown = file->text();
            box->reject();
        });
        EXPECT_FALSE(dialog->Execute(asked));
        if (asked.empty())
            EXPECT_NE(shown.toStdString(), offered);
        else
            EXPECT_EQ(shown.toStdString(), offered);
    }
}

}  // namespace
