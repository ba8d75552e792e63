#pragma once
// The user actions on a generated data folder, driven through the harness
// (the whole program on the scripted backend), each timed by the repetition
// rule with its untimed preparation before every go. A go that does not end
// as it should throws DriveFault: its time would mean nothing.
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "DataGenerator.h"
#include "Repeater.h"
#include "harness/Session.h"

namespace bench {

struct DriveFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DeskActions {
public:
    // Starts the program on the folder and lets its start-up chain run.
    DeskActions(const std::filesystem::path& folder, const DataShape& shape, Repeater& repeater);

    static constexpr int kReturnedLines = 25;
    // The numbered export names taken before the export of ExportNamed.
    static constexpr int kTakenNames = 20000;

    Sample CountInvoices();
    Sample RefillListing();
    Sample InventoryReport();
    Sample SalesReport();
    // Find by phone, which only the last invoice matches; Cancel at the match.
    Sample FindLast();
    // A product moved onto a new invoice, then that line undone.
    void MoveAndUndo(Sample& move, Sample& undo);
    // An invoice of kReturnedLines lines returned to stock.
    Sample ReturnToStock();
    Sample Sale();
    // UpDate and Delete of the invoice found in the middle of the file.
    Sample UpdateMiddle();
    Sample DeleteMiddle();
    // The database tools: Invoice.dat saved as a file of the export folder,
    // and a copy of it opened as the invoice database.
    Sample SaveInvoicesAs();
    // Open takes its copy from PrepareOpenSource, called first.
    void PrepareOpenSource();
    Sample OpenInvoices();
    // The invoice exported with no name of it taken yet, or with its name,
    // its numbered name and kTakenNames further numbered names taken: those
    // are made by TakeExportNames and removed by FreeExportNames.
    Sample Export(bool namesTaken);
    void TakeExportNames();
    void FreeExportNames();
    std::filesystem::path ExportFolder() const { return s_.PathOf("Xport"); }
    std::filesystem::path OpenSource() const { return s_.PathOf("Xport/BenchOpen.dat"); }

private:
    void Expect(bool holds, const std::string& what) const;
    void ClearRecord();
    // Finds the invoice with the phone of this generated position, stopping there.
    void FindByPhone(int phonePosition, int expectedPosition);
    void NewInvoiceWith(int productIndex);
    std::uintmax_t InvoiceFileSize() const;

    std::vector<std::filesystem::path> takenNames_;
    DataShape shape_;
    Repeater& repeater_;
    harness::Session s_;
};

}  // namespace bench
