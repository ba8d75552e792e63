// Recording the invoice on the desk as a sale, and exporting it.
#include <filesystem>

#include "EditorFixture.h"
#include "forms/RtfWriter.h"
#include "platform/FaultyFileSystem.h"
#include "store/InvoiceRecord.h"

namespace {

using editorfixture::Editor;
using editorfixture::kTwoLines;
using forms::ModalResult;
using forms::MsgType;
using harness::Session;
namespace fs = std::filesystem;

constexpr const char* kQuestion = "Record this \"Invoice\" to the database?";
constexpr const char* kSaved = "\"Invoice\" Saved To Database.";
constexpr std::size_t kRecord = store::InvoiceRecord::Size;

// Decodes the file in its stored order, so back() is the invoice appended last. Bytes at the end
// that do not fill a record are left out, which is why tests that care about a partial record look
// at the file size too.
std::vector<store::InvoiceRecord> Records(Session& s) {
    std::string bytes = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    std::vector<store::InvoiceRecord> records;
    for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord)
        records.push_back(store::InvoiceRecord::Decode(bytes.data() + at));
    return records;
}

// Gives each record a first name of its own, Old0, Old1 and so on, and no product lines.
std::string SomeRecords(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        store::InvoiceRecord r;
        r.FirstName = "Old" + std::to_string(i);
        r.LineIndex = 1;
        char record[kRecord];
        r.Encode(record);
        // The length is passed explicitly, since a record may contain zero bytes at which a plain
        // C string would end.
        bytes.append(record, kRecord);
    }
    return bytes;
}

// The first switch governs the .rtf file, the second the folder named after the customer.
void SwitchExports(Session& s, bool email, bool folder) {
    s.W().OptionsForm->OptionsBuffer.EmailInvoiceOn = email ? 1 : 0;
    s.W().OptionsForm->OptionsBuffer.CustomerFolderOn = folder ? 1 : 0;
}

// Starts each test with two recorded invoices and a third on the desk, which is where the counts
// and numbers of 3 in the tests come from.
class Sale : public Editor {
protected:
    void SetUp() override {
        // Written ahead of the base set-up, so that the two records are in place for whatever that
        // reads.
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), SomeRecords(2));
        Editor::SetUp();
        editorfixture::PutLines(s, kTwoLines);
    }
    std::string Status() { return s.Text("MainForm", "DataBaseStatus"); }
    fs::path Xport(const std::string& name) { return s.PathOf("Xport/" + name); }
    // New, then the same customer and lines: a sale still to record.
    void NewSale() {
        // Pressed before the desk is filled, because the button starts an empty invoice. The
        // messages are cleared last, so a test sees only those of the sale.
        s.Press("MainForm", "NewInvoice");
        editorfixture::PutCustomer(s, {});
        s.Main().TodaysDate->SetText("12/21/26");
        editorfixture::PutLines(s, kTwoLines);
        s.Backend.Messages.clear();
    }
};

