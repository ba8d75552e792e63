// The invoice as a PDF: beside the rich-text export of a sale, saved through
// the settings menu's dialog, offered by the print dialog, and sent to the
// desktop's mail composer. The scripted backend makes a stand-in of each PDF
// (the title and the lines); editor/qt reads real ones back.
#include <filesystem>
#include <set>

#include "EditorFixture.h"
#include "harness/StandInProgram.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"

namespace {

using editorfixture::Editor;
using editorfixture::kTwoLines;
using forms::MsgType;
using forms::ScriptedBackend;
namespace fs = std::filesystem;

constexpr const char* kSaved = "\"Invoice\" Saved To Database.";
// The cause of the failure follows straight after this text, so the tests compare the whole
// message.
constexpr const char* kPdfFailed = "The invoice is saved to the database, but its PDF could not be written: ";
constexpr const char* kMainCaption = "Quorvane v3.0";

// Adds the two standard lines to the desk that Editor prepares, so each test starts with a
// complete sale that is not yet saved.
class InvoicePdf : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        editorfixture::PutLines(s, kTwoLines);
    }
    const std::string& ExportFolder() { return s.Main().Files.ExportFolder; }
    std::string Xport(const std::string& name) { return ExportFolder() + "/" + name; }
    // Collects names of files and folders alike. The set sorts them, so comparisons don't depend
    // on the order in which the directory lists its entries.
    std::set<std::string> XportNames() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(ExportFolder())) names.insert(entry.path().filename());
        return names;
    }
    // Built from the editor's lines as they are at the call, so it must be called after the action
    // that lays the invoice out.
    std::string StandIn() { return ScriptedBackend::StandInPdf(kMainCaption, EditorLines()); }
    // Sets the options in the buffer directly, without going through the options window.
    void SwitchExports(bool email, bool folder) {
        s.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = email ? 1 : 0;
        s.W().OptionsForm->OptionsBuffer.CustomerFolderOn = folder ? 1 : 0;
    }
};

// --- beside the rich-text export of a sale ---

TEST_F(InvoicePdf, ASaleWritesItsPdfBesideTheRtf) {
    SwitchExports(true, true);
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.LastMessage(), kSaved);
    ASSERT_EQ(s.Backend.Pdfs.size(), 1u);
    EXPECT_EQ(s.Backend.Pdfs[0].Title, kMainCaption);
    EXPECT_EQ(s.Backend.Pdfs[0].Lines, EditorLines());
    EXPECT_EQ(s.Backend.Pdfs[0].Font.Name, "Courier New");
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith.pdf")), StandIn());
    // The entry without an extension is the customer folder; the other two are the exports.
    EXPECT_EQ(XportNames(), (std::set<std::string>{"JohnSmith", "JohnSmith.pdf", "JohnSmith.rtf"}));

    // Without "Email Invoice" there is no PDF either.
    s.Press("MainForm", "NewInvoice");
    editorfixture::PutCustomer(s, {"Mary", "Jones"});
    editorfixture::PutLines(s, kTwoLines);
    SwitchExports(false, true);
    s.Press("MainForm", "SaveSale");
    // Still the one PDF of the first sale. The second sale adds only its customer folder, which
    // has a switch of its own.
    EXPECT_EQ(s.Backend.Pdfs.size(), 1u);
    EXPECT_EQ(XportNames(), (std::set<std::string>{"JohnSmith", "JohnSmith.pdf", "JohnSmith.rtf", "MaryJones"}));
}

// The PDF and the rich-text file share one name, and neither replaces a
// file that is not this invoice's own export.
TEST_F(InvoicePdf, ThePdfTakesTheRtfsNameAndReplacesNoOtherFile) {
    struct Case {
        const char* Why;
        std::vector<std::string> Files, Folders;  // there before the sale
        std::string Stem;
    } cases[] = {
        {"nothing there", {}, {}, "JohnSmith"},
        {"another PDF of the name", {"JohnSmith.pdf"}, {}, "JohnSmith-1"},
        {"a folder of the PDF's name", {}, {"JohnSmith.pdf"}, "JohnSmith-1"},
        {"another RTF of the name", {"JohnSmith.rtf"}, {}, "JohnSmith-1"},
        {"the numbered name taken too", {"JohnSmith.rtf", "JohnSmith-1.pdf"}, {}, "JohnSmith-1-2"},
    };
    // A name is taken if either its PDF or its RTF exists, and both exports then move on together.
    // The first sale is invoice 1, so JohnSmith becomes JohnSmith-1; with JohnSmith-1.pdf there as
    // well, a counter makes it JohnSmith-1-2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case has a session of its own, so every sale is invoice 1 and no case sees the
        // files of another.
        harness::Session fresh;
        fresh.StartAndSettle();
        editorfixture::PutCustomer(fresh, {});
        editorfixture::PutLines(fresh, kTwoLines);
        fresh.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = 1;
        const std::string xport = fresh.Main().Files.ExportFolder + "/";
        for (const std::string& file : c.Files) harness::WriteFile(xport + file, "someone's " + file);
        for (const std::string& folder : c.Folders) fs::create_directories(xport + folder);

        fresh.Press("MainForm", "SaveSale");
        EXPECT_EQ(fresh.LastMessage(), kSaved);
        EXPECT_TRUE(fs::exists(xport + c.Stem + ".rtf"));
        EXPECT_EQ(harness::ReadFile(xport + c.Stem + ".pdf"),
                  ScriptedBackend::StandInPdf(kMainCaption, fresh.W().InvoiceForm->Invoice->Lines()));
        // What was there before must keep its contents, not just its name.
        for (const std::string& file : c.Files) EXPECT_EQ(harness::ReadFile(xport + file), "someone's " + file);
        for (const std::string& folder : c.Folders) EXPECT_TRUE(fs::is_directory(xport + folder));
    }
}

