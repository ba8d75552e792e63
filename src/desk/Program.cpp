/*
 * Builds every window up front, keeps it alive for the life of the program, and links the windows
 * through one shared table of plain pointers, so that a form such as the main one reaches the
 * others without owning them.
 */
#include "Program.h"

#include "About.h"
#include "Main.h"
#include "Title.h"
#include "forms/Backend.h"
#include "help/Help.h"
#include "reports/Invoice.h"
#include "reports/Report.h"
#include "reports/Stock.h"
#include "settings/Options.h"

namespace desk {

// Members are destroyed in reverse order, so the main window goes last.
struct Program::Owned {
    std::unique_ptr<TMainForm> Main;
    std::unique_ptr<reports::TStockForm> Stock;
    std::unique_ptr<settings::TOptionsForm> Options;
    std::unique_ptr<reports::TInvoiceForm> Invoice;
    std::unique_ptr<reports::TReportForm> Report;
    std::unique_ptr<TTitleForm> Title;
    std::unique_ptr<help::THelpForm> Help;
    std::unique_ptr<TAboutForm> About;
};

Program::Program() : owned_(std::make_unique<Owned>()) {
    forms::SetApplicationTitle("Quorvane v3.0");
    Windows& w = windows_;
    // Each pointer is filled in only after its form is built, so a form's constructor can use just
    // the windows created above it.
    owned_->Main = std::make_unique<TMainForm>(w);
    w.MainForm = owned_->Main.get();
    owned_->Stock = std::make_unique<reports::TStockForm>(w);
    w.StockForm = owned_->Stock.get();
    owned_->Options = std::make_unique<settings::TOptionsForm>(w);
    w.OptionsForm = owned_->Options.get();
    owned_->Invoice = std::make_unique<reports::TInvoiceForm>(w);
    w.InvoiceForm = owned_->Invoice.get();
    owned_->Report = std::make_unique<reports::TReportForm>(w);
    w.ReportForm = owned_->Report.get();
    owned_->Title = std::make_unique<TTitleForm>(w);
    w.TitleForm = owned_->Title.get();
    owned_->Help = std::make_unique<help::THelpForm>(w);
    w.HelpForm = owned_->Help.get();
    owned_->About = std::make_unique<TAboutForm>(w);
    w.AboutForm = owned_->About.get();
}

// Defaulted here because deleting the owned windows needs the complete type, which the header only
// declares.
Program::~Program() = default;

std::vector<forms::Form*> Program::Forms() const {
    // The pointers are borrowed and die with this object.
    const Owned& o = *owned_;
    return {o.Main.get(),   o.Stock.get(), o.Options.get(), o.Invoice.get(),
            o.Report.get(), o.Title.get(), o.Help.get(),    o.About.get()};
}

int Program::Run() {
    // A backend must be installed before this call.
    forms::CurrentBackend()->Run(*windows_.MainForm);
    return windows_.MainForm->DataFolderRefused() ? 1 : 0;
}

}  // namespace desk
