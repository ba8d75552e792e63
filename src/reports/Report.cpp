// The sales report window: its controls, the scan of Invoice.dat, and the
// sales report file.
#include "Report.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "ReportFile.h"
#include "ReportWindow.h"
#include "desk/HeadedGrid.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "help/Help.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "settings/Options.h"
#include "store/RecordFile.h"

namespace reports {

using namespace forms;

TReportForm::TReportForm(desk::Windows& windows) : Form("ReportForm", "Invoice Report", 477, 397), W(windows) {
    RemoveMinMaxBoxes();
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Product Sales Report", {8, 4, 461, 236});
    Invoice = desk::AddHeadedGrid(*this, GroupBox2, "Invoice", 4, 108, 11, ScrollBars::Vertical, {4, 18, 453, 214});
    GroupBox3 = AddCaptioned<GroupBox>(*this, this, "GroupBox3", "Total Sales", {8, 244, 461, 110});
    Totals = desk::AddHeadedGrid(*this, GroupBox3, "Totals", 4, 108, 2, ScrollBars::None, {8, 18, 441, 42});
    TotalLabor = desk::AddHeadedGrid(*this, GroupBox3, "TotalLabor", 1, 107, 2, ScrollBars::None, {8, 64, 113, 42});
    GroupBox2->OnDblClick = [this] { GroupBox2DblClick(); };
    GroupBox3->OnDblClick = [this] { GroupBox3DblClick(); };

    StartReport = AddButton(*this, this, "StartReport", "Report", "Invoice Report", "update", {8, 358, 90, 32});
    SaveReport = AddButton(*this, this, "SaveReport", "Save", "Save Invoice Report", "save", {104, 358, 90, 32});
    LoadReport = AddButton(*this, this, "LoadReport", "Open", "Open Invoice Report", "open", {200, 358, 90, 32});
    CloseReport = AddButton(*this, this, "CloseReport", "Close", "Close Invoice Report", "close", {296, 358, 90, 32});
    StartReport->OnClick = [this] { StartReportClick(); };
    SaveReport->OnClick = [this] { SaveReportClick(); };
    LoadReport->OnClick = [this] { LoadReportClick(); };
    CloseReport->OnClick = [this] { CloseReportClick(); };

    AddReportDialogs(*this, "Invoice", SaveDialog1, OpenDialog1);
}

// --- handlers ---

void TReportForm::StartReportClick() {
    desk::TMainForm& main = *W.MainForm;
    ClearSalesReport();
    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy("Scanning Invoice Database......Busy"));
    MessageDlg(kReadyToGenerate, MsgType::Information, MsgButtons::Ok);
    ScanInvoices();
    main.DataBaseStatus->SetCaption(desk::TMainForm::kReady);
    MessageDlg("Report Complete!", MsgType::Information, MsgButtons::Ok);
    main.Gauge1->SetProgress(0);
}

void TReportForm::SaveReportClick() {
    SaveDialog1->InitialDir = W.MainForm->Files.ExportFolder;
    if (!SaveDialog1->Execute()) return;
    const int count = NextSalesRow;
    std::vector<std::string> lines{std::to_string(count)};
    for (int row = 1; row <= count; ++row)
        for (int col = 0; col < 4; ++col) lines.push_back(Invoice->Cell(col, row));
    for (int col = 0; col < 4; ++col) lines.push_back(Totals->Cell(col, 1));
    lines.push_back(TotalLabor->Cell(0, 1));
    lines.push_back(SearchModeText);
    WriteReportFile(SaveDialog1->FileName, lines);
    MessageDlg("Report Saved!", MsgType::Information, MsgButtons::Ok);
}

void TReportForm::LoadReportClick() {
    OpenDialog1->InitialDir = W.MainForm->Files.ExportFolder;
    if (!OpenDialog1->Execute()) return;
    ClearSalesReport();
    const ReportFileText file = ReadReportFile(OpenDialog1->FileName, 4);
    NextSalesRow = file.Count;
    std::size_t line = 0;
    for (int row = 1; row <= file.Count; ++row)
        for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, file.Line(line++));
    for (int col = 0; col < 4; ++col) Totals->SetCell(col, 1, file.Line(line++));
    TotalLabor->SetCell(0, 1, file.Line(line++));
    SearchModeText = file.Line(line++);
    SizeSalesGrid();
    MessageDlg("Report Loaded!", MsgType::Information, MsgButtons::Ok);
}

void TReportForm::CloseReportClick() { Close(); }

void TReportForm::GroupBox2DblClick() { help::OpenInformationIndex(W, "Product Sales Report:"); }

void TReportForm::GroupBox3DblClick() { help::OpenInformationIndex(W, "Total Sales:"); }

// --- operations ---

void TReportForm::ClearSalesReport() {
    for (int row = 1; row <= NextSalesRow; ++row)
        for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, "");
    for (int col = 0; col < 4; ++col) Totals->SetCell(col, 1, "");
    TotalLabor->SetCell(0, 1, "");
    NextSalesRow = 1;
}

