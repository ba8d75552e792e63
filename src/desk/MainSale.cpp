// Saving the invoice on the desk as a sale, exporting it, and printing it.
#include <exception>
#include <utility>

#include "Main.h"
#include "forms/Backend.h"
#include "ledger/NumberedName.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/LastingFolders.h"
#include "reports/Invoice.h"
#include "settings/Options.h"
#include "store/RecordFile.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using InvoiceFile = store::RecordFile<store::InvoiceRecord>;

namespace {

// A new sale's question: one that names the customer when the name boxes
// still hold their captions, so that no sale goes to "FirstName LastName"
// unnoticed.
std::pair<std::string, MsgType> RecordQuestion(const std::string& first, const std::string& last) {
    if (first != "FirstName" && last != "LastName")
        return {"Record this \"Invoice\" to the database?", MsgType::Confirmation};
    return {
        "The customer is still \"" + first + " " + last + "\". Record this \"Invoice\" to the database all the same?",
        MsgType::Warning};
}

// A customer name that could take an export path out of the export folder.
bool LeavesExportFolder(const std::string& name) {
    const std::string separatorsAndNul("/\\\0", 3);
    return name.empty() || name == "." || name == ".." || name.find_first_of(separatorsAndNul) != std::string::npos;
}

}  // namespace

// A new sale is appended; a desk that shows a saved invoice (found, or
// recorded by an earlier Sale) saves its changes into that invoice as UpDate
// does, so no line is ever recorded twice. The export follows what this press
// recorded: a sale cancelled, or one with nothing to record, writes none.
void TMainForm::SaveSaleClick() {
    bool recorded = false;
    ShowExported({});
    if ((!InvoiceEmpty && SalePending) || HasUnsavedChanges()) {
        DataBaseStatus->SetCaption(Busy(kUpDating));
        std::string customer;
        if (FoundPosition > 0 && ReadFoundCustomer(customer)) {
            Gauge1->SetMaxValue(InvoiceCount);
            if (MessageDlg("Are you sure you want to \"Update\" this customer " + customer + "?", MsgType::Confirmation,
                           MsgButtons::OkCancel) == ModalResult::Ok)
                recorded = UpdateFoundInvoice();
        } else if (const auto [question, type] = RecordQuestion(FirstName->Text(), LastName->Text());
                   MessageDlg(question, type, MsgButtons::OkCancel) == ModalResult::Ok) {
            RecordSale();
            recorded = true;
        }
    }
    W.InvoiceForm->LayoutInvoice();
    if (recorded) ExportInvoice();
    DataBaseStatus->SetCaption(kReady);
}

// Once the record is appended and on the disk the sale counts as recorded,
// whatever fails after: the count advances and the desk shows the invoice as
// found, so a second press cannot record it again. Its number is its place
// in the file.
void TMainForm::RecordSale() {
    DataBaseStatus->SetCaption(Busy(kUpDating));
    auto file = InvoiceFile::OpenForScanAndAppend(Files.InvoiceDat);
    file.SkipToEnd(InvoiceBuffer);
    const int position = file.Count() + 1;
    InvoiceDeskToBuffer();
    file.Append(InvoiceBuffer);
    InvoiceCount = position;
    InvoiceNumber = position;
    FoundPosition = position;
    SalePending = false;
    UnsavedStock.clear();
    Label12->SetCaption("Invoice Count#: " + std::to_string(InvoiceCount));
    try {
        file.Close();
    } catch (const std::exception&) {
        // The record was flushed by the append: a failing close loses nothing.
    }
    DataBaseStatus->SetCaption(kReady);
    MessageDlg("\"Invoice\" Saved To Database.", MsgType::Information, MsgButtons::Ok);
}

void TMainForm::InvoiceDeskToBuffer() {
    namespace layout = store::invoice_layout;
    using store::FitText;
    ClearInvoiceLines();
    InvoiceBuffer.FirstName = FitText(FirstName->Text(), layout::FirstName.Capacity);
    InvoiceBuffer.LastName = FitText(LastName->Text(), layout::LastName.Capacity);
    InvoiceBuffer.Street = FitText(Street->Text(), layout::Street.Capacity);
    InvoiceBuffer.City = FitText(City->Text(), layout::City.Capacity);
    InvoiceBuffer.State = FitText(State->Text(), layout::State.Capacity);
    InvoiceBuffer.Zip = FitText(Zip->Text(), layout::Zip.Capacity);
    InvoiceBuffer.Date = FitText(TodaysDate->Text(), layout::Date.Capacity);
    InvoiceBuffer.Phone = FitText(Phone->Text(), layout::Phone.Capacity);
    for (int row = 1; row < LineIndex && row <= store::MaxInvoiceLines; ++row) {
        auto k = static_cast<std::size_t>(row - 1);
        InvoiceBuffer.LineProduct[k] = FitText(Invoice->Cell(0, row), layout::LineProduct(row).Capacity);
        InvoiceBuffer.LineQuantity[k] = FitText(Invoice->Cell(1, row), layout::LineQuantity(row).Capacity);
        InvoiceBuffer.LinePrice[k] = FitText(Invoice->Cell(2, row), layout::LinePrice(row).Capacity);
        InvoiceBuffer.LineAmount[k] = FitText(Invoice->Cell(3, row), layout::LineAmount(row).Capacity);
    }
    InvoiceBuffer.Shipping = FitText(Totals->Cell(0, 1), layout::Shipping.Capacity);
    InvoiceBuffer.Tax = FitText(Totals->Cell(1, 1), layout::Tax.Capacity);
    InvoiceBuffer.SubTotal = FitText(Totals->Cell(2, 1), layout::SubTotal.Capacity);
    InvoiceBuffer.Total = FitText(Totals->Cell(3, 1), layout::Total.Capacity);
    InvoiceBuffer.Labor = FitText(LaborText(), layout::Labor.Capacity);
    InvoiceBuffer.LineIndex = LineIndex;
}

