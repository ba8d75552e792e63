// The ways a user's file was destroyed or a failure misreported, each as it
// was seen: a save over a working file, a failed save over an older file,
// appends not on the disk when reported saved, an error text cut at a NUL,
// and a database opened from a pipe or an endless device.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "forms/RichEdit.h"
#include "forms/RtfWriter.h"
#include "harness/Session.h"
#include "platform/Errors.h"
#include "platform/FaultyFileSystem.h"
#include "reports/Invoice.h"
#include "reports/Report.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace {

namespace fs = std::filesystem;
using forms::MsgType;

// Calls through to the real files, counting what was made durable.
class CountingFiles : public platform::FaultyFileSystem {
public:
    CountingFiles() : FaultyFileSystem(platform::RealFiles()) {}
    void Flush(int handle) override {
        ++Flushes;
        FaultyFileSystem::Flush(handle);
    }
    bool FlushFolder(const std::string& path) override {
        ++FolderFlushes;
        return FaultyFileSystem::FlushFolder(path);
    }
    int Flushes = 0, FolderFlushes = 0;
};

class Seen : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartAndSettle();
        s.Backend.Messages.clear();
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Invoices(2));
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), Products(3));
        s.Press("OptionsForm", "SaveOptions");
        harness::WriteFile(s.PathOf("Quorhelp.rtf"), "{\\rtf1 Help:\\par}");
        s.Backend.Messages.clear();
        platform::SetFiles(&files);
    }
    void TearDown() override { platform::SetFiles(nullptr); }

    static std::string Invoices(int n) {
        std::string bytes;
        for (int i = 1; i <= n; ++i) {
            store::InvoiceRecord r;
            r.FirstName = "C" + std::to_string(i);
            r.LineIndex = 1;
            char b[store::InvoiceRecord::Size];
            r.Encode(b);
            bytes.append(b, sizeof b);
        }
        return bytes;
    }
    static std::string Products(int n) {
        std::string bytes;
        for (int i = 1; i <= n; ++i) {
            store::ProductRecord p;
            p.Product = "P" + std::to_string(i);
            p.Stock = "5";
            p.Price = "1.00";
            char b[store::ProductRecord::Size];
            p.Encode(b);
            bytes.append(b, sizeof b);
        }
        return bytes;
    }
    // Every file and folder of the data folder, the files with their bytes.
    std::map<std::string, std::string> Snapshot() { return harness::Snapshot(s.Folder()); }
    std::string Path(const std::string& relative) { return s.PathOf(relative).string(); }

    harness::Session s;
    CountingFiles files;
};

