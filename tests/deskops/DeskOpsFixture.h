#pragma once
// Saved invoices and products written as files before the program starts, and
// the helpers that read them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/Session.h"
#include "platform/Convert.h"
#include "platform/RollbackJournal.h"
#include "settings/Options.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace deskops {

enum { kProduct, kQuantity, kPrice, kAmount };
enum { kShipping, kTax, kSubTotal, kTotal };

struct SavedLine {
    std::string Product, Quantity, Price, Amount;
};

inline store::InvoiceRecord SavedInvoice(const std::string& first, const std::string& last,
                                         const std::vector<SavedLine>& lines = {},
                                         const std::string& date = "12/1/26", const std::string& phone = "555-0100") {
    store::InvoiceRecord r;
    r.FirstName = first;
    r.LastName = last;
    r.Street = "1 " + last + " Rd";
    r.City = "Dover";
    r.State = "DE";
    r.Zip = "19901";
    r.Date = date;
    r.Phone = phone;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        r.LineProduct[k] = lines[k].Product;
        r.LineQuantity[k] = lines[k].Quantity;
        r.LinePrice[k] = lines[k].Price;
        r.LineAmount[k] = lines[k].Amount;
    }
    r.Shipping = "0";
    r.Tax = "0.50";
    r.SubTotal = "9.00";
    r.Total = "9.50";
    r.Labor = "1.25";
    r.LineIndex = static_cast<std::int32_t>(lines.size()) + 1;
    return r;
}

template <class Record>
std::string Bytes(const std::vector<Record>& records) {
    std::string bytes;
    for (const Record& r : records) {
        char record[Record::Size];
        r.Encode(record);
        bytes.append(record, sizeof record);
    }
    return bytes;
}

inline store::ProductRecord SavedProduct(const std::string& name, const std::string& stock) {
    store::ProductRecord p;
    p.SupplierName = "Acme";
    p.Product = name;
    p.Price = "1.00";
    p.Stock = stock;
    p.WeightOz = "1";
    return p;
}

// A program started on saved files, with helpers that work the desk.
class SavedFiles {
public:
    // Writes the files, starts the program and lets the invoice count run.
    void Start(const std::vector<store::InvoiceRecord>& invoices,
               const std::vector<store::ProductRecord>& products = {}) {
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), Bytes(invoices));
        if (!products.empty()) harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), Bytes(products));
        s.StartAndSettle();
        s.Backend.Messages.clear();
    }
    void SearchBy(const std::string& mode) { s.Check("OptionsForm", mode, true); }
    // Find, answering the match boxes in turn (unscripted ones with OK).
    void Find(const std::vector<forms::ModalResult>& answers = {}) {
        for (auto a : answers) s.Backend.Answer(a);
        s.Press("MainForm", "FindCustomer");
    }
    // The Invoice mode stops at the record at this position.
    void FindAt(int position) {
        SearchBy("Invoice");
        std::vector<forms::ModalResult> answers(static_cast<std::size_t>(position - 1), forms::ModalResult::Ok);
        answers.push_back(forms::ModalResult::Cancel);
        Find(answers);
        s.Backend.Messages.clear();
    }
    // The files as the program reads them: a change that failed and could
    // not be undone is rolled back first.
    std::string FileAsRead(const std::string& relative, const std::string& programPath) {
        platform::SettleLeftChange(programPath);
        return harness::ReadFile(s.PathOf(relative));
    }
    std::vector<store::InvoiceRecord> Invoices() {
        std::string bytes = FileAsRead("Invoices/Invoice.dat", s.Main().Files.InvoiceDat);
        std::vector<store::InvoiceRecord> records;
        for (std::size_t at = 0; at + store::InvoiceRecord::Size <= bytes.size(); at += store::InvoiceRecord::Size)
            records.push_back(store::InvoiceRecord::Decode(bytes.data() + at));
        return records;
    }
    std::vector<store::ProductRecord> Products() {
        std::string bytes = FileAsRead("Inventory/Inventory.dat", s.Main().Files.InventoryDat);
        std::vector<store::ProductRecord> records;
        for (std::size_t at = 0; at + store::ProductRecord::Size <= bytes.size(); at += store::ProductRecord::Size)
            records.push_back(store::ProductRecord::Decode(bytes.data() + at));
        return records;
    }
    // The stock stored for the product; -1 when no record has its name.
    std::int64_t StockOf(const std::string& name) {
        for (const auto& p : Products())
            if (p.Product == name) return platform::StrToInt(p.Stock);
        return -1;
    }
    bool Listed(const std::string& name) {
        for (const auto& item : s.Main().ProductListing->Items())
            if (item == name) return true;
        return false;
    }
    bool Shown(const std::string& text) {
        for (const auto& m : s.Messages())
            if (m.Text == text) return true;
        return false;
    }
    std::string Line(int col, int row) { return s.Main().Invoice->Cell(col, row); }
    std::string Total(int col) { return s.Main().Totals->Cell(col, 1); }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& m : s.Messages()) texts.push_back(m.Text);
        return texts;
    }

    harness::Session s;
};

class Database : public ::testing::Test, public SavedFiles {};

// Five invoices, customer k at position k.
inline std::vector<store::InvoiceRecord> FiveCustomers() {
    std::vector<store::InvoiceRecord> records;
    for (int k = 1; k <= 5; ++k)
        records.push_back(SavedInvoice("C" + std::to_string(k), "Last" + std::to_string(k),
                                       {{"Widget", std::to_string(k), "1.00", std::to_string(k) + ".00"}}));
    return records;
}

}  // namespace deskops
