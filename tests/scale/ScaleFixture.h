#pragma once
// A program started on a generated data folder, with the helpers that set up
// a search and compare what the windows show with what was worked out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GeneratedFolder.h"
#include "GridRow.h"
#include "InvoiceSearch.h"
#include "LabelAtMessages.h"
#include "SalesOracle.h"
#include "harness/Session.h"

namespace scale {

// A whole file in one read.
std::string ReadBytes(const std::filesystem::path& path);

class ScaleTest : public ::testing::Test {
protected:
    ScaleTest() : labels(s.Backend, *s.Main().Label12) {}

    const GeneratedFolder& Folder() { return SharedFolder(); }
    // Writes the two files, starts the program and lets the start-up chain
    // run; the messages of the start are kept.
    void StartOn(const std::string& invoiceBytes, const std::string& productBytes);
    void StartOnSharedFolder() { StartOn(Folder().InvoiceBytes, Folder().ProductBytes); }
    // Forgets the messages shown so far.
    void ClearMessages();

    // Selects the mode in the settings window and puts the texts on the desk.
    void SearchBy(const SearchKey& key);
    // Find, the match questions answered with these, then with OK.
    void Find(const std::vector<forms::ModalResult>& answers = {});
    // Find by the Invoice mode, stopped at the record at this 1-based position.
    void FindAt(int position);

    std::string InvoiceFile() { return ReadBytes(s.PathOf("Invoices/Invoice.dat")); }
    std::string ProductFile() { return ReadBytes(s.PathOf("Inventory/Inventory.dat")); }
    void WriteInvoiceFile(const std::string& bytes) { harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), bytes); }
    std::vector<std::string> MessageTexts() const;

    // The desk shows the record as found at the position, and the walk ended.
    void ExpectDeskShows(const store::InvoiceRecord& record, int position);
    // Rows 1 on of the grid hold the rows, every later row is empty.
    void ExpectGridRows(const forms::StringGrid& grid, const std::vector<Cells>& rows);

    harness::Session s;
    LabelAtMessages labels;
};

// "Found n Match(s): ..." for n = 1 to count.
std::vector<std::string> MatchQuestions(int count);
// "Invoice Count#: " and the position.
std::string CountCaption(int position);
Cells RowOf(const forms::StringGrid& grid, int row);

constexpr const char* kNoMatch = "No \"Match\" End of File.";
constexpr const char* kReadBeyondEnd = "Read beyond end of file";
constexpr const char* kReadyToGenerate = "\"Ready To Generate Report\" Click the \"OK\" button to create the report.";

}  // namespace scale
