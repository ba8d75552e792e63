// The inventory report window: its controls, the scan of the product listing
// against Inventory.dat, and the inventory report file.
#include "Stock.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ReportWindow.h"
#include "desk/Main.h"
#include "forms/Backend.h"
#include "forms/Declare.h"
#include "help/Help.h"
#include "ledger/HeadedGrid.h"
#include "ledger/ReportFile.h"
#include "ledger/StoredProducts.h"
#include "ledger/WorkingFileGuard.h"
#include "platform/Ansi.h"
#include "platform/Errors.h"
#include "platform/RollbackJournal.h"

namespace reports {

using namespace forms;

TStockForm::TStockForm(desk::Windows& windows) : Form("StockForm", "Inventory Report", 478, 350), W(windows) {
    RemoveMinMaxBoxes();
    GroupBox2 = AddCaptioned<GroupBox>(*this, this, "GroupBox2", "Products Inventory", {8, 4, 462, 236});
    Inventory =
        ledger::AddHeadedGrid(*this, GroupBox2, "Inventory", 4, 108, 11, ScrollBars::Vertical, {4, 18, 454, 214});
    Inventory->SetAccessibleName("Products Inventory");
    ledger::RightAlign(*Inventory, {1, 2, 3});
    GroupBox3 = AddCaptioned<GroupBox>(*this, this, "GroupBox3", "Inventory Totals/Options", {8, 246, 462, 96});
    Totals = ledger::AddHeadedGrid(*this, GroupBox3, "Totals", 1, 108, 2, ScrollBars::None, {8, 18, 114, 42});
    Totals->SetAccessibleName("Inventory Totals");
    ledger::RightAlign(*Totals, {0});
    GroupBox2->SetHelpKeyword("Products Inventory:");
    GroupBox3->SetHelpKeyword("Inventory Totals/Options:");
    SetHelpKeyword("Inventory Report/Editor:");
    GroupBox2->OnDblClick = [this] { GroupBox2DblClick(); };
    GroupBox3->OnDblClick = [this] { GroupBox3DblClick(); };
    OnHelp = [this](const std::string& topic) { help::OpenInformationIndex(W, topic); };

    StartReport = AddButton(*this, GroupBox3, "StartReport", "Report", "Inventory Report", "update", {132, 24, 76, 30});
    SaveReport = AddButton(*this, GroupBox3, "SaveReport", "Save", "Save Inventory Report", "save", {214, 24, 76, 30});
    LoadReport = AddButton(*this, GroupBox3, "LoadReport", "Open", "Open Inventory Report", "open", {296, 24, 76, 30});
    CloseReport =
        AddButton(*this, GroupBox3, "CloseReport", "Close", "Close Inventory Report", "close", {378, 24, 76, 30});
    StartReport->OnClick = [this] { StartReportClick(); };
    SaveReport->OnClick = [this] { SaveReportClick(); };
    LoadReport->OnClick = [this] { LoadReportClick(); };
    CloseReport->OnClick = [this] { CloseReportClick(); };

    AddReportDialogs(*this, "Inventory", SaveDialog1, OpenDialog1);
}

// --- handlers ---

void TStockForm::StartReportClick() {
    desk::TMainForm& main = *W.MainForm;
    main.DataBaseStatus->SetCaption(desk::TMainForm::Busy("Scanning Inventory Database......Busy"));
    ClearInventoryReport();
    MessageDlg(kReadyToGenerate, MsgType::Information, MsgButtons::Ok);
    ScanInventory();
    main.DataBaseStatus->SetCaption(desk::TMainForm::kReady);
    MessageDlg("Report Complete!", MsgType::Information, MsgButtons::Ok);
    main.Gauge1->SetProgress(0);
}

void TStockForm::SaveReportClick() {
    SaveDialog1->InitialDir = W.MainForm->Files.ExportFolder;
    if (!SaveDialog1->Execute()) return;
    if (ledger::RefuseWorkingFile(W.MainForm->Files.WorkingFiles(), SaveDialog1->FileName)) return;
    const int count = InventoryRowCount;
    std::vector<std::string> cells;
    for (int row = 1; row <= count; ++row)
        for (int col = 0; col < 4; ++col) cells.push_back(Inventory->Cell(col, row));
    cells.push_back(Totals->Cell(0, 1));
    ledger::WriteReportFile(SaveDialog1->FileName, ledger::kInventoryReportFile, count, cells);
    MessageDlg("Report Saved!", MsgType::Information, MsgButtons::Ok);
}

void TStockForm::LoadReportClick() {
    OpenDialog1->InitialDir = W.MainForm->Files.ExportFolder;
    if (!OpenDialog1->Execute()) return;
    ClearInventoryReport();
    const ledger::ReportFileText file = ledger::ReadReportFile(OpenDialog1->FileName, ledger::kInventoryReportFile);
    InventoryRowCount = file.Count;
    std::size_t line = 0;
    for (int row = 1; row <= file.Count; ++row)
        for (int col = 0; col < 4; ++col) Inventory->SetCell(col, row, file.Line(line++));
    Totals->SetCell(0, 1, file.Line(line++));
    SizeInventoryGrid();
    MessageDlg("Report Loaded!", MsgType::Information, MsgButtons::Ok);
}

void TStockForm::CloseReportClick() { Close(); }

void TStockForm::GroupBox2DblClick() { help::OpenInformationIndex(W, GroupBox2->HelpKeyword()); }

void TStockForm::GroupBox3DblClick() { help::OpenInformationIndex(W, GroupBox3->HelpKeyword()); }

// --- operations ---

void TStockForm::ClearInventoryReport() {
    for (int row = 1; row <= InventoryRowCount; ++row)
        for (int col = 0; col < 4; ++col) Inventory->SetCell(col, row, "");
    Totals->SetCell(0, 1, "");
}

// Inventory.dat is read once and every product's first record is found by
// its stored name; each row shows what reading the file from its start up to
// that record shows, the gauge counting the records such readings take, and
// the buffer holding the record found for the last listed product.
void TStockForm::ScanInventory() {
    desk::TMainForm& main = *W.MainForm;
    // The listing is only read while the report is built.
    const std::vector<std::string>& listing = main.ProductListing->Items();
    InventoryTotal = 0;
    InventoryRowCount = 0;
    main.Gauge1->SetMaxValue(static_cast<int>(listing.size()));
    // With nothing listed the file is not opened.
    if (!listing.empty()) ValueListing(listing);
    Totals->SetCell(0, 1, ledger::AmountText(InventoryTotal));
    SizeInventoryGrid();
}

// --- helpers ---

void TStockForm::ValueListing(const std::vector<std::string>& listing) {
    desk::TMainForm& main = *W.MainForm;
    InventoryRowCount = 1;
    platform::SettleLeftChange(main.Files.InventoryDat);
    const ledger::StoredProducts products(main.Files.InventoryDat, listing);
    const char* last = products.Last();
    // The buffer ends up holding the last record a reading from the start
    // would have read; only that record is decoded.
    auto leaveInBuffer = [&](const char* stored) {
        if (stored) main.ProductBuffer = store::ProductRecord::Decode(stored);
    };
    std::int64_t recordsRead = 0;
    const char* read = nullptr;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        InventoryRowCount = static_cast<int>(i) + 1;
        const auto [found, stored] = products.Find(i);
        recordsRead += found > 0 ? found : products.Count();
        // Full after the first few products: no use showing it again.
        const int shown = static_cast<int>(std::min<std::int64_t>(recordsRead, main.Gauge1->MaxValue()));
        if (shown != main.Gauge1->Progress()) main.Gauge1->SetProgress(shown);
        read = found > 0 ? stored : last;
        if (found == 0 && products.EndsInPartRecord()) {
            leaveInBuffer(read);
            throw platform::InOutError(platform::kReadBeyondEnd);
        }
        if (found == 0) {
            ShowUnstoredProduct(InventoryRowCount, listing[i]);
            continue;
        }
        try {
            ValueProduct(InventoryRowCount, listing[i], read);
        } catch (...) {
            leaveInBuffer(read);
            throw;
        }
    }
    leaveInBuffer(read);
}