// Checks the record field by field, then the messages, the counters and the editor. Texts longer
// than their field are cut when stored: the date to 8 characters, giving "12/21/20", the product
// to 20 and the quantity "12345" to "1234". Labor is set to 12.50 without the total moving from
// 13.87, so the record takes the texts as they are on the desk and does not work them out again.
TEST_F(Sale, ConfirmedSaleAppendsTheDeskAsOneRecord) {
    std::string before = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    // Texts the system put on screen may be longer than the fields.
    s.Main().TodaysDate->SetText("12/21/2026");
    // Cells are addressed by column, then row. Row 2 is the second product line, because row 0 is
    // not one, and it ends up at index 1 of the record.
    s.Main().Invoice->SetCell(0, 2, "A product name of 25 chars");
    s.Main().Invoice->SetCell(1, 2, "12345");
    s.Main().LaborAmount->SetText("12.50");

    s.Press("MainForm", "SaveSale");

    std::string after = harness::ReadFile(s.PathOf("Invoices/Invoice.dat"));
    ASSERT_EQ(after.size(), before.size() + kRecord);
    // Recording only appends, so the earlier records must keep each byte.
    EXPECT_EQ(after.substr(0, before.size()), before);
    const store::InvoiceRecord r = Records(s).back();
    EXPECT_EQ(r.FirstName, "John");
    EXPECT_EQ(r.LastName, "Smith");
    EXPECT_EQ(r.Street, "12 Elm St");
    EXPECT_EQ(r.City, "Springfield");
    EXPECT_EQ(r.State, "IL");
    EXPECT_EQ(r.Zip, "62701");
    EXPECT_EQ(r.Date, "12/21/20");
    EXPECT_EQ(r.Phone, "555-0100");
    EXPECT_EQ(r.LineProduct[0], "Widget");
    EXPECT_EQ(r.LineQuantity[0], "2");
    EXPECT_EQ(r.LinePrice[0], "1.50");
    EXPECT_EQ(r.LineAmount[0], "3.00");
    EXPECT_EQ(r.LineProduct[1], "A product name of 25");
    EXPECT_EQ(r.LineQuantity[1], "1234");
    // Slots beyond the two products are stored empty.
    for (std::size_t k = 2; k < store::MaxInvoiceLines; ++k) EXPECT_TRUE(r.LineProduct[k].empty()) << k;
    EXPECT_EQ(r.Shipping, "0.64");
    EXPECT_EQ(r.Tax, "0.23");
    EXPECT_EQ(r.SubTotal, "13.00");
    EXPECT_EQ(r.Total, "13.87");
    EXPECT_EQ(r.Labor, "12.50");
    // The row after the last product: two products occupy rows 1 and 2.
    EXPECT_EQ(r.LineIndex, 3);

    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Confirmation);
    EXPECT_EQ(s.Messages()[0].Text, kQuestion);
    EXPECT_EQ(s.Messages()[0].Buttons, forms::MsgButtons::OkCancel);
    EXPECT_EQ(s.Messages()[1].Type, MsgType::Information);
    EXPECT_EQ(s.Messages()[1].Text, kSaved);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
    EXPECT_EQ(s.Main().InvoiceCount, 3);
    EXPECT_EQ(s.Main().InvoiceNumber, 3);
    // Clearing this flag is what makes another press record nothing.
    EXPECT_FALSE(s.Main().SalePending);
    EXPECT_EQ(Status(), "Ready!!!");
    // The editor holds the invoice under its new number.
    EXPECT_EQ(EditorLines()[1].substr(13, 27), "Invoice#: 3                ");
}

// The recorded invoice is on the desk as if found; pressed again, Sale has
// nothing to record, and a sale that records nothing exports nothing.
TEST_F(Sale, SecondPressRecordsNothingAndExportsNothing) {
    SwitchExports(s, true, false);
    s.Press("MainForm", "SaveSale");
    ASSERT_TRUE(fs::exists(Xport("JohnSmith.rtf")));
    EXPECT_EQ(s.Main().FoundPosition, 3);
    // With the first export gone, a file of that name after the next press could only come from
    // that press.
    fs::remove(Xport("JohnSmith.rtf"));
    s.Backend.Messages.clear();

    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(Records(s).size(), 3u);
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_FALSE(fs::exists(Xport("JohnSmith.rtf")));
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
    EXPECT_EQ(EditorLines()[1].substr(13, 11), "Invoice#: 3");  // still laid out
}

// The four combinations of the two flags: a sale is recorded only when the invoice is not empty
// and the sale is pending. The other three neither ask nor write, yet the desk is laid out in all
// four. InvoiceEmpty is set by hand and the lines remain on the desk, so the product row appears
// even where the flag says empty.
TEST_F(Sale, OnlyANewSaleOnTheDeskIsRecorded) {
    struct Case {
        bool InvoiceEmpty, SalePending, Records;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "InvoiceEmpty " << c.InvoiceEmpty << ", SalePending " << c.SalePending);
        s.Main().InvoiceEmpty = c.InvoiceEmpty;
        s.Main().SalePending = c.SalePending;
        s.Main().InvoiceNumber = 2;
        s.Backend.Messages.clear();
        // Counted anew for each case, because the first one adds a record to the file the others
        // share.
        auto count = Records(s).size();
        // Emptied so that the 22 lines below must come from this press.
        EditorForm().Invoice->Clear();
        s.Press("MainForm", "SaveSale");
        EXPECT_EQ(Records(s).size(), count + (c.Records ? 1 : 0));
        // The question and the confirmation, or no message at all.
        EXPECT_EQ(s.Messages().size(), c.Records ? 2u : 0u);
        // Recorded or not, the invoice is laid out.
        ASSERT_EQ(EditorLines().size(), 22u);
        EXPECT_EQ(EditorLines()[10], "Widget              2                   1.50                3.00                ");
        EXPECT_EQ(Status(), "Ready!!!");
    }
}

