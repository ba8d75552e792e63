/*
 * Drives the program through a scripted session and compares its windows with records and rows
 * worked out beforehand. StartOn comes first; SearchBy then sets the mode and the boxes, and Find
 * runs with whatever they hold. Messages and label captions pile up in two lists until
 * ClearMessages empties them, so a test clears them before the step it wants to look at.
 */
#include "ScaleFixture.h"

#include <fstream>

#include "settings/Options.h"

namespace scale {

using forms::ModalResult;

void ScaleTest::StartOn(const std::string& invoiceBytes, const std::string& productBytes) {
    // Both files are in place before the start-up chain runs.
    WriteInvoiceFile(invoiceBytes);
    harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), productBytes);
    s.StartAndSettle();
}

void ScaleTest::ClearMessages() {
    s.Backend.Messages.clear();
    // Cleared together with the messages, so that entry n of both lists still belongs to the same
    // box.
    labels.Captions.clear();
}

void ScaleTest::SearchBy(const SearchKey& key) {
    s.Check("OptionsForm", RadioName(key.Mode), true);
    desk::TMainForm& m = s.Main();
    // A key holds empty texts for the boxes its mode does not use, which clears what an earlier
    // search left there.
    m.FirstName->SetText(key.First);
    m.LastName->SetText(key.Last);
    m.TodaysDate->SetText(key.Date);
    m.Phone->SetText(key.Phone);
}

void ScaleTest::Find(const std::vector<ModalResult>& answers) {
    // Queued before the press, because the match questions come up while the find is running.
    for (ModalResult a : answers) s.Backend.Answer(a);
    s.Press("MainForm", "FindCustomer");
}

void ScaleTest::FindAt(int position) {
    SearchBy(AllInvoices());
    // Position 3 gives Ok, Ok, Cancel: two matches are passed and the third is kept. The position
    // must be at least 1, as 0 would become a huge count.
    std::vector<ModalResult> answers(static_cast<std::size_t>(position - 1), ModalResult::Ok);
    answers.push_back(ModalResult::Cancel);
    Find(answers);
}

std::vector<std::string> ScaleTest::MessageTexts() const {
    std::vector<std::string> texts;
    for (const forms::ShownMessage& m : s.Messages()) texts.push_back(m.Text);
    return texts;
}

void ScaleTest::ExpectDeskShows(const store::InvoiceRecord& r, int position) {
    desk::TMainForm& m = s.Main();
    EXPECT_EQ(m.FirstName->Text(), r.FirstName);
    EXPECT_EQ(m.LastName->Text(), r.LastName);
    EXPECT_EQ(m.Street->Text(), r.Street);
    EXPECT_EQ(m.City->Text(), r.City);
    EXPECT_EQ(m.State->Text(), r.State);
    EXPECT_EQ(m.Zip->Text(), r.Zip);
    EXPECT_EQ(m.TodaysDate->Text(), r.Date);
    EXPECT_EQ(m.Phone->Text(), r.Phone);
    std::vector<Cells> lines;
    for (std::size_t k = 0; k + 1 < std::size_t(r.LineIndex); ++k)
        lines.push_back({r.LineProduct[k], r.LineQuantity[k], r.LinePrice[k], r.LineAmount[k]});
    ExpectGridRows(*m.Invoice, lines);
    EXPECT_EQ(RowOf(*m.Totals, 1), (Cells{r.Shipping, r.Tax, r.SubTotal, r.Total}));
    EXPECT_EQ(m.LaborAmount->Text(), r.Labor);
    // The grid has at least 12 rows: a LineIndex of 5 still gives 12, and 20 gives 20 with
    // narrower columns.
    EXPECT_EQ(m.Invoice->RowCount(), std::max(12, int(r.LineIndex)));
    EXPECT_EQ(m.Invoice->DefaultColWidth(), r.LineIndex > 12 ? 100 : 104);
    EXPECT_EQ(m.LineIndex, r.LineIndex);

    EXPECT_EQ(m.FoundPosition, position);
    EXPECT_EQ(m.InvoiceNumber, position);
    EXPECT_EQ(m.Label12->Caption(), CountCaption(position));
    EXPECT_TRUE(m.InvoiceBuffer == r) << "the buffer holds another record than number " << position;
    EXPECT_FALSE(m.InvoiceEmpty);
    EXPECT_FALSE(m.SalePending);
    EXPECT_EQ(m.Gauge1->Progress(), 0);
}

void ScaleTest::ExpectGridRows(const forms::StringGrid& grid, const std::vector<Cells>& rows) {
    // Goes at least one row past the expected ones and to the end of the grid, so leftover rows
    // are noticed. With 12 grid rows and 3 expected, rows 4 to 11 must be empty.
    const int last = std::max(grid.RowCount() - 1, int(rows.size()) + 1);
    for (int row = 1; row <= last; ++row) {
        const Cells expected = std::size_t(row) <= rows.size() ? rows[std::size_t(row - 1)] : Cells{};
        EXPECT_EQ(RowOf(grid, row), expected) << grid.Name() << " row " << row;
    }
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that does not open reads as an empty string, without asking for its size, which would
    // throw if it is missing.
    std::string bytes(in ? std::filesystem::file_size(path) : 0, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

std::vector<std::string> MatchQuestions(int count) {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n) texts.push_back("Found " + std::to_string(n) + " Match(s): Continue To \"Next\"?");
    return texts;
}

std::string CountCaption(int position) { return "Invoice Count#: " + std::to_string(position); }

Cells RowOf(const forms::StringGrid& grid, int row) {
    return {grid.Cell(0, row), grid.Cell(1, row), grid.Cell(2, row), grid.Cell(3, row)};
}

}  // namespace scale