// Saved again with a change, the invoice replaces its own PDF only.
TEST_F(InvoicePdf, AnInvoiceSavedAgainReplacesItsOwnPdf) {
    SwitchExports(true, false);
    s.Press("MainForm", "SaveSale");
    // The saved invoice stays on the desk, which is what makes the second SaveSale an update and
    // not a new sale.
    ASSERT_EQ(s.Main().FoundPosition, 1);
    s.Main().Invoice->SetCell(0, 1, "Sprocket");
    // The line was changed in the grid and not by a move, so its unsaved unit is entered by hand
    // as well.
    s.Main().UnsavedStock["Sprocket"] = 1;
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.LastMessage(), "\"Customer Invoice Updated.\"");
    EXPECT_EQ(EditorLines()[10].substr(0, 8), "Sprocket");
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith.pdf")), StandIn());
    // No numbered name appears: the invoice's own earlier export doesn't count as a name taken by
    // another file.
    EXPECT_EQ(XportNames(), (std::set<std::string>{"JohnSmith.pdf", "JohnSmith.rtf"}));
}

// The sale is stored before its PDF is written: a PDF that fails says so,
// and what failed. The rich-text file is there, the customer folder is not,
// and no temporary file is left.
TEST(InvoicePdfFaults, APdfThatFailsAfterTheSaleSaysTheSaleIsStored) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    // Puts the real files back even if an ASSERT leaves the test early. It is declared after
    // faulty and so destroyed before it, which keeps the program from holding a pointer to a file
    // system that is gone.
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    enum class Fault { Create, Write, Layout };
    for (Fault fault : {Fault::Create, Fault::Write, Fault::Layout}) {
        SCOPED_TRACE(static_cast<int>(fault));
        harness::Session s;
        s.StartAndSettle();
        editorfixture::PutCustomer(s, {});
        editorfixture::PutLines(s, kTwoLines);
        s.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = 1;
        s.W().OptionsForm->OptionsBuffer.CustomerFolderOn = 1;
        s.Backend.Messages.clear();
        const std::string xport = s.Main().Files.ExportFolder + "/";
        std::string cause;
        // Switched in only now, so that the opens and writes counted below are those of the sale
        // and not of the start.
        platform::SetFiles(&faulty);
        switch (fault) {
        case Fault::Create:  // the opens: Invoice.dat, the RTF's temporary file, the PDF's
            // The count follows the order of the opens: one more file opened before the PDF would
            // move the fault to another file, and the number would have to change with it.
            faulty.FailAt(3, platform::FaultOp::Open);
            cause = "Cannot create file " + xport + "JohnSmith.pdf";
            break;
        case Fault::Write:  // the writes: the record, the RTF, the PDF
            faulty.FailAt(3, platform::FaultOp::Write, false, platform::kDiskFull);
            cause = "Disk full";
            break;
        case Fault::Layout:
            // Fails while the PDF is being made, before there are any bytes to write. The writer
            // belongs to this pass's session and goes away with it.
            s.Backend.PdfWriter = [](const std::string&, const forms::RichEdit&) -> std::string {
                throw platform::Error("The PDF of \"Quorvane v3.0\" could not be made");
            };
            cause = "The PDF of \"Quorvane v3.0\" could not be made";
            break;
        }
        s.Press("MainForm", "SaveSale");
        // The real files come back before the checks read the folder, and Reset clears the fault
        // for the next pass.
        platform::SetFiles(nullptr);
        faulty.Reset();

        ASSERT_EQ(s.Messages().size(), 3u);
        EXPECT_EQ(s.Messages()[1].Text, kSaved);
        EXPECT_EQ(s.Messages()[2].Type, MsgType::Error);
        EXPECT_EQ(s.Messages()[2].Text, kPdfFailed + cause);
        // Exactly one record long: the sale was stored once and was not taken back when the PDF
        // failed.
        EXPECT_EQ(fs::file_size(s.PathOf("Invoices/Invoice.dat")), store::InvoiceRecord::Size);
        EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 1");
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(xport)) names.insert(entry.path().filename());
        EXPECT_EQ(names, std::set<std::string>{"JohnSmith.rtf"});
    }
}