// Every comparison is exact: case-sensitive, nothing trimmed. With no mode
// selected nothing matches and the mode text stays.
void TReportForm::MatchSearchMode() {
    const desk::TMainForm& main = *W.MainForm;
    const settings::TOptionsForm& options = *W.OptionsForm;
    const store::InvoiceRecord& record = main.InvoiceBuffer;
    if (options.FullName->Checked()) {
        InvoiceMatches = main.FirstName->Text() + main.LastName->Text() == record.FirstName + record.LastName;
        SearchModeText = "First & Last Name";
    } else if (options.FirstName->Checked()) {
        InvoiceMatches = main.FirstName->Text() == record.FirstName;
        SearchModeText = "First Name";
    } else if (options.LastName->Checked()) {
        InvoiceMatches = main.LastName->Text() == record.LastName;
        SearchModeText = "Last Name";
    } else if (options.SearchDate->Checked()) {
        InvoiceMatches = main.TodaysDate->Text() == record.Date;
        SearchModeText = "Date " + main.TodaysDate->Text();
    } else if (options.PhoneNumber->Checked()) {
        InvoiceMatches = main.Phone->Text() == record.Phone;
        SearchModeText = "Phone Number";
    } else if (options.Invoice->Checked()) {
        InvoiceMatches = true;
        SearchModeText = "All Invoices";
    } else {
        InvoiceMatches = false;
    }
}

// Reads exactly InvoiceCount records: a shorter file ends the scan with
// "Read beyond end of file", leaving what was filled so far.
void TReportForm::ScanInvoices() {
    desk::TMainForm& main = *W.MainForm;
    store::InvoiceRecord& record = main.InvoiceBuffer;
    ShippingSum = TaxSum = LaborSum = SubTotalSum = TotalSum = 0;
    main.Gauge1->SetMaxValue(main.InvoiceCount);
    auto file = store::RecordFile<store::InvoiceRecord>::OpenForReading(main.Files.InvoiceDat);
    for (int n = 0; n < main.InvoiceCount; ++n) {
        main.Gauge1->AddProgress(1);
        file.Read(record);
        MatchSearchMode();
        if (!InvoiceMatches) continue;
        ShippingSum = desk::AddAmounts(ShippingSum, desk::ReadAmount(record.Shipping));
        TaxSum = desk::AddAmounts(TaxSum, desk::ReadAmount(record.Tax));
        LaborSum = desk::AddAmounts(LaborSum, desk::ReadAmount(record.Labor));
        SubTotalSum = desk::AddAmounts(SubTotalSum, desk::ReadAmount(record.SubTotal));
        TotalSum = desk::AddAmounts(TotalSum, desk::ReadAmount(record.Total));
        for (int k = 0; k < record.LineIndex - 1; ++k) AddSalesLine(k);
    }
    Totals->SetCell(0, 1, desk::AmountText(ShippingSum));
    Totals->SetCell(1, 1, desk::AmountText(TaxSum));
    Totals->SetCell(2, 1, desk::AmountText(SubTotalSum));
    Totals->SetCell(3, 1, desk::AmountText(TotalSum));
    TotalLabor->SetCell(0, 1, desk::AmountText(LaborSum));
    file.Close();
    SizeSalesGrid();
}

// --- helpers ---

void TReportForm::AddSalesLine(int k) {
    const store::InvoiceRecord& record = W.MainForm->InvoiceBuffer;
    const std::string& product = record.LineProduct[k];
    const std::string& price = record.LinePrice[k];
    if (int row = FindSalesRow(product, price); row > 0) {
        // Units are whole numbers as stored: a sum beyond them is refused, never wrapped.
        std::int64_t units = std::int64_t{platform::StrToInt(Invoice->Cell(1, row))} +
                             platform::StrToInt(record.LineQuantity[k]);
        if (units > std::numeric_limits<std::int32_t>::max() || units < std::numeric_limits<std::int32_t>::min())
            throw platform::Error("Integer overflow");
        desk::Amount money =
            desk::AddAmounts(desk::ReadAmount(Invoice->Cell(3, row)), desk::ReadAmount(record.LineAmount[k]));
        Invoice->SetCell(1, row, std::to_string(units));
        Invoice->SetCell(3, row, desk::AmountText(money));
        return;
    }
    Invoice->SetCell(0, NextSalesRow, product);
    Invoice->SetCell(1, NextSalesRow, record.LineQuantity[k]);
    Invoice->SetCell(2, NextSalesRow, price);
    Invoice->SetCell(3, NextSalesRow, record.LineAmount[k]);
    ++NextSalesRow;
}

int TReportForm::FindSalesRow(const std::string& product, const std::string& price) const {
    for (int row = NextSalesRow - 1; row >= 1; --row)
        if (Invoice->Cell(0, row) == product && Invoice->Cell(2, row) == price) return row;
    return 0;
}

void TReportForm::SizeSalesGrid() {
    desk::FitHeadedGrid(*Invoice, NextSalesRow, kReportShownRows, kReportWideColumn, kReportNarrowColumn);
}

}  // namespace reports
