// Options.dat: the first opening, the bytes a save writes, loading at
// start-up, a file too short to load, and saves that fail part way.
#include <gtest/gtest.h>

#include "OptionsBytes.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "settings/Options.h"

namespace {

using forms::MsgType;
using harness::Session;
using namespace settingstest;
namespace fs = std::filesystem;

// Checks the 164-byte settings record from both ends: sessions save it and the tests read its
// bytes, or the tests lay it out by hand and a session loads it at start-up. The small helpers
// below compare text fields by offset, flags from byte 154 on, and the chosen search mode in the
// window. A file has to be in the session's folder before StartAndSettle, because loading happens
// there. The last test makes saves fail at one file operation after another.
const char* const kModeRadios[] = {"FullName", "FirstName", "LastName", "SearchDate", "PhoneNumber", "Invoice"};

// A field's length byte sits at Offset and its characters follow. The gap to the next offset gives
// the capacity: 42 to 83 is 41 bytes, so Street holds 40 characters.
struct Text {
    std::size_t Offset;
    std::string Stored;
};

// Compares just the fields listed, so a test can name the ones it cares about. The offset in the
// message tells which field differed.
void ExpectTexts(const std::string& bytes, const std::vector<Text>& texts) {
    for (const Text& t : texts) EXPECT_EQ(FieldAt(bytes, t.Offset), t.Stored) << "field at " << t.Offset;
}

// Bytes 154 to 163: the five mode flags, the three check boxes, the two switches.
void ExpectFlags(const std::string& bytes, const std::vector<int>& flags) {
    // The list may be shorter than ten: five values check the mode flags alone and leave the check
    // boxes and switches out.
    for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(FlagAt(bytes, 154 + i), flags[i]) << "flag at " << 154 + i;
}

// Looks at all six radios, so a second one left checked fails too. The comparison is by
// characters, since one side is a std::string.
void ExpectSelectedMode(Session& s, const std::string& selected) {
    for (const char* radio : kModeRadios)
        EXPECT_EQ(s.Find<forms::RadioButton>("OptionsForm", radio).Checked(), radio == selected) << radio;
}

TEST(OptionsFile, FirstOpeningWritesTheWindowAsItStands) {
    Session s;
    s.StartAndSettle();
    s.Check("MainForm", "TaxEnable", true);
    s.Check("MainForm", "LaborEnable", true);
    // Start-up leaves its own message behind; clearing it lets the later check show that the first
    // opening saves without a word.
    s.Backend.Messages.clear();

    s.Press("MainForm", "OptionsSettings");
    EXPECT_EQ(s.Backend.ModalForms.back(), "OptionsForm");
    EXPECT_EQ(s.Text("OptionsForm", "TodaysDate"), "12/21/26");
    EXPECT_TRUE(s.Messages().empty());
    const std::string bytes = OptionsFile(s);
    ASSERT_EQ(bytes.size(), kRecordSize);
    ExpectTexts(bytes, {{0, "FirstName"},
                        {21, "LastName"},
                        {42, "Street"},
                        {83, "City"},
                        {108, "St"},
                        {111, "Zip"},
                        {122, "12/21/26"},
                        {133, "Phone"}});
    // Reads as Full Name at 154, tax at 159 and labor at 161. Shipping at 160 stays 0 because its
    // box was not checked.
    ExpectFlags(bytes, {1, 0, 0, 0, 0, 1, 0, 1, 0, 0});

    // Once the file exists, opening the window writes nothing.
    s.Type("OptionsForm", "Street", "9 New Road");
    // The Street text now differs from the stored one, so a second write would show up as changed
    // bytes.
    s.Press("MainForm", "OptionsSettings");
    EXPECT_EQ(OptionsFile(s), bytes);
}

// The settings' date field holds 10 characters: a ten-character short date
// is stored whole, a longer one as its fitted form with day, month and year.
TEST(OptionsFile, FirstOpeningStoresTodayWithinTheDateField) {
    // The second format would give "2026. 12. 21.", 13 characters, which is over the 10 of the
    // field; the fitted form "26.12.21" takes 8.
    const struct {
        const char *Format, *Stored;
    } cases[] = {{"mm/dd/yyyy", "12/21/2026"}, {"yyyy. mm. dd.", "26.12.21"}};
    for (const auto& c : cases) {
        Session s("", {2026, 12, 21}, c.Format);
        s.StartAndSettle();
        s.Press("MainForm", "OptionsSettings");
        EXPECT_EQ(s.Text("OptionsForm", "TodaysDate"), c.Stored) << c.Format;
        ExpectTexts(OptionsFile(s), {{122, c.Stored}});
    }
}

TEST(OptionsFile, SavedTextsAreCutToTheirCapacity) {
    // Street is given 45 characters and keeps 40, Phone 21 and keeps 20. In the City row the
    // accented letter is two bytes in the UTF-8 source text but one byte on disk, so the length
    // byte counts it once.
    const struct {
        const char* edit;
        std::string text;
        Text stored;
    } cases[] = {
        {"Street", "0123456789012345678901234567890123456789ABCDE", {42, "0123456789012345678901234567890123456789"}},
        {"TodaysDate", "12/21/2026", {122, "12/21/2026"}},
        {"Phone", "555-0100 extension 42", {133, "555-0100 extension 4"}},
        {"OwnerFirstName", "Margaret-Anne Louise Beatrice", {0, "Margaret-Anne Louise"}},
        {"State", "Delaware", {108, "De"}},
        {"City", "Caf\u00e9 Town", {83, "Caf\xe9 Town"}},  // Windows-1252 on disk
    };
    Session s;
    s.StartAndSettle();
    // SetText rather than Type, because typing stops earlier for some fields (Phone at 12
    // characters) and would not reach the record's capacity.
    for (const auto& c : cases) s.Find<forms::Edit>("OptionsForm", c.edit).SetText(c.text);
    s.Backend.Messages.clear();

    s.Press("OptionsForm", "SaveOptions");
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_EQ(s.Messages()[0].Type, MsgType::Information);
    EXPECT_EQ(s.Messages()[0].Text, "Option \"Settings Saved.\"");
    const std::string bytes = OptionsFile(s);
    ASSERT_EQ(bytes.size(), kRecordSize);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        ExpectTexts(bytes, {c.stored});
    }
}