// A print to a file offers the invoice's PDF name in the export folder.
void TMainForm::PrintInvoiceClick() {
    if (!W.OptionsForm->PrintDialog1->Execute(InvoicePdfName())) return;
    W.InvoiceForm->LayoutInvoice();
    W.InvoiceForm->Invoice->Print(Caption());
}

void TMainForm::OptionsSettingsClick() { W.OptionsForm->ShowModal(); }

// The files and the folder are named after the customer as the boxes
// stand. A name that would reach outside the export folder is refused like
// any file that cannot be created, before anything is written.
void TMainForm::ExportInvoice() {
    const settings::TOptionsForm& options = *W.OptionsForm;
    if (!options.EmailInvoiceOn() && !options.CustomerFolderOn()) return;
    const std::string name = FirstName->Text() + LastName->Text();
    const std::string folder = Files.ExportFolder + "/" + name;
    if (LeavesExportFolder(name)) throw platform::CannotCreateFile(options.EmailInvoiceOn() ? folder + ".rtf" : folder);
    if (options.EmailInvoiceOn()) {
        const std::string stem = ExportStemFor(folder);
        W.InvoiceForm->Invoice->SaveToFile(stem + ".rtf");
        ExportedFiles[FoundPosition].insert(stem + ".rtf");
        ShowExported({stem + ".rtf"});
        ExportInvoicePdf(stem + ".pdf");
        ShowExported({stem + ".rtf", stem + ".pdf"});
    }
    if (options.CustomerFolderOn()) platform::MakeFolderLasting(folder);
}

void TMainForm::ShowExported(const std::vector<std::string>& files) {
    std::string names, paths;
    for (const std::string& file : files) {
        names += (names.empty() ? "" : ", ") + file.substr(file.find_last_of('/') + 1);
        paths += (paths.empty() ? "" : "\n") + file;
    }
    ExportStatus->SetCaption(files.empty() ? "" : "Exported: " + names);
    ExportStatus->SetHint(paths);
}

// The sale is stored by now: a PDF that fails says so, and what failed.
void TMainForm::ExportInvoicePdf(const std::string& path) {
    try {
        W.InvoiceForm->Invoice->SaveToPdf(path, Caption());
    } catch (const std::exception& error) {
        throw platform::Error("The invoice is saved to the database, but its PDF could not be written: " +
                              std::string(error.what()));
    }
    ExportedFiles[FoundPosition].insert(path);
}

std::string TMainForm::InvoicePdfName() const {
    const std::string name = FirstName->Text() + LastName->Text();
    return LeavesExportFolder(name) ? "" : ExportStemFor(Files.ExportFolder + "/" + name) + ".pdf";
}

std::string TMainForm::SaveInvoicePdf(std::string path) {
    if (path.empty()) path = InvoicePdfName();
    if (path.empty())
        throw platform::CannotCreateFile(Files.ExportFolder + "/" + FirstName->Text() + LastName->Text() + ".pdf");
    W.InvoiceForm->LayoutInvoice();
    W.InvoiceForm->Invoice->SaveToPdf(path, Caption());
    if (FoundPosition > 0) ExportedFiles[FoundPosition].insert(path);
    return path;
}

// The customer's name when nothing has it yet, or when it is this invoice's
// own export of this run; otherwise the invoice number joins the name, and a
// count after it when even that name is taken. No export replaces a file
// that another invoice's export, or anything else, left there. The
// rich-text file and the PDF keep one name between them.
std::string TMainForm::ExportStemFor(const std::string& base) const {
    const auto own = FoundPosition > 0 ? ExportedFiles.find(FoundPosition) : ExportedFiles.end();
    auto mine = [&](const std::string& path) { return own != ExportedFiles.end() && own->second.contains(path); };
    auto usable = [&](const std::string& path) {
        return mine(path) || (!platform::Files().Exists(path) && !platform::Files().IsFolder(path));
    };
    auto bothUsable = [&](const std::string& stem) { return usable(stem + ".rtf") && usable(stem + ".pdf"); };
    if (bothUsable(base)) return base;
    // A new sale not yet recorded shows the number last counted.
    const std::string numbered = base + "-" + std::to_string(FoundPosition > 0 ? FoundPosition : InvoiceNumber);
    if (bothUsable(numbered)) return numbered;
    return ledger::FirstUsableNumbered(numbered + "-", {".rtf", ".pdf"}, mine, bothUsable);
}

}  // namespace desk
