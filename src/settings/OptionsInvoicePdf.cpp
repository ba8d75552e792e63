// The invoice as a PDF from the settings menu: saved through a dialog, or
// attached to a new message in the desktop's mail composer.
#include <filesystem>

#include "Options.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "ledger/WorkingFileGuard.h"

namespace settings {

using namespace forms;

void TOptionsForm::WireInvoicePdfCommands() {
    auto command = [this](const char* name) -> MenuItem& { return dynamic_cast<MenuItem&>(*Find(name)); };
    command("SaveInvoicePdf1").OnClick = [this] { SaveInvoicePdf1Click(); };
    command("SendInvoiceEmail1").OnClick = [this] { SendInvoiceEmail1Click(); };

    SaveDialog3 = Add<FileDialog>(this, "SaveDialog3", DialogKind::Save);
    SaveDialog3->Title = "Save Invoice As PDF";
    SaveDialog3->Filter = "PDF Files|*.pdf";
    SaveDialog3->DefaultExt = "pdf";
    SaveDialog3->OverwritePrompt = true;
    SaveDialog3->HideReadOnly = true;
}

// The dialog offers the name the invoice's exports have, in the export
// folder. Laid out only once a file is chosen: a cancel leaves the editor as
// it was.
void TOptionsForm::SaveInvoicePdf1Click() {
    desk::TMainForm& main = *W.MainForm;
    SaveDialog3->InitialDir = main.Files.ExportFolder;
    SaveDialog3->FileName = std::filesystem::path(main.InvoicePdfName()).filename().string();
    if (!SaveDialog3->Execute()) return;
    if (ledger::RefuseWorkingFile(main.Files.WorkingFiles(), SaveDialog3->FileName)) return;
    const std::string saved = main.SaveInvoicePdf(SaveDialog3->FileName);
    MessageDlg("\"Invoice\" saved as " + saved, MsgType::Information, MsgButtons::Ok);
}

// The subject names the invoice and the business that sends it.
void TOptionsForm::SendInvoiceEmail1Click() {
    desk::TMainForm& main = *W.MainForm;
    const std::string pdf = main.SaveInvoicePdf();
    const std::string subject = "Invoice " + std::to_string(main.InvoiceNumber) + " from " + OwnerFirstName->Text() +
                                " " + OwnerLastName->Text();
    if (ComposeMail(subject, pdf)) return;
    MessageDlg("No mail program is set up to send the invoice. It is saved as " + pdf + ".", MsgType::Warning,
               MsgButtons::Ok);
}

}  // namespace settings