// Exports follow recordings: a cancelled one writes neither file nor folder.
TEST_F(Sale, CancelledQuestionRecordsAndExportsNothing) {
    // Both exports are on, so their absence is due to the cancelled question alone.
    SwitchExports(s, true, true);
    s.Backend.Answer(ModalResult::Cancel);
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(Records(s).size(), 2u);
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Text, kQuestion);
    EXPECT_EQ(s.Main().InvoiceCount, 2);
    // The sale stays pending after a cancel, so the user can press the button again and record it.
    EXPECT_TRUE(s.Main().SalePending);
    EXPECT_EQ(Status(), "Ready!!!");
    EXPECT_FALSE(fs::exists(Xport("JohnSmith.rtf")));
    EXPECT_FALSE(fs::exists(Xport("JohnSmith")));
}

TEST_F(Sale, SwitchesDecideTheExports) {
    struct Case {
        bool Email, Folder;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "email " << c.Email << ", folder " << c.Folder);
        // Leftovers of the previous case must go: they would answer the existence checks, and an
        // existing .rtf would make the next export take another name.
        fs::remove_all(Xport("JohnSmith"));
        fs::remove(Xport("JohnSmith.rtf"));
        fs::remove(Xport("JohnSmith.pdf"));
        SwitchExports(s, c.Email, c.Folder);
        // The first case uses the sale prepared by SetUp. The later ones need a new one, since a
        // recorded sale is not recorded or exported twice.
        if (!first) NewSale();
        first = false;
        s.Press("MainForm", "SaveSale");
        EXPECT_EQ(fs::exists(Xport("JohnSmith.rtf")), c.Email);
        EXPECT_EQ(fs::is_directory(Xport("JohnSmith")), c.Folder);
        if (c.Folder) {
            EXPECT_TRUE(fs::is_empty(Xport("JohnSmith")));  // the file lies beside it, not in it
        }
        if (c.Email) {
            // The export is the editor's text after the sale, in the editor's font.
            EXPECT_EQ(harness::ReadFile(Xport("JohnSmith.rtf")),
                      forms::RtfDocument(EditorLines(), EditorForm().Invoice->Font()));
        }
    }
    // A file of that name that is not this invoice's export is kept: the
    // invoice number joins the name. An existing folder is kept too.
    harness::WriteFile(Xport("JohnSmith.rtf"), std::string(100000, 'x'));
    harness::WriteFile(Xport("JohnSmith/keep.txt"), "kept");
    // Both switches are still on from the last case, so this sale tries the file and the folder.
    NewSale();
    s.Press("MainForm", "SaveSale");
    // Two records from SetUp, four from the cases and this one make 7, the number that joins the
    // file name.
    ASSERT_EQ(s.Main().FoundPosition, 7);
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith.rtf")), std::string(100000, 'x'));
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith-7.rtf")),
              forms::RtfDocument(EditorLines(), EditorForm().Invoice->Font()));
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith/keep.txt")), "kept");
}

// Stands apart from the Sale fixture, which writes two records first.
TEST(SaleOnAFreshFolder, FirstRecordingCreatesTheFile) {
    Session s;
    s.StartAndSettle();
    // Removed after the start, so it is the sale itself that has to create the file. One record's
    // size then shows that nothing else was written ahead of it.
    fs::remove(s.PathOf("Invoices/Invoice.dat"));
    editorfixture::PutCustomer(s, {});
    editorfixture::PutOwner(s);
    editorfixture::PutLines(s, kTwoLines);
    s.Press("MainForm", "SaveSale");
    EXPECT_EQ(fs::file_size(s.PathOf("Invoices/Invoice.dat")), kRecord);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 1");
}

// The session's date format has a four-digit year, yet the desk shows two digits. The 8 characters
// fill the date field exactly, so nothing is cut, unlike a ten-character date put on the desk by
// hand.
TEST(SaleOnAFreshFolder, DateOfALongLocaleFormatIsStoredAsShown) {
    Session s("", {2026, 12, 21}, "mm/dd/yyyy");
    s.StartAndSettle();
    EXPECT_EQ(s.Text("MainForm", "TodaysDate"), "12/21/26");
    editorfixture::PutOwner(s);
    editorfixture::PutLines(s, kTwoLines);
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(Records(s).size(), 1u);
    EXPECT_EQ(Records(s)[0].Date, "12/21/26");
}

