#pragma once
// The user actions on a generated data folder, driven through the harness
// (the whole program on the scripted backend), each timed by the repetition
// rule with its untimed preparation before every go. A go that does not end
// as it should throws DriveFault: its time would mean nothing.
#include <filesystem>
#include <stdexcept>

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

    static constexpr int kReturnedLines = 5;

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

private:
    void Expect(bool holds, const std::string& what) const;
    void ClearRecord();
    // Finds the invoice with the phone of this generated position, stopping there.
    void FindByPhone(int phonePosition, int expectedPosition);
    void NewInvoiceWith(int productIndex);
    std::uintmax_t InvoiceFileSize() const;

    DataShape shape_;
    Repeater& repeater_;
    harness::Session s_;
};

}  // namespace bench
