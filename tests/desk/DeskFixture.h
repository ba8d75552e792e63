/*
 * Starts a session for each test, lets it settle and drops the messages of the start, so a test
 * sees only those it causes. Products are typed into the form and moved to the invoice with its
 * own buttons. Results are read back from the grids and from the inventory file, so screen and
 * disk can be checked apart.
 */
#pragma once
// A started desk with helpers that work its product fields as a user does.
#include <gtest/gtest.h>

#include "harness/Session.h"

namespace deskfixture {

// Tests fill this by position: {"Widget", "19.99", "10"} sets name, price and stock and leaves
// weight 1 and supplier Acme.
struct ProductFields {
    std::string Name, Price = "1.00", Stock = "10", WeightOz = "1", Supplier = "Acme";
};

class Desk : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartAndSettle();
        s.Backend.Messages.clear();
    }

    // Fills the ten fields and presses Add (the question is answered OK).
    void AddProduct(const ProductFields& p) {
        s.Type("MainForm", "SupplierName", p.Supplier);
        s.Type("MainForm", "Product", p.Name);
        s.Type("MainForm", "ProductPrice", p.Price);
        s.Type("MainForm", "Stock", p.Stock);
        s.Type("MainForm", "WeightOz", p.WeightOz);
        s.Press("MainForm", "AddProduct");
    }
    void PickQuantity(const std::string& quantity) {
        auto& q = s.Find<forms::ComboBox>("MainForm", "Quanity");
        // A quantity the box does not offer changes nothing, and Move would go on with the one
        // chosen before.
        for (int i = 0; i < q.Count(); ++i)
            if (q.Item(i) == quantity) q.SetItemIndex(i);
    }
    void Move(const std::string& quantity = "1") {
        PickQuantity(quantity);
        s.Press("MainForm", "Purchase");
    }
    std::string Line(int col, int row) { return s.Main().Invoice->Cell(col, row); }
    std::string Total(int col) { return s.Main().Totals->Cell(col, 1); }
    std::vector<std::string> Listing() { return s.Find<forms::CheckListBox>("MainForm", "ProductListing").Items(); }
    std::string InventoryBytes() { return harness::ReadFile(s.PathOf("Inventory/Inventory.dat")); }
    std::vector<store::ProductRecord> Inventory() {
        std::string bytes = InventoryBytes();
        std::vector<store::ProductRecord> records;
        for (std::size_t at = 0; at + store::ProductRecord::Size <= bytes.size(); at += store::ProductRecord::Size)
            records.push_back(store::ProductRecord::Decode(bytes.data() + at));
        return records;
    }

    harness::Session s;
};

}  // namespace deskfixture
