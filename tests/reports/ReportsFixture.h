/*
 * Turns short lists of texts into fixed-size records, replaces the running program's files with
 * them, and reads report grids back as rows of text. SetUp has to run first, since it starts the
 * session the other methods work on. A test then saves its records, which also refreshes the
 * desk's count or listing, runs a report and compares whole rows. Numbers stay text up to the
 * file, so 5 and 5.00 are stored as different prices.
 */
#pragma once
// A started program with saved invoices and products written straight into
// its record files, so a test controls every stored text.
#include <gtest/gtest.h>

#include "harness/Session.h"
#include "reports/Invoice.h"
#include "reports/Report.h"
#include "reports/Stock.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace reportsfixture {

struct Line {
    std::string Product, Quantity, Price, Amount;
};

// Tests fill this by position: {{}, "1", "0", "0", "0", "0", "Ann"} sets Total to 1 and FirstName
// to Ann. A member inserted in between would shift the texts after it, and still compile if it is
// a string.
struct Sale {
    std::vector<Line> Lines;
    std::string Total = "0", Shipping = "0", Tax = "0", SubTotal = "0", Labor = "0";
    std::string FirstName = "Ann", LastName = "Smith", Date = "12/21/26", Phone = "555-0100";
};

inline store::InvoiceRecord RecordOf(const Sale& sale) {
    store::InvoiceRecord r;
    r.FirstName = sale.FirstName;
    r.LastName = sale.LastName;
    r.Date = sale.Date;
    r.Phone = sale.Phone;
    for (std::size_t k = 0; k < sale.Lines.size(); ++k) {
        r.LineProduct[k] = sale.Lines[k].Product;
        r.LineQuantity[k] = sale.Lines[k].Quantity;
        r.LinePrice[k] = sale.Lines[k].Price;
        r.LineAmount[k] = sale.Lines[k].Amount;
    }
    // One more than the number of lines: a sale without lines stores 1, one with three lines
    // stores 4.
    r.LineIndex = static_cast<std::int32_t>(sale.Lines.size()) + 1;
    r.Shipping = sale.Shipping;
    r.Tax = sale.Tax;
    r.SubTotal = sale.SubTotal;
    r.Total = sale.Total;
    r.Labor = sale.Labor;
    return r;
}

struct Product {
    std::string Name, Stock, Price;
};

inline std::vector<std::string> Cells(const forms::StringGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cell(col, row));
    return cells;
}

class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartAndSettle();
        // Drops what start-up showed, so a test can count messages from its own first action.
        s.Backend.Messages.clear();
        desk::TMainForm& m = s.Main();
        // These four texts equal the defaults of Sale, so a default sale matches a search by name,
        // phone or date.
        m.FirstName->SetText("Ann");
        m.LastName->SetText("Smith");
        m.Phone->SetText("555-0100");
        m.TodaysDate->SetText("12/21/26");
    }

    // Replaces Invoice.dat and counts it, as a reload of the database does.
    void SaveInvoices(const std::vector<Sale>& sales) {
        std::string bytes;
        for (const Sale& sale : sales) {
            char record[store::InvoiceRecord::Size];
            RecordOf(sale).Encode(record);
            // Appends the full record size, zero bytes included, so the next record starts at a
            // multiple of Size.
            bytes.append(record, sizeof record);
        }
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), bytes);
        s.Main().CountInvoices();
    }
    // Replaces Inventory.dat and lists it, as the desk does at start-up.
    void SaveProducts(const std::vector<Product>& products) {
        std::string bytes;
        for (const Product& p : products) {
            store::ProductRecord r;
            r.Product = p.Name;
            r.Stock = p.Stock;
            r.Price = p.Price;
            r.SupplierName = "Acme";
            char record[store::ProductRecord::Size];
            r.Encode(record);
            bytes.append(record, sizeof record);
        }
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), bytes);
        s.Main().ProductListing->ClearItems();
        s.Main().LoadProductListing();
    }
    void SearchBy(const std::string& radioName) {
        s.Find<forms::RadioButton>("OptionsForm", radioName).SetChecked(true);
    }

    reports::TReportForm& Sales() { return *s.W().ReportForm; }
    reports::TStockForm& Stock() { return *s.W().StockForm; }
    std::vector<std::string> SalesRow(int row) { return Cells(*Sales().Invoice, row); }
    std::vector<std::string> SalesTotals() {
        auto cells = Cells(*Sales().Totals, 1);
        // Labor stands in a grid of its own and is put last, after the cells of Totals.
        cells.push_back(Sales().TotalLabor->Cell(0, 1));
        return cells;
    }
    std::vector<std::string> StockRow(int row) { return Cells(*Stock().Inventory, row); }
    std::string Status() { return s.Text("MainForm", "DataBaseStatus"); }
    std::string Export(const std::string& name) { return s.PathOf("Xport/" + name).string(); }
    // Needs at least one message shown, since back() on an empty list is undefined.
    forms::MsgType LastType() { return s.Messages().back().Type; }

    harness::Session s;
};

}  // namespace reportsfixture
