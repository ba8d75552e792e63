#pragma once
// The eight windows of Quorvane. They are created once at start-up, in this
// order, and read each other's controls directly: what is on screen is the data.

namespace desk {
class TMainForm;
class TTitleForm;
class TAboutForm;
}  // namespace desk
namespace settings {
class TOptionsForm;
}
namespace reports {
class TStockForm;
class TInvoiceForm;
class TReportForm;
}  // namespace reports
namespace help {
class THelpForm;
}

namespace desk {

struct Windows {
    TMainForm* MainForm = nullptr;
    reports::TStockForm* StockForm = nullptr;
    settings::TOptionsForm* OptionsForm = nullptr;
    reports::TInvoiceForm* InvoiceForm = nullptr;
    reports::TReportForm* ReportForm = nullptr;
    TTitleForm* TitleForm = nullptr;
    help::THelpForm* HelpForm = nullptr;
    TAboutForm* AboutForm = nullptr;
};

}  // namespace desk