// The stock and the price are read where they lie in the stored record.
void TStockForm::ValueProduct(int row, const std::string& product, const char* stored) {
    namespace L = store::product_layout;
    const std::string_view stock = store::StoredBytes(stored, L::Stock);
    const std::string_view price = store::StoredBytes(stored, L::Price);
    const std::int32_t units = ledger::ReadStoredInt(stock);
    const ledger::Amount value = ledger::MultiplyAmount(ledger::ReadStoredAmount(price), units);
    InventoryTotal = ledger::AddAmounts(InventoryTotal, value);
    Inventory->SetCell(0, row, product);
    Inventory->SetCell(1, row, platform::FromAnsi(std::string(stock)));
    Inventory->SetCell(2, row, platform::FromAnsi(std::string(price)));
    Inventory->SetCell(3, row, ledger::AmountText(value));
}

// A listed name without a record (the file changed behind the listing)
// shows the name alone and adds nothing.
void TStockForm::ShowUnstoredProduct(int row, const std::string& product) {
    Inventory->SetCell(0, row, product);
    Inventory->SetCell(1, row, "");
    Inventory->SetCell(2, row, "");
    Inventory->SetCell(3, row, ledger::AmountText(0));
}

void TStockForm::SizeInventoryGrid() {
    ledger::FitHeadedGrid(*Inventory, InventoryRowCount + 1, kReportShownRows, kReportWideColumn, kReportNarrowColumn);
}

}  // namespace reports