// Every file operation of the sale is made to fail in turn. A failure while
// recording leaves the count and exports nothing; once the record is in the
// file the sale counts as recorded, whatever fails after it (the close, the
// export), and a second press records no second invoice. Invoice.dat always
// stays whole.
TEST(SaleFaults, EachFailingFileOperationEndsTheSaleCleanly) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    // Runs on every way out, including an ASSERT that returns early. Being declared after the
    // faulty file system it is destroyed first, so the platform lets go of that object before it
    // ceases to exist.
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    // Declared outside the loop because the checks after it need the last value.
    int n = 1;
    int storedDespiteAFault = 0;
    // Each round makes one later file operation fail, until a round in which the sale ends before
    // reaching call n. No fault fires then, the ordinary outcome is checked and the loop stops.
    // The limit of 100 keeps it finite.
    for (; n < 100; ++n) {
        SCOPED_TRACE(testing::Message() << "failing call " << n);
        // A session of its own for each round, so a failed sale leaves nothing behind for the
        // next.
        Session s;
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), SomeRecords(2));
        s.StartAndSettle();
        editorfixture::PutCustomer(s, {});
        editorfixture::PutOwner(s);
        editorfixture::PutLines(s, kTwoLines);
        SwitchExports(s, true, true);
        s.Backend.Messages.clear();

        // Armed only once the desk is ready, so that counting starts with the sale's own
        // operations.
        faulty.FailAt(n);
        s.Press("MainForm", "SaveSale");
        // Read before Reset, and Reset comes before the checks, so that neither they nor the
        // second press below meet a fault.
        int fired = faulty.FaultsFired();
        faulty.Reset();

        auto size = fs::file_size(s.PathOf("Invoices/Invoice.dat"));
        // Whatever failed, the file must consist of complete records.
        EXPECT_EQ(size % kRecord, 0u);
        if (fired == 0) {
            EXPECT_EQ(s.Main().InvoiceCount, 3);
            EXPECT_EQ(s.LastMessage(), kSaved);
            EXPECT_TRUE(fs::exists(s.PathOf("Xport/JohnSmith.rtf")));
            break;
        }
        ASSERT_FALSE(s.Messages().empty());
        bool savedShown = false;
        for (const auto& m : s.Messages()) savedShown = savedShown || m.Text == kSaved;
        // Nothing was added, so the fault struck while recording. The error comes last, the count
        // stays at 2, the status line keeps its busy text and the sale remains pending.
        if (size == 2 * kRecord) {
            EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
            EXPECT_FALSE(savedShown);
            EXPECT_EQ(s.Main().InvoiceCount, 2);
            EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 2");
            EXPECT_EQ(s.Text("MainForm", "DataBaseStatus"), "\"Up Dating Invoice Database......Busy\"");
            EXPECT_FALSE(fs::exists(s.PathOf("Xport/JohnSmith.rtf")));
            EXPECT_FALSE(fs::exists(s.PathOf("Xport/JohnSmith")));
            EXPECT_TRUE(s.Main().SalePending);
            continue;
        }
        // From here on the third record is in the file although a fault fired, so the counters and
        // the confirmation must be those of a recorded sale.
        ++storedDespiteAFault;
        EXPECT_EQ(size, 3 * kRecord);
        EXPECT_TRUE(savedShown);
        EXPECT_EQ(s.Main().InvoiceCount, 3);
        EXPECT_EQ(s.Main().FoundPosition, 3);
        EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
        EXPECT_FALSE(s.Main().SalePending);
        // When the sale ended in an error message, the customer folder must not be there.
        if (s.Messages().back().Type == MsgType::Error) {
            EXPECT_FALSE(fs::exists(s.PathOf("Xport/JohnSmith")));
        }
        // With the faults switched off, a second press must not add a fourth record.
        s.Press("MainForm", "SaveSale");
        EXPECT_EQ(fs::file_size(s.PathOf("Invoices/Invoice.dat")), 3 * kRecord);
    }
    // At least three different calls were made to fail, and at least one of those faults came
    // after the record was stored. Without these checks, the loop could pass without ever entering
    // one of its branches.
    EXPECT_GT(n, 3);
    EXPECT_GT(storedDespiteAFault, 0);
}