// 2. Every save dialog refuses every working file, however it is named.
TEST_F(Seen, ASaveOverAWorkingFileIsRefused) {
    fs::create_symlink(s.PathOf("Options.dat"), s.PathOf("Xport/Settings.lnk"));
    const char* chosen[] = {"Invoices/Invoice.dat", "Inventory/Inventory.dat", "Options.dat",
                            "Quorhelp.rtf",         "Invoices/Invoice.tmp",    "Xport/../Inventory/Inventory.tmp",
                            "Xport/Settings.lnk"};
    const struct {
        const char* form;
        const char* control;  // a button of the form, or a menu command
    } saves[] = {{"ReportForm", "SaveReport"}, {"StockForm", "SaveReport"}, {"", "SaveInvoice"}, {"", "SaveInventory"}};
    const auto before = Snapshot();
    for (const auto& save : saves) {
        for (const char* file : chosen) {
            SCOPED_TRACE(std::string(save.control) + " " + save.form + " onto " + file);
            s.Backend.Messages.clear();
            s.Backend.ChooseFile(Path(file));
            if (*save.form)
                s.Press(save.form, save.control);
            else
                s.Menu(save.control);
            ASSERT_EQ(s.Messages().size(), 1u);
            EXPECT_EQ(s.Messages()[0].Type, MsgType::Warning);
            EXPECT_NE(s.Messages()[0].Text.find("is a working"), std::string::npos) << s.Messages()[0].Text;
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

// 3. A save onto an existing file that fails at any step keeps that file whole.
TEST_F(Seen, AFailedSaveKeepsTheFileItWouldReplace) {
    const std::string old = "an earlier copy that must survive";
    const struct {
        const char* what;
        std::function<void()> save;
        const char* target;
    } cases[] = {
        {"database save",
         [&] {
             s.Backend.ChooseFile(Path("Xport/Backup.dat"));
             s.Menu("SaveInventory");
         },
         "Xport/Backup.dat"},
        {"report save",
         [&] {
             s.Backend.ChooseFile(Path("Xport/Invoice.rpt"));
             s.Press("ReportForm", "SaveReport");
         },
         "Xport/Invoice.rpt"},
        {"invoice export",
         [&] {
             try {
                 s.W().InvoiceForm->Invoice->SaveToFile(Path("Xport/JohnSmith.rtf"));
                 forms::MessageDlg("exported", MsgType::Information, forms::MsgButtons::Ok);
             } catch (const platform::Error& e) {
                 forms::MessageDlg(e.what(), MsgType::Error, forms::MsgButtons::Ok);
             }
         },
         "Xport/JohnSmith.rtf"},
    };
    for (const auto& c : cases) {
        for (bool always : {false, true}) {
            int faulty = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << c.what << ", call " << n << (always ? " on" : " once"));
                ASSERT_LT(n, 60);
                harness::WriteFile(s.PathOf(c.target), old);
                s.Backend.Messages.clear();
                files.FailAt(n, platform::FaultOp::Any, always);
                c.save();
                const int fired = files.FaultsFired();
                files.Reset();
                ASSERT_FALSE(s.Messages().empty());
                EXPECT_EQ(fs::directory_iterator(s.PathOf("Xport"))->path().filename(), fs::path(c.target).filename())
                    << "a temporary file was left";
                if (fired == 0) {
                    EXPECT_NE(s.Messages().back().Type, MsgType::Error);
                    EXPECT_NE(harness::ReadFile(s.PathOf(c.target)), old);
                    break;
                }
                ++faulty;
                EXPECT_EQ(s.Messages().back().Type, MsgType::Error);
                EXPECT_EQ(harness::ReadFile(s.PathOf(c.target)), old);
            }
            EXPECT_GE(faulty, 3);
            fs::remove(s.PathOf(c.target));
        }
    }
}

// 5. What is reported as saved is on the disk first: the appended record and
// the rename of every replacement are flushed before the box says so.
TEST_F(Seen, ReportedSavesAreFlushedFirst) {
    int flushesWhenSaid = -1, folderFlushesWhenSaid = -1;
    s.Backend.WhenAsked = [&](const forms::ShownMessage& m) -> std::optional<forms::ModalResult> {
        if (m.Type == MsgType::Information) {
            flushesWhenSaid = files.Flushes;
            folderFlushesWhenSaid = files.FolderFlushes;
        }
        return std::nullopt;
    };
    const std::function<void()> saves[] = {
        [&] { s.Press("OptionsForm", "SaveOptions"); },
        [&] {
            s.Backend.ChooseFile(Path("Xport/Copy.dat"));
            s.Menu("SaveInvoice");
        },
        [&] {
            s.Backend.ChooseFile(Path("Xport/Invoice.rpt"));
            s.Press("ReportForm", "SaveReport");
        },
        [&] {
            s.Backend.ChooseFile(Path("Xport/Copy.dat"));
            s.Menu("OpenInventoryDatabase");
        },
    };
    for (const auto& save : saves) {
        files.Flushes = files.FolderFlushes = 0;
        flushesWhenSaid = folderFlushesWhenSaid = -1;
        save();
        EXPECT_GE(flushesWhenSaid, 1);
        EXPECT_GE(folderFlushesWhenSaid, 1);
    }
}

// 6. A stored quantity whose length byte counts NUL padding: the report's
// error shows the whole text.
TEST_F(Seen, AnErrorTextIsNotCutAtANul) {
    store::InvoiceRecord r;
    r.FirstName = "Ann";
    r.LineProduct[0] = "Bolt";
    r.LineQuantity[0] = std::string("50\0\0", 4);
    r.LinePrice[0] = "1.00";
    r.LineAmount[0] = "50.00";
    r.LineIndex = 2;
    r.Shipping = r.Tax = r.SubTotal = r.Total = r.Labor = "0";
    char bytes[store::InvoiceRecord::Size];
    r.Encode(bytes);
    // The second sale of the product is the one that adds up the quantities.
    harness::WriteFile(s.PathOf("Invoices/Invoice.dat"),
                       std::string(bytes, sizeof bytes) + std::string(bytes, sizeof bytes));
    s.Main().InvoiceCount = 2;
    s.Check("OptionsForm", "Invoice", true);
    s.Press("ReportForm", "StartReport");
    EXPECT_EQ(s.LastMessage(), "'50\u2400\u2400' is not a valid integer value");
}

// 7. A pipe or a device chosen as a database is refused at once (no wait
// for a writer, no copy until the disk is full), and nothing is replaced.
TEST_F(Seen, APipeOrDeviceIsNeverOpenedOrSavedTo) {
    alarm(30);  // a hang fails the run instead of holding it
    ASSERT_EQ(::mkfifo(Path("Xport/Pipe.dat").c_str(), 0666), 0);
    const auto before = Snapshot();
    for (const std::string& chosen : {Path("Xport/Pipe.dat"), std::string("/dev/zero")}) {
        for (const char* command : {"OpenInvoiceDatabase", "OpenInventoryDatabase", "SaveInvoice", "SaveInventory"}) {
            SCOPED_TRACE(std::string(command) + " " + chosen);
            s.Backend.Messages.clear();
            s.Backend.ChooseFile(chosen);
            s.Menu(command);
            ASSERT_EQ(s.Messages().size(), 1u);
            EXPECT_EQ(s.Messages()[0].Type, MsgType::Error);
            EXPECT_EQ(s.Messages()[0].Text, "File access denied");
            EXPECT_TRUE(s.Backend.EnabledTimers().empty());
            EXPECT_EQ(Snapshot(), before);
        }
        s.Backend.Messages.clear();
        s.Backend.ChooseFile(chosen);
        s.Press("StockForm", "LoadReport");
        EXPECT_EQ(s.LastMessage(), "File access denied");
    }
    alarm(0);
}

}  // namespace
