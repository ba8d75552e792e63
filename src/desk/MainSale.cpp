// Saving the invoice on the desk as a sale, exporting it, and printing it.
#include "Main.h"
#include "forms/Backend.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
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

// A customer name that could take an export path out of the export folder.
bool LeavesExportFolder(const std::string& name) {
    const std::string separatorsAndNul("/\\\0", 3);
    return name.empty() || name == "." || name == ".." || name.find_first_of(separatorsAndNul) != std::string::npos;
}

}  // namespace

void TMainForm::SaveSaleClick() {
    if (!InvoiceEmpty && SalePending) {
        DataBaseStatus->SetCaption(Busy("Up Dating Invoice Database......Busy"));
        if (MessageDlg("Record this \"Invoice\" to the database?", MsgType::Confirmation, MsgButtons::OkCancel) ==
            ModalResult::Ok) {
            auto file = InvoiceFile::OpenForScanAndAppend(Files.InvoiceDat);
            file.SkipToEnd(InvoiceBuffer);
            InvoiceDeskToBuffer();
            file.Append(InvoiceBuffer);
            file.Close();
            ++InvoiceCount;
            InvoiceNumber = InvoiceCount;
            Label12->SetCaption("Invoice Count#: " + std::to_string(InvoiceCount));
            DataBaseStatus->SetCaption(kReady);
            MessageDlg("\"Invoice\" Saved To Database.", MsgType::Information, MsgButtons::Ok);
            SalePending = false;
        }
    }
    W.InvoiceForm->LayoutInvoice();
    ExportInvoice();
    DataBaseStatus->SetCaption(kReady);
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
    InvoiceBuffer.Labor = FitText(LaborAmount->Text(), layout::Labor.Capacity);
    InvoiceBuffer.LineIndex = LineIndex;
}

void TMainForm::PrintInvoiceClick() {
    if (!W.OptionsForm->PrintDialog1->Execute()) return;
    W.InvoiceForm->LayoutInvoice();
    W.InvoiceForm->Invoice->Print(Caption());
}

void TMainForm::OptionsSettingsClick() { W.OptionsForm->ShowModal(); }

// The file and the folder are named after the customer as the boxes stand. A
// name that would reach outside the export folder is refused like any file
// that cannot be created, before anything is written.
void TMainForm::ExportInvoice() {
    const settings::TOptionsForm& options = *W.OptionsForm;
    if (!options.EmailInvoiceOn() && !options.CustomerFolderOn()) return;
    const std::string name = FirstName->Text() + LastName->Text();
    const std::string folder = Files.ExportFolder + "/" + name;
    const std::string rtfFile = folder + ".rtf";
    if (LeavesExportFolder(name)) throw platform::CannotCreateFile(options.EmailInvoiceOn() ? rtfFile : folder);
    if (options.EmailInvoiceOn()) W.InvoiceForm->Invoice->SaveToFile(rtfFile);
    if (options.CustomerFolderOn()) platform::Files().MakeFolder(folder);
}

}  // namespace desk
