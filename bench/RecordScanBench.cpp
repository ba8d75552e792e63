// How long a full scan and a full rewrite take on files the size of a busy
// shop's: 10,000 products and 2,000 saved invoices. Prints its figures.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordFile.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses steady_clock, which never runs backwards, so a change to the system time during a run
// cannot distort a figure.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The remainders make the supplier and stock repeat while the product name stays unique: n = 510
// gives "Supplier 10", "Product 510" and a stock of "10".
store::ProductRecord SampleProduct(int n) {
    store::ProductRecord p;
    p.SupplierName = "Supplier " + std::to_string(n % 50);
    p.SupplierStreet = "100 Industrial Parkway";
    p.SupplierCity = "Springfield";
    p.SupplierState = "IL";
    p.SupplierZip = "62701";
    p.SupplierPhone = "217-555-0100";
    p.Product = "Product " + std::to_string(n);
    p.Price = "12.50";
    p.Stock = std::to_string(n % 500);
    p.WeightOz = "3.5";
    return p;
}

store::InvoiceRecord SampleInvoice(int n) {
    store::InvoiceRecord r;
    r.FirstName = "Customer";
    r.LastName = std::to_string(n);
    r.Street = "1 Main Street";
    r.City = "Little Rock";
    r.State = "AR";
    r.Zip = "72201";
    r.Date = "12/21/26";
    r.Phone = "501-555-0147";
    // Gives 1 to 25 lines in turn: n = 24 makes 25 lines and n = 25 makes 1. The line arrays must
    // therefore hold at least 25 entries.
    const int lines = 1 + n % 25;
    for (int k = 0; k < lines; ++k) {
        r.LineProduct[k] = "Product " + std::to_string(k);
        r.LineQuantity[k] = "2";
        r.LinePrice[k] = "12.50";
        r.LineAmount[k] = "25.00";
    }
    r.Shipping = "0.00";
    r.Tax = "0.00";
    r.SubTotal = "25.00";
    r.Total = "25.00";
    r.Labor = "0.00";
    // Points one past the last used line, counting lines from 1: three lines fill elements 0 to 2
    // and leave 4 here.
    r.LineIndex = lines + 1;
    return r;
}

template <class Record>
double TimeWrite(const std::string& path, int count, Record (*make)(int)) {
    const auto start = Clock::now();
    auto file = store::RecordFile<Record>::Create(path);
    Record buffer;
    for (int n = 1; n <= count; ++n) {
        buffer = make(n);
        file.Write(buffer);
    }
    // Closing falls inside the timed span, as do creating the file and building each sample, so
    // the figure covers more than the writes themselves.
    file.Close();
    return MillisecondsSince(start);
}

template <class Record>
double TimeScan(const std::string& path, int& records) {
    const auto start = Clock::now();
    auto file = store::RecordFile<Record>::OpenForReading(path);
    Record buffer;
    // Counted from the file up to its end, not taken from the number requested, so the printed
    // record count shows what was really read back.
    records = 0;
    while (!file.Eof()) {
        file.Read(buffer);
        ++records;
    }
    file.Close();
    return MillisecondsSince(start);
}

// Replaces one record in the middle, as updating a product or an invoice does.
template <class Record>
double TimeRewrite(const std::string& dat, const std::string& tmp, int replaceAt) {
    const auto start = Clock::now();
    Record buffer;
    store::RecordFileRewrite<Record>(dat, tmp, buffer, [&](Record& record, int position) {
        if (position != replaceAt) return store::RewriteAction::Copy;
        // The replacement is a default-constructed record, so the cost measured is that of the
        // rewrite, with no time spent building sample text.
        record = Record{};
        return store::RewriteAction::Replace;
    });
    return MillisecondsSince(start);
}

// The order matters: the scan and the rewrite both work on the file that TimeWrite has just made.
// The rewrite comes last because it changes a record.
template <class Record>
void Run(const char* name, const std::filesystem::path& folder, int count, Record (*make)(int)) {
    const std::string dat = (folder / (std::string(name) + ".dat")).string();
    const std::string tmp = (folder / (std::string(name) + ".tmp")).string();
    const double written = TimeWrite<Record>(dat, count, make);
    int records = 0;
    const double scanned = TimeScan<Record>(dat, records);
    // Halving the count picks the record to replace: 5000 of 10,000 products, 1000 of 2,000
    // invoices.
    const double rewritten = TimeRewrite<Record>(dat, tmp, count / 2);
    std::printf("%-10s %6d records of %4zu bytes (%8.1f KiB): write %8.2f ms, scan %8.2f ms, rewrite %8.2f ms\n", name,
                records, Record::Size, static_cast<double>(Record::Size) * count / 1024.0, written, scanned, rewritten);
}

}  // namespace

int main() {
    // The random suffix keeps two runs on one machine from writing into, and then deleting, the
    // same folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    int status = 0;
    // Catching here lets a failed run still reach the folder removal below; it then reports the
    // reason on stderr and returns 1.
    try {
        Run<store::ProductRecord>("Inventory", folder, 10000, SampleProduct);
        Run<store::InvoiceRecord>("Invoice", folder, 2000, SampleInvoice);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    // With an error_code, remove_all reports a failure instead of throwing, so a folder that
    // cannot be deleted leaves the exit status as the runs set it.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