// The first and last name joined make the export's name, so characters in them could lead out of
// Xport or into a folder below it. Such a name is refused with the path in the message, and
// neither file nor folder appears. The last case turns the file off, which shows that the folder's
// name is checked as well.
TEST_F(Sale, NameLeavingTheExportFolderIsRefused) {
    struct Case {
        std::string First, Last;
        bool Email;
        std::string Path;  // in the message, below the data folder
    } cases[] = {
        {"../", "evil", true, "Xport/../evil.rtf"},
        {"..", "", true, "Xport/...rtf"},
        {".", "", true, "Xport/..rtf"},
        {"a/b", "c", true, "Xport/a/bc.rtf"},
        {"a\\b", "c", true, "Xport/a\\bc.rtf"},
        {std::string("a\0b", 3), "c", true, "Xport/a\xE2\x90\x80" "bc.rtf"},  // the NUL shown, not cut
        {"", "", true, "Xport/.rtf"},
        {"../", "evil", false, "Xport/../evil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.First + c.Last);
        // Fills the desk with the usual customer, so the names under test must be set after it.
        NewSale();
        s.Main().FirstName->SetText(c.First);
        s.Main().LastName->SetText(c.Last);
        // The folder switch is on throughout. Where the file is on too, its refusal is the last
        // message, so the folder is not tried after it.
        SwitchExports(s, c.Email, true);
        s.Backend.Messages.clear();
        s.Press("MainForm", "SaveSale");
        EXPECT_EQ(s.LastMessage(), "Cannot create file " + s.Main().Files.DataFolder + "/" + c.Path);
        EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
        EXPECT_TRUE(fs::is_empty(s.PathOf("Xport")));
        // These are the places the "../" names would reach if the path were followed.
        EXPECT_FALSE(fs::exists(s.PathOf("evil.rtf")));
        EXPECT_FALSE(fs::exists(s.PathOf("evil")));
    }
    // Each sale itself was recorded before its export was refused.
    EXPECT_EQ(Records(s).size(), 2u + std::size(cases));
}

// Something else in the export's place is passed over like another
// invoice's export.
TEST_F(Sale, ExportPassesOverWhatHoldsItsName) {
    // Both the plain name and the one with invoice number 3 are taken, so the export goes on to a
    // counter and becomes "-3-2".
    fs::create_directories(Xport("JohnSmith.rtf"));  // a folder in the file's place
    harness::WriteFile(Xport("JohnSmith-3.rtf"), "another");
    SwitchExports(s, true, true);
    s.Press("MainForm", "SaveSale");
    // Finding the names taken is no error: the confirmation stays the last message.
    EXPECT_EQ(s.LastMessage(), kSaved);
    EXPECT_TRUE(fs::is_directory(Xport("JohnSmith.rtf")));
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith-3.rtf")), "another");
    EXPECT_TRUE(fs::exists(Xport("JohnSmith-3-2.rtf")));
    EXPECT_TRUE(fs::is_directory(Xport("JohnSmith")));
}

// A delete moves the invoices after it up a number: the next sale that takes
// a number an earlier export had is another invoice, and passes over that
// export's file.
TEST_F(Sale, AfterADeleteANewSaleLeavesTheExportOfTheNumberItTakes) {
    SwitchExports(s, true, false);
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.Main().FoundPosition, 3);
    // Replaces the content with a text that can be recognised, so any later write to the file
    // would show.
    harness::WriteFile(Xport("JohnSmith.rtf"), "the export of the sale now numbered 2");
    // Selects the first invoice for the delete. Three records become two, the exported sale moves
    // from 3 to 2, and the next sale is number 3 again.
    s.Main().FoundPosition = 1;
    s.Press("MainForm", "DeleteCustomer");
    ASSERT_EQ(s.LastMessage(), "\"Customer\" Deleted From Database.");
    NewSale();
    s.Press("MainForm", "SaveSale");
    ASSERT_EQ(s.Main().FoundPosition, 3);
    EXPECT_EQ(harness::ReadFile(Xport("JohnSmith.rtf")), "the export of the sale now numbered 2");
    // The plain name is taken, so the new sale's number is added to it.
    EXPECT_TRUE(fs::exists(Xport("JohnSmith-3.rtf")));
}

// A file that cannot be created ends the sale with the platform's message,
// after the recording; the customer folder is not created.
TEST_F(Sale, ExportFileThatCannotBeCreated) {
    platform::FaultyFileSystem faulty(platform::RealFiles());
    platform::SetFiles(&faulty);
    struct Restore {
        ~Restore() { platform::SetFiles(nullptr); }
    } restore;
    // The second open is the export's, so the recording goes through and only the file fails.
    faulty.FailAt(2, platform::FaultOp::Open, true);  // the first open is the append's
    SwitchExports(s, true, true);
    s.Press("MainForm", "SaveSale");
    // The checks below read files, so the faulty layer is taken out first. The Restore object
    // still covers an earlier exit, and setting null twice changes nothing.
    platform::SetFiles(nullptr);
    // Compares only the beginning, as the path follows it.
    EXPECT_EQ(s.LastMessage().rfind("Cannot create file ", 0), 0u) << s.LastMessage();
    EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
    EXPECT_FALSE(fs::exists(Xport("JohnSmith")));
    EXPECT_FALSE(fs::exists(Xport("JohnSmith.rtf")));
    // The record and the count of 3 stand, since the failure came after the recording.
    EXPECT_EQ(Records(s).size(), 3u);
    EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 3");
}

}  // namespace