// --- "Save Invoice As PDF..." ---

TEST_F(InvoicePdf, SaveAsPdfOffersTheExportNameAndSavesTheLaidOutDesk) {
    // Kept to show at the end that saving a PDF leaves the invoice database as it was.
    const std::string invoiceDat = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    const std::string chosen = Xport("Chosen.pdf");
    s.Backend.ChooseFile(chosen);
    s.Menu("SaveInvoicePdf1");

    ASSERT_EQ(s.Backend.FileDialogs.size(), 1u);
    const forms::FileDialog& shown = *s.Backend.FileDialogs[0];
    EXPECT_EQ(shown.Kind(), forms::DialogKind::Save);
    EXPECT_EQ(shown.Title, "Save Invoice As PDF");
    EXPECT_EQ(shown.InitialDir, ExportFolder());
    EXPECT_EQ(shown.FileName, chosen);  // offered "JohnSmith.pdf", then chosen
    EXPECT_EQ(shown.Filter, "PDF Files|*.pdf");
    EXPECT_EQ(shown.DefaultExt, "pdf");
    EXPECT_TRUE(shown.OverwritePrompt);

    ASSERT_EQ(EditorLines().size(), 22u);
    // Each of the four columns is padded to 20 characters, so an item line is 80 wide with its
    // trailing blanks.
    EXPECT_EQ(EditorLines()[10], "Widget              2                   1.50                3.00                ");
    EXPECT_EQ(harness::ReadFile(chosen), StandIn());
    EXPECT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.LastMessage(), "\"Invoice\" saved as " + chosen);
    EXPECT_EQ(s.Messages().back().Type, MsgType::Information);
    // Saving a PDF records and exports nothing.
    EXPECT_EQ(harness::ReadFile(s.PathOf("Invoices/Invoice.dat")), invoiceDat);
    EXPECT_EQ(XportNames(), std::set<std::string>{"Chosen.pdf"});
}

TEST_F(InvoicePdf, SaveAsPdfOffersANameNoOtherFileHas) {
    struct Case {
        std::string First;
        std::vector<std::string> There;
        std::string Offered;
    } cases[] = {
        {"John", {}, "JohnSmith.pdf"},
        // A new sale shows the number last counted.
        {"John", {"JohnSmith.pdf"}, "JohnSmith-0.pdf"},
        {"John", {"JohnSmith.rtf", "JohnSmith-0.rtf"}, "JohnSmith-0-2.pdf"},
        {"../", {}, ""},  // a name that cannot name a file there offers none
    };
    // The cases share one session, so the export folder is emptied before each. No sale is
    // recorded, so the number added is 0: JohnSmith taken gives JohnSmith-0, and with that taken
    // too JohnSmith-0-2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.First + " " + std::to_string(c.There.size()));
        for (const auto& entry : fs::directory_iterator(ExportFolder())) fs::remove(entry.path());
        for (const std::string& file : c.There) harness::WriteFile(Xport(file), "someone's");
        s.Main().FirstName->SetText(c.First);
        // Cancelling the dialog leaves the offered name in FileName, where it can be read;
        // choosing a file would replace it.
        s.Backend.ChooseFile(std::nullopt);
        s.Menu("SaveInvoicePdf1");
        EXPECT_EQ(s.Backend.FileDialogs.back()->FileName, c.Offered);
    }
}

TEST_F(InvoicePdf, SaveAsPdfCancelledOrOnAWorkingFileWritesNothing) {
    // Text that a new layout of the invoice would overwrite. It is still there after the cancel,
    // so the editor is left alone until a file is chosen.
    EditorForm().Invoice->UserEdited({"left by the user"});
    s.Backend.ChooseFile(std::nullopt);
    s.Menu("SaveInvoicePdf1");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(EditorLines(), std::vector<std::string>{"left by the user"});

    const std::string invoiceDat = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    // Chooses the program's own database. Writing the PDF there would destroy the stored invoices,
    // so the file is compared byte for byte.
    s.Backend.ChooseFile(s.Main().Files.InvoiceDat);
    s.Menu("SaveInvoicePdf1");
    EXPECT_EQ(s.LastMessage(), "\"Invoice.dat\" is a working database file: choose another file.");
    EXPECT_EQ(s.Messages().back().Type, MsgType::Warning);
    EXPECT_EQ(harness::ReadFile(s.PathOf("Invoices/Invoice.dat")), invoiceDat);
    EXPECT_TRUE(s.Backend.Pdfs.empty());
    EXPECT_TRUE(fs::is_empty(ExportFolder()));
}

