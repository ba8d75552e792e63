/*
 * Works the desk through one harness session and times each user action, then checks on the desk
 * or on disk that the action did its work. Usually a method gives the Repeater an untimed
 * preparation, the timed call and, where a go must be judged on its own, a check to run after it;
 * FindLast, MoveAndUndo and Sale write that loop out themselves. The actions share the session and
 * its data files, so sales and deletes stay for whatever runs next, and positions taken from
 * shape_ hold only while the generated invoices keep their places.
 */
#include "DeskActions.h"

#include <fstream>

#include "Baselines.h"
#include "reports/Invoice.h"
#include "reports/Report.h"
#include "reports/Stock.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"

namespace bench {

using forms::ModalResult;

namespace {
// The customer of every sale the benchmark records: no generated invoice has this phone.
constexpr const char* kSalePhone = "555-010-0100";
}  // namespace

// The repeater is kept by reference and must outlive this object, while the shape is copied. The
// checks tie the folder to that shape: one made with another number of products fails here, before
// any index worked out from shape_.Products is used.
DeskActions::DeskActions(const std::filesystem::path& folder, const DataShape& shape, Repeater& repeater)
    : shape_(shape), repeater_(repeater), s_(folder.string()) {
    s_.StartAndSettle();
    Expect(s_.LastMessage() == "Database Ready!!!", "the start-up through the harness ends with \"Database Ready!!!\"");
    Expect(s_.Main().ProductListing->Count() == shape_.Products, "the listing holds every product after start-up");
    ClearRecord();
}

void DeskActions::Expect(bool holds, const std::string& what) const {
    if (!holds) throw DriveFault("expected: " + what + "; the last message was \"" + s_.LastMessage() + "\"");
}

// The scripted backend keeps every message and gauge value; each go starts
// with an empty record, so that one go's memory is its own.
void DeskActions::ClearRecord() {
    s_.Backend.Messages.clear();
    s_.Backend.GaugeLog.clear();
}

std::uintmax_t DeskActions::InvoiceFileSize() const {
    return std::filesystem::file_size(s_.PathOf("Invoices/Invoice.dat"));
}

// Compares with the generated number, so it must come before Sale and DeleteMiddle, which change
// how many invoices the file holds.
Sample DeskActions::CountInvoices() {
    Sample sample = repeater_.Repeat(
        "count of invoices", [&] { ClearRecord(); }, [&] { s_.Main().CountInvoices(); });
    Expect(s_.Main().InvoiceCount == shape_.Invoices, "CountInvoices counts every invoice");
    return sample;
}

Sample DeskActions::RefillListing() {
    desk::TMainForm& m = s_.Main();
    Sample sample = repeater_.Repeat(
        "listing refill (harness)", [&] { ClearRecord(); },
        [&] {
            m.ProductListing->ClearItems();
            m.LoadProductListing();
        });
    Expect(m.ProductListing->Count() == shape_.Products, "the refilled listing holds every product");
    return sample;
}

Sample DeskActions::InventoryReport() {
    Sample sample = repeater_.Repeat(
        "inventory report", [&] { ClearRecord(); }, [&] { s_.Press("StockForm", "StartReport"); });
    Expect(s_.LastMessage() == "Report Complete!", "the inventory report completes");
    Expect(s_.W().StockForm->InventoryRowCount == shape_.Products, "the inventory report has a row per product");
    return sample;
}

Sample DeskActions::SalesReport() {
    Sample sample = repeater_.Repeat(
        "sales report",
        [&] {
            // Set ahead of ClearRecord, so that anything the option's click leaves in the record
            // is gone before the report starts.
            s_.Check("OptionsForm", "Invoice", true);
            ClearRecord();
        },
        [&] { s_.Press("ReportForm", "StartReport"); });
    Expect(s_.LastMessage() == "Report Complete!", "the sales report completes");
    Expect(s_.W().ReportForm->SearchModeText == "All Invoices", "the sales report is of all invoices");
    Expect(s_.W().ReportForm->NextSalesRow > 1, "the sales report has product rows");
    return sample;
}

// The two positions part once invoices have been deleted: the phone belongs to the place the
// invoice was generated at, and expectedPosition is where it stands in the file now. After two
// deletes at 50000, the phone of 50002 is found at 50000.
void DeskActions::FindByPhone(int phonePosition, int expectedPosition) {
    s_.Check("OptionsForm", "PhoneNumber", true);
    s_.Main().Phone->SetText(PhoneOf(phonePosition));
    ClearRecord();
    s_.Backend.Answer(ModalResult::Cancel);
    s_.Press("MainForm", "FindCustomer");
    // A find that matched nothing would leave the Cancel for a later question.
    Expect(s_.Main().FoundPosition == expectedPosition && !s_.Messages().empty() &&
               s_.Messages().front().Text == "Found 1 Match(s): Continue To \"Next\"?",
           "the find by phone stops at invoice " + std::to_string(expectedPosition));
}

// The search has to pass the whole generated file to reach its match. Setting the option and the
// phone is left out of the time, which is why FindByPhone, with its press inside, cannot serve
// here. An earlier delete would move the invoice to a lower position and fail the check.
Sample DeskActions::FindLast() {
    const int last = shape_.Invoices;
    Sample sample;
    while (repeater_.More(sample)) {
        s_.Check("OptionsForm", "PhoneNumber", true);
        s_.Main().Phone->SetText(PhoneOf(last));
        ClearRecord();
        s_.Backend.Answer(ModalResult::Cancel);
        sample.Add(repeater_.Go("find", [&] { s_.Press("MainForm", "FindCustomer"); }));
        Expect(s_.Main().FoundPosition == last && s_.Messages().size() == 1,
               "the find stops at the last invoice, its one match");
    }
    return sample;
}

void DeskActions::NewInvoiceWith(int productIndex) {
    s_.Press("MainForm", "NewInvoice");
    s_.PickItem("MainForm", "ProductListing", productIndex);
    // Holds only if the listing keeps the order of Inventory.dat, which the indexes used by the
    // callers rely on.
    Expect(s_.Text("MainForm", "Product") == ProductNameOf(productIndex), "the picked product is shown");
}

void DeskActions::MoveAndUndo(Sample& move, Sample& undo) {
    desk::TMainForm& m = s_.Main();
    const int product = shape_.Products / 2;
    // Only move is asked for more goes, so undo gets one go for each of them, however long its own
    // take.
    while (repeater_.More(move)) {
        NewInvoiceWith(product);
        ClearRecord();
        move.Add(repeater_.Go("product move", [&] { s_.Press("MainForm", "Purchase"); }));
        // LineIndex is one more than the lines on the invoice: 1 when empty, 2 here, 26 for the 25
        // lines of ReturnToStock.
        Expect(m.LineIndex == 2 && m.Invoice->Cell(0, 1) == ProductNameOf(product),
               "the move puts one line on the invoice");
        s_.ClickCell("MainForm", "Invoice", 0, 1);
        ClearRecord();
        undo.Add(repeater_.Go("undo", [&] { s_.Press("MainForm", "UndoPurchase"); }));
        Expect(m.LineIndex == 1 && m.InvoiceEmpty, "the undo takes the line off");
    }
}

Sample DeskActions::ReturnToStock() {
    desk::TMainForm& m = s_.Main();
    return repeater_.Repeat(
        "return",
        [&] {
            NewInvoiceWith(0);
            for (int line = 0; line < kReturnedLines; ++line) {
                // Spreads the lines over the inventory: with 10000 products the step is 400, so
                // the picks are 0, 400 and on to 9600. Below 25 products the step is 0 and each
                // line takes the first product.
                s_.PickItem("MainForm", "ProductListing", line * (shape_.Products / kReturnedLines));
                s_.Press("MainForm", "Purchase");
            }
            Expect(m.LineIndex == kReturnedLines + 1, "the invoice to return has its lines");
            ClearRecord();
        },
        [&] { s_.Press("MainForm", "ReturnToStock"); },
        [&] { Expect(m.LineIndex == 1, "the return empties the invoice"); });
}

Sample DeskActions::Sale() {
    desk::TMainForm& m = s_.Main();
    std::uintmax_t sizeBefore = 0;
    int countBefore = 0;
    Sample sample;
    while (repeater_.More(sample)) {
        NewInvoiceWith(shape_.Products / 3);
        m.FirstName->SetText("Walk");
        m.LastName->SetText("In");
        m.Street->SetText("1 Market St");
        m.City->SetText("Dover");
        m.State->SetText("DE");
        m.Zip->SetText("19901");
        m.Phone->SetText(kSalePhone);
        s_.Press("MainForm", "Purchase");
        Expect(m.LineIndex == 2, "the sale has its line");
        // Read after the purchase and right before the sale, so the differences checked below come
        // from SaveSale alone.
        sizeBefore = InvoiceFileSize();
        countBefore = m.InvoiceCount;
        ClearRecord();
        sample.Add(repeater_.Go("sale", [&] { s_.Press("MainForm", "SaveSale"); }));
        Expect(m.InvoiceCount == countBefore + 1 && InvoiceFileSize() == sizeBefore + store::InvoiceRecord::Size,
               "the sale appends one invoice");
    }
    return sample;
}

Sample DeskActions::UpdateMiddle() {
    const int middle = shape_.Invoices / 2;
    std::uintmax_t sizeBefore = 0;
    return repeater_.Repeat(
        "UpDate of a saved invoice",
        [&] {
            FindByPhone(middle, middle);
            sizeBefore = InvoiceFileSize();
            ClearRecord();
        },
        [&] { s_.Press("MainForm", "UpDateCustomer"); },
        [&] {
            Expect(s_.LastMessage() == "\"Customer Invoice Updated.\"" && InvoiceFileSize() == sizeBefore,
                   "the update replaces the invoice");
        });
}

Sample DeskActions::DeleteMiddle() {
    const int middle = shape_.Invoices / 2;
    // Counts the goes of this one call. With 100000 invoices the first three look for the phones
    // of 50000, 50001 and 50002, each found at position 50000. A second call would begin at 50000
    // again, whose invoice is gone.
    int deleted = 0, countBefore = 0;
    return repeater_.Repeat(
        "Delete of a saved invoice",
        [&] {
            // Each delete moves the next invoice up into the middle.
            FindByPhone(middle + deleted, middle);
            countBefore = s_.Main().InvoiceCount;
            ClearRecord();
        },
        [&] { s_.Press("MainForm", "DeleteCustomer"); },
        [&] {
            ++deleted;
            Expect(
                s_.LastMessage() == "\"Customer\" Deleted From Database." && s_.Main().InvoiceCount == countBefore - 1,
                "the delete removes the invoice");
        });
}

Sample DeskActions::SaveInvoicesAs() {
    const std::filesystem::path copy = s_.PathOf("Xport/BenchCopy.dat");
    std::error_code ignored;
    Sample sample = repeater_.Repeat(
        "Save As of Invoice.dat",
        [&] {
            // Each go writes a new file, so the size checked afterwards cannot be that of the copy
            // before it.
            std::filesystem::remove(copy, ignored);
            ClearRecord();
            s_.Backend.ChooseFile(copy.string());
        },
        [&] { s_.Menu("SaveInvoice"); },
        [&] {
            Expect(
                s_.LastMessage() == "\"Invoice Data\" copied." && std::filesystem::file_size(copy) == InvoiceFileSize(),
                "the Save As copies Invoice.dat");
        });
    std::filesystem::remove(copy, ignored);
    return sample;
}

// The database opened is a copy of the working one, so the desk's data stay.
// It is on the disk before its baseline runs: a copy still being written
// back would slow whichever comes after it.
void DeskActions::PrepareOpenSource() {
    std::filesystem::copy_file(s_.PathOf("Invoices/Invoice.dat"), OpenSource(),
                               std::filesystem::copy_options::overwrite_existing);
    SyncFileSystem(ExportFolder());
}

Sample DeskActions::OpenInvoices() {
    const std::filesystem::path source = OpenSource();
    // The desk's own count and not shape_.Invoices: the source is a copy of the file as earlier
    // sales and deletes left it.
    const int count = s_.Main().InvoiceCount;
    Sample sample = repeater_.Repeat(
        "Open of an invoice database",
        [&] {
            ClearRecord();
            s_.Backend.ChooseFile(source.string());
        },
        [&] { s_.Menu("OpenInvoiceDatabase"); },
        [&] {
            s_.Backend.FireTimers();  // the count of the opened invoices, untimed
            Expect(s_.LastMessage() == "Database Ready!!!" && s_.Main().InvoiceCount == count,
                   "the opened database holds every invoice");
        });
    std::error_code ignored;
    std::filesystem::remove(source, ignored);
    return sample;
}

// Takes BenchExport.rtf, BenchExport-7.rtf and BenchExport-7-2.rtf up to BenchExport-7-20001.rtf,
// so BenchExport-7-20002 is the first free name. The 7 has to match number in Export.
void DeskActions::TakeExportNames() {
    auto take = [&](const std::string& name) {
        takenNames_.push_back(ExportFolder() / name);
        // The temporary stream is closed at the end of the statement, so the 20000 files never
        // stand open together.
        std::ofstream(takenNames_.back()) << "taken";
    };
    take("BenchExport.rtf");
    take("BenchExport-7.rtf");
    for (int k = 2; k < kTakenNames + 2; ++k) take("BenchExport-7-" + std::to_string(k) + ".rtf");
}

void DeskActions::FreeExportNames() {
    std::error_code ignored;
    for (const auto& path : takenNames_) std::filesystem::remove(path, ignored);
    takenNames_.clear();
}

// The export writes the invoice's rich-text file and its PDF under one name.
Sample DeskActions::Export(bool namesTaken) {
    desk::TMainForm& m = s_.Main();
    settings::TOptionsForm& options = *s_.W().OptionsForm;
    // The same menu item is pressed once more at the end, so here it is pressed only when the
    // option is off.
    if (!options.EmailInvoiceOn()) s_.Menu("GenerateEmailInvoice1");
    m.FirstName->SetText("Bench");
    m.LastName->SetText("Export");
    const int number = 7;
    const std::string stem =
        namesTaken ? "BenchExport-" + std::to_string(number) + "-" + std::to_string(kTakenNames + 2) : "BenchExport";
    const std::filesystem::path rtf = ExportFolder() / (stem + ".rtf"), pdf = ExportFolder() / (stem + ".pdf");
    s_.W().InvoiceForm->LayoutInvoice();
    std::error_code ignored;
    auto removeWritten = [&] {
        std::filesystem::remove(rtf, ignored);
        std::filesystem::remove(pdf, ignored);
    };
    Sample sample = repeater_.Repeat(
        namesTaken ? "export, numbered names taken" : "export, no name taken",
        [&] {
            // Without this the second go would find its name taken by the first and export under
            // another.
            removeWritten();
            m.FoundPosition = number;
            m.ExportedFiles.clear();
            s_.Backend.Pdfs.clear();
            ClearRecord();
        },
        [&] { m.ExportInvoice(); },
        [&] {
            Expect(std::filesystem::exists(rtf) && std::filesystem::exists(pdf),
                   "the export takes the first free name for both its files");
        });
    removeWritten();
    // Put back so that no later action takes position 7 for an invoice it has found.
    m.FoundPosition = 0;
    m.ExportedFiles.clear();
    s_.Menu("GenerateEmailInvoice1");
    return sample;
}

}  // namespace bench
