// The sales report window: its controls, the scan of Invoice.dat, and the
// sales report file.
#include "Report.h"

#include <cstdint>
#include <vector>

#include "ledger/ReportFile.h"
#include "ledger/SalesTally.h"
#include "ReportWindow.h"
#include "ledger/HeadedGrid.h"
#include "desk/Main.h"
#include "desk/SelectedSearch.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "help/Help.h"
#include "platform/Errors.h"
#include "ledger/WorkingFileGuard.h"
#include "store/RecordFile.h"

namespace reports {

using namespace forms;

TReportForm::TReportForm(desk::Windows& windows) : Form("ReportForm", "Invoice Report", 477, 397), W(windows) {
    RemoveMinMaxBoxes();
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Product Sales Report", {8, 4, 461, 236});
    Invoice = ledger::AddHeadedGrid(*this, GroupBox2, "Invoice", 4, 108, 11, ScrollBars::Vertical, {4, 18, 453, 214});
    GroupBox3 = AddCaptioned<GroupBox>(*this, this, "GroupBox3", "Total Sales", {8, 244, 461, 110});
    Totals = ledger::AddHeadedGrid(*this, GroupBox3, "Totals", 4, 108, 2, ScrollBars::None, {8, 18, 441, 42});
    TotalLabor = ledger::AddHeadedGrid(*this, GroupBox3, "TotalLabor", 1, 107, 2, ScrollBars::None, {8, 64, 113, 42});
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
    // The tally in ScanInvoices starts from NextSalesRow, so the clear must come first to set it
    // back to 1 and to blank the rows and totals of the previous report.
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
    if (ledger::RefuseWorkingFile(W.MainForm->Files.WorkingFiles(), SaveDialog1->FileName)) return;
    // The count is NextSalesRow itself, so the row at that index is saved too. Straight after a
    // clear it is 1, and the file gets one blank row: 4 grid cells, 4 totals, the labor and the
    // mode text, 10 cells in all. LoadReportClick reads them back in this same order, so the two
    // must change together.
    const int count = NextSalesRow;
    std::vector<std::string> cells;
    for (int row = 1; row <= count; ++row)
        for (int col = 0; col < 4; ++col) cells.push_back(Invoice->Cell(col, row));
    for (int col = 0; col < 4; ++col) cells.push_back(Totals->Cell(col, 1));
    cells.push_back(TotalLabor->Cell(0, 1));
    cells.push_back(SearchModeText);
    ledger::WriteReportFile(SaveDialog1->FileName, ledger::kSalesReportFile, count, cells);
    MessageDlg("Report Saved!", MsgType::Information, MsgButtons::Ok);
}

void TReportForm::LoadReportClick() {
    OpenDialog1->InitialDir = W.MainForm->Files.ExportFolder;
    if (!OpenDialog1->Execute()) return;
    // The clear works from the old NextSalesRow and so has to run before the file's count replaces
    // it. Otherwise a longer report shown before would leave its last rows below the loaded ones.
    ClearSalesReport();
    const ledger::ReportFileText file = ledger::ReadReportFile(OpenDialog1->FileName, ledger::kSalesReportFile);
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
    // Row NextSalesRow is included because LoadReportClick fills the rows up to and including that
    // one. The mode text and the grid's size are left as they are.
    for (int row = 1; row <= NextSalesRow; ++row)
        for (int col = 0; col < 4; ++col) Invoice->SetCell(col, row, "");
    for (int col = 0; col < 4; ++col) Totals->SetCell(col, 1, "");
    TotalLabor->SetCell(0, 1, "");
    NextSalesRow = 1;
}

// One pass over exactly InvoiceCount records, each tested in its stored
// bytes; an error leaves the rows found so far in the grid and the buffer
// holding the last record read, as a record-by-record scan does. A count that
// is not the file's (a count that failed) is taken again from the file and
// shown first, so a report never reads fewer invoices than the file holds.
void TReportForm::ScanInvoices() {
    desk::TMainForm& main = *W.MainForm;
    // ClearSalesReport blanks only the cells, so the sums have to be set to zero here or a second
    // scan would add to the first one's.
    ShippingSum = TaxSum = LaborSum = SubTotalSum = TotalSum = 0;
    main.Gauge1->SetMaxValue(main.InvoiceCount);
    auto file = store::RecordFile<store::InvoiceRecord>::OpenForReading(main.Files.InvoiceDat);
    // The loop below runs to main.InvoiceCount and not to this count, so the recount has to be
    // reported to the main form before the loop starts.
    if (const int count = file.Count(); count != main.InvoiceCount) {
        main.InvoicesRecounted(count);
        main.Gauge1->SetMaxValue(count);
    }
    // The key is taken once, before the first record, so every record of the scan is tested
    // against the same selection.
    const ledger::SearchKey key = desk::SelectedSearchKey(W);
    ledger::SalesTally tally(*Invoice, NextSalesRow);
    store::RecordReader reader(file.File(), store::InvoiceRecord::Size);
    // Runs once on either way out of the loop. It writes the tally's rows to the grid, moves
    // NextSalesRow on to match them, and decodes only the last record read. When no record was
    // read, Last gives null and InvoiceBuffer keeps what it had.
    auto keepWhatWasRead = [&] {
        tally.WriteTo(*Invoice);
        NextSalesRow = tally.NextRow();
        if (reader.Last()) main.InvoiceBuffer = store::InvoiceRecord::Decode(reader.Last());
    };
    try {
        for (int n = 0; n < main.InvoiceCount; ++n) {
            main.Gauge1->AddProgress(1);
            const char* stored = reader.Next();
            if (!stored) throw platform::InOutError(platform::kReadBeyondEnd);
            // With no mode selected nothing matches and the mode text stays.
            if (key.Any()) SearchModeText = key.ModeText();
            InvoiceMatches = key.Matches(stored);
            if (InvoiceMatches) AddInvoice(stored, tally);
        }
    } catch (...) {
        // The rows must be kept before the error goes on to the caller. The code after the loop is
        // then skipped, so the total cells stay blank instead of showing sums of part of the file.
        keepWhatWasRead();
        throw;
    }
    keepWhatWasRead();
    // Columns 0 to 3 hold shipping, tax, sub total and total, the order in which LayoutInvoice
    // reads the main form's totals. Labor has a grid of its own.
    Totals->SetCell(0, 1, ledger::AmountText(ShippingSum));
    Totals->SetCell(1, 1, ledger::AmountText(TaxSum));
    Totals->SetCell(2, 1, ledger::AmountText(SubTotalSum));
    Totals->SetCell(3, 1, ledger::AmountText(TotalSum));
    TotalLabor->SetCell(0, 1, ledger::AmountText(LaborSum));
    file.Close();
    SizeSalesGrid();
}

// --- helpers ---

void TReportForm::AddInvoice(const char* stored, ledger::SalesTally& tally) {
    namespace L = store::invoice_layout;
    // Each amount is read straight from the record's stored bytes, so a matching invoice is summed
    // without being decoded whole.
    auto add = [&](ledger::Amount& sum, store::FieldSpec field) {
        sum = ledger::AddAmounts(sum, ledger::ReadStoredAmount(store::StoredBytes(stored, field)));
    };
    add(ShippingSum, L::Shipping);
    add(TaxSum, L::Tax);
    add(LaborSum, L::Labor);
    add(SubTotalSum, L::SubTotal);
    add(TotalSum, L::Total);
    // The stored index is one past the last line, as in LayoutInvoice, so one less is the number
    // of lines: 4 gives 3 lines and 1 gives none.
    const int lineIndex = store::InvoiceRecord::StoredLineIndex(stored);
    tally.AddLines(stored, lineIndex - 1);
}

void TReportForm::SizeSalesGrid() {
    // The fit depends on NextSalesRow, so callers set it first: ScanInvoices from the tally,
    // LoadReportClick from the file's count.
    ledger::FitHeadedGrid(*Invoice, NextSalesRow, kReportShownRows, kReportWideColumn, kReportNarrowColumn);
}

}  // namespace reports