TEST(OptionsFile, StartUpLoadsTheFirstRecordOfALongerFile) {
    std::string bytes(kRecordSize, '\x7f');  // the bytes after each text are not significant
    PutField(bytes, 0, "Ann");
    PutField(bytes, 21, "Baker");
    PutField(bytes, 42, "1 Main St");
    PutField(bytes, 83, "Dover");
    PutField(bytes, 108, "DE");
    PutField(bytes, 111, "19901");
    PutField(bytes, 122, "12/21/2026");
    PutField(bytes, 133, "555-0199-1234");
    // In order: Last Name mode, then tax on, shipping off, labor on, then email switch on and
    // customer folder off.
    const char flags[] = {0, 0, 1, 0, 0, 1, 0, 1, 1, 0};
    // The length is passed explicitly because the flags contain zero bytes, and the first of them
    // would end a C string.
    bytes.replace(154, sizeof flags, flags, sizeof flags);
    Session s;
    // 36 bytes of trailing text make the file 200 bytes long; they must be ignored on loading and
    // gone after the next save.
    harness::WriteFile(s.PathOf("Options.dat"), bytes + std::string(36, 'x'));
    // Checked before loading so that the stored 0 has something to clear; otherwise an ignored
    // flag would look the same as a loaded one.
    s.Main().ShippingEnable->SetChecked(true);

    s.StartAndSettle();
    ASSERT_EQ(s.Messages().size(), 1u) << "no reminder to enter the business name";
    EXPECT_EQ(s.Messages()[0].Text, "Database Ready!!!");
    const std::pair<const char*, const char*> edits[] = {
        {"OwnerFirstName", "Ann"}, {"OwnerLastName", "Baker"}, {"Street", "1 Main St"},      {"City", "Dover"},
        {"State", "DE"},           {"Zip", "19901"},           {"TodaysDate", "12/21/2026"}, {"Phone", "555-0199-1234"},
    };
    for (const auto& [edit, text] : edits) EXPECT_EQ(s.Text("OptionsForm", edit), text) << edit;
    ExpectSelectedMode(s, "LastName");
    EXPECT_TRUE(s.Main().TaxEnable->Checked());
    EXPECT_FALSE(s.Main().ShippingEnable->Checked());
    EXPECT_TRUE(s.Main().LaborEnable->Checked());
    EXPECT_EQ(s.W().OptionsForm->GenerateEmailInvoice1->Caption(), "\u2022 Email Invoice");
    EXPECT_EQ(s.W().OptionsForm->GenerateCustomerFolder1->Caption(), "  Customer Folder");
    EXPECT_TRUE(s.W().OptionsForm->EmailInvoiceOn());
    EXPECT_FALSE(s.W().OptionsForm->CustomerFolderOn());

    // The next save shortens the file to its one record, the switches kept.
    s.Press("OptionsForm", "SaveOptions");
    const std::string saved = OptionsFile(s);
    ASSERT_EQ(saved.size(), kRecordSize);
    ExpectTexts(saved, {{0, "Ann"}, {42, "1 Main St"}, {133, "555-0199-1234"}});
    ExpectFlags(saved, {0, 0, 1, 0, 0, 1, 0, 1, 1, 0});
}