// --- the print dialog ---

TEST_F(InvoicePdf, PrintingTheInvoiceToAFileOffersItsPdfName) {
    // The RTF alone is enough to take the name, so the PDF is offered with the number 0 of the
    // unrecorded sale.
    harness::WriteFile(Xport("JohnSmith.rtf"), "someone's");
    s.Press("MainForm", "PrintInvoice");
    EXPECT_EQ(s.W().OptionsForm->PrintDialog1->PrintFileName, Xport("JohnSmith-0.pdf"));
    // The other documents keep the window system's own choice.
    s.Menu("InvoiceReport2");
    EXPECT_EQ(s.W().OptionsForm->PrintDialog1->PrintFileName, "");
}

// --- "Send Invoice By Email..." ---

TEST_F(InvoicePdf, SendByEmailAttachesThePdfToANewMessage) {
    // The names hold shell commands, quotes and leading dashes. Each must reach the mail program
    // unchanged inside one argument; if a shell read them, a file named pwned would be created.
    struct Case {
        std::string First, Last;
    } cases[] = {{"John", "Smith"}, {"$(touch pwned)", "'; touch pwned; echo '"}, {"-x", "--attach"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.First + c.Last);
        harness::StandInProgram xdgEmail("xdg-email", 0);
        s.Main().FirstName->SetText(c.First);
        s.Main().LastName->SetText(c.Last);
        s.Menu("SendInvoiceEmail1");
        const std::string pdf = Xport(c.First + c.Last + ".pdf");
        EXPECT_EQ(xdgEmail.Arguments(),
                  (std::vector<std::string>{"--subject", "Invoice 0 from Ann Baker", "--attach", pdf}));
        EXPECT_EQ(harness::ReadFile(pdf), StandIn());
        EXPECT_TRUE(s.Messages().empty()) << s.LastMessage();
        EXPECT_FALSE(fs::exists(s.PathOf("pwned")));
        EXPECT_FALSE(fs::exists(Xport("pwned")));
    }
    EXPECT_EQ(s.Backend.Mails.size(), std::size(cases));

    // A name that would take the PDF out of the export folder is refused
    // as its exports are: nothing written, no message composed.
    harness::StandInProgram xdgEmail("xdg-email", 0);
    s.Main().FirstName->SetText("../");
    s.Main().LastName->SetText("evil");
    s.Menu("SendInvoiceEmail1");
    EXPECT_EQ(s.LastMessage(), "Cannot create file " + Xport("../evil.pdf"));
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    // Arguments is empty when the program was never run.
    EXPECT_FALSE(xdgEmail.Arguments());
    EXPECT_FALSE(fs::exists(s.PathOf("evil.pdf")));
}

// A recorded invoice sent twice replaces its own PDF; the subject names it.
TEST_F(InvoicePdf, ARecordedInvoiceSentAgainReplacesItsOwnPdf) {
    // With the export switches left as they start, the sale writes no file here, so the PDF found
    // below comes from the sending alone.
    s.Press("MainForm", "SaveSale");
    harness::StandInProgram xdgEmail("xdg-email", 0);
    for (int i = 0; i < 2; ++i) s.Menu("SendInvoiceEmail1");
    // The recorded sale is invoice 1, where an unrecorded one gives 0 in the subject. Both sends
    // use the same file name, as the PDF there is already this invoice's own.
    EXPECT_EQ(xdgEmail.Arguments(),
              (std::vector<std::string>{"--subject", "Invoice 1 from Ann Baker", "--attach", Xport("JohnSmith.pdf")}));
    EXPECT_EQ(XportNames(), std::set<std::string>{"JohnSmith.pdf"});
}

TEST_F(InvoicePdf, WithNoMailProgramABoxSaysWhereThePdfIs) {
    // First a mail program that ends with code 3, then none at all. Both must lead to the same
    // warning.
    for (std::optional<int> exitCode : {std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(exitCode ? "xdg-email fails" : "no xdg-email");
        harness::StandInProgram xdgEmail("xdg-email", exitCode);
        s.Backend.Messages.clear();
        s.Menu("SendInvoiceEmail1");
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
        // The PDF of the first pass stays in the folder. This sale is not recorded, so the second
        // pass can't claim that file as its own and takes the name with 0.
        const std::string pdf = Xport(exitCode ? "JohnSmith.pdf" : "JohnSmith-0.pdf");
        EXPECT_EQ(s.LastMessage(), "No mail program is set up to send the invoice. It is saved as " + pdf + ".");
        EXPECT_EQ(harness::ReadFile(pdf), StandIn());
    }
}

}  // namespace
