#pragma once
// A data folder of a busy shop, made from a seed so that every run with the
// same sizes and seed works on the same bytes: Inventory.dat of products with
// unique names, Invoice.dat of sales of 1 to 25 lines of those products.
#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

struct DataShape {
    int Invoices = 100000;
    int Products = 10000;
    std::uint64_t Seed = 1;
};

// SplitMix64: ours, so the data does not depend on the standard library's
// distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from low to high, both included.
    int Between(int low, int high);

private:
    std::uint64_t state_;
};

// The phone number of the invoice at this 1-based position: no two
// positions share one, so a find by phone stops at exactly one invoice.
std::string PhoneOf(int position);
// The name of the product at this 0-based place in Inventory.dat.
std::string ProductNameOf(int index);

// Writes Inventory/Inventory.dat and Invoices/Invoice.dat below the folder,
// flushed to disk, and a stamp that says what they hold.
void GenerateDataFolder(const std::filesystem::path& folder, const DataShape& shape);
// True when the folder holds what GenerateDataFolder wrote for this shape.
bool HoldsData(const std::filesystem::path& folder, const DataShape& shape);

}  // namespace bench
