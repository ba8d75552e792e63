#pragma once
// The two desk actions that append a record: a sale and an added product,
// each with what it needs on the desk first and how the desk tells of it.
#include <functional>
#include <string>

#include "harness/Session.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace filesafety {

struct Append {
    const char* Name;
    const char* File;
    std::size_t RecordSize;
    std::function<void(harness::Session&)> Prepare, Do;
    // Whether the desk tells of the new record.
    std::function<bool(harness::Session&)> Told;
};

inline bool Listed(harness::Session& s, const std::string& name) {
    for (const auto& item : s.Main().ProductListing->Items())
        if (item == name) return true;
    return false;
}

inline const Append kAppends[] = {
    {"sale", "Invoices/Invoice.dat", store::InvoiceRecord::Size,
     [](harness::Session& s) {
         s.Main().FirstName->SetText("Ann");
         s.Main().LastName->SetText("Lee");
         s.Press("MainForm", "Purchase");
     },
     [](harness::Session& s) { s.Press("MainForm", "SaveSale"); },
     [](harness::Session& s) {
         for (const auto& m : s.Messages())
             if (m.Text == "\"Invoice\" Saved To Database.") return true;
         return false;
     }},
    {"add product", "Inventory/Inventory.dat", store::ProductRecord::Size,
     [](harness::Session& s) { s.Main().Product->SetText("Gizmo"); },
     [](harness::Session& s) { s.Press("MainForm", "AddProduct"); },
     [](harness::Session& s) { return Listed(s, "Gizmo"); }},
};

}  // namespace filesafety