TEST(OptionsFile, FileTooShortIsReportedAndStartUpGoesOn) {
    std::string record(kRecordSize, '\0');
    PutField(record, 0, "Ann");
    record[154 + 2] = 1;  // Search By: Last Name
    record[159] = 1;      // Taxable
    // An empty file, one cut inside the City field, and one lacking just its last flag. The last
    // two hold the whole name "Ann", so they show that a short record is not applied in part.
    for (std::size_t length : {std::size_t{0}, std::size_t{100}, kRecordSize - 1}) {
        SCOPED_TRACE(length);
        Session s;
        harness::WriteFile(s.PathOf("Options.dat"), record.substr(0, length));
        s.StartAndSettle();
        ASSERT_EQ(s.Messages().size(), 2u);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(s.Messages()[0].Text, "Read beyond end of file");
        EXPECT_EQ(s.Messages()[1].Text, "Database Ready!!!");
        EXPECT_EQ(s.Text("MainForm", "Label12"), "Invoice Count#: 0");
        // Still the window's default text, not "Ann".
        EXPECT_EQ(s.Text("OptionsForm", "OwnerFirstName"), "FirstName");
        ExpectSelectedMode(s, "FullName");
        EXPECT_FALSE(s.Main().TaxEnable->Checked());
        // Start-up must not replace the short file with a fresh record, so its length stays as
        // written.
        EXPECT_EQ(fs::file_size(s.PathOf("Options.dat")), length);
    }
}

// Saving and then starting again brings back the search mode, "Search By:
// Invoice" included although it has no flag of its own.
TEST(OptionsFile, SearchModeSurvivesARestart) {
    const struct {
        const char* radio;
        std::vector<int> flags;
    } cases[] = {
        {"FullName", {1, 0, 0, 0, 0}},   {"FirstName", {0, 1, 0, 0, 0}},   {"LastName", {0, 0, 1, 0, 0}},
        {"SearchDate", {0, 0, 0, 1, 0}}, {"PhoneNumber", {0, 0, 0, 0, 1}}, {"Invoice", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        // Declared before the sessions, so it is destroyed after them and the folder is removed
        // once they are done with it.
        DataFolder folder;
        {
            // The inner block ends this session before the next one starts on the same folder, so
            // the mode can pass between them by the file alone.
            Session s(folder.Path.string());
            s.StartAndSettle();
            s.Check("OptionsForm", c.radio, true);
            s.Press("OptionsForm", "SaveOptions");
            ExpectFlags(OptionsFile(s), c.flags);
        }
        Session s(folder.Path.string());
        s.StartAndSettle();
        // For Invoice all five flags are 0. Without a loaded file the mode would be Full Name, so
        // this also shows that the zeros were read.
        ExpectSelectedMode(s, c.radio);
    }
}

// Tests run as root, so faults are injected instead of taken from permissions.
class FaultyFiles {
public:
    // Faults is a member and is fully built before this body runs, so the pointer handed over is
    // to a finished object.
    FaultyFiles() { platform::SetFiles(&Faults); }
    // Takes the pointer back before Faults itself is destroyed, which happens after this body.
    ~FaultyFiles() { platform::SetFiles(nullptr); }
    platform::FaultyFileSystem Faults{platform::RealFiles()};
};

TEST(OptionsFile, FailedSaveLeavesTheOldSettingsWhole) {
    Session s;
    s.StartAndSettle();
    s.Press("OptionsForm", "SaveOptions");
    const std::string old = OptionsFile(s);
    s.Find<forms::Edit>("OptionsForm", "Street").SetText("9 New Road");

    // Installed after the first save, so that the old file is written without faults; declared
    // after the session, so it goes away first.
    FaultyFiles files;
    // Round n fails the n-th file operation of the save, which walks the fault through every step.
    // The loop ends in the first round where no fault fires, as the save then had fewer than n
    // operations.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Bounds the loop, which has no end condition of its own.
        ASSERT_LT(n, 20) << "the save never completed";
        files.Faults.FailAt(n, platform::FaultOp::Any, false, platform::kDiskFull);
        s.Backend.Messages.clear();
        s.Press("OptionsForm", "SaveOptions");
        if (files.Faults.FaultsFired() == 0) {
            ASSERT_EQ(s.Messages().size(), 1u);
            EXPECT_EQ(s.Messages()[0].Text, "Option \"Settings Saved.\"");
            EXPECT_EQ(FieldAt(OptionsFile(s), 42), "9 New Road");
            break;
        }
        ASSERT_EQ(s.Messages().size(), 1u);
        EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
        EXPECT_EQ(s.Messages()[0].Text, "Disk full");
        // Byte for byte the earlier file, whichever step failed, and below that no temporary file
        // is left beside it.
        EXPECT_EQ(OptionsFile(s), old);
        EXPECT_FALSE(fs::exists(s.PathOf("Options.tmp")));
    }
}

}  // namespace
