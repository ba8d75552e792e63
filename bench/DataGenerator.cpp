/*
 * Writes a data folder of made-up products and invoices as files of fixed-size records, and tells
 * whether a folder already holds the data for a given shape. One Random, started from the seed,
 * supplies the choices, so the order of the draws is part of the result. Products come first,
 * since invoice lines copy names and prices from the list they leave behind. Records go through a
 * BlockWriter, which collects them and flushes the file to disk. A stamp written last marks the
 * folder as complete, and HoldsData checks it together with the file sizes.
 */
#include "DataGenerator.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStampName = "bench-data.stamp";

const std::array<const char*, 16> kAdjectives = {"Brass",  "Steel", "Copper", "Oak",   "Pine",   "Nylon",
                                                 "Rubber", "Glass", "Zinc",   "Cedar", "Chrome", "Vinyl",
                                                 "Cotton", "Maple", "Iron",   "Felt"};
const std::array<const char*, 16> kNouns = {"Hinge",  "Bolt",   "Washer", "Bracket", "Hook",  "Handle",
                                            "Spring", "Clamp",  "Pulley", "Gasket",  "Valve", "Rivet",
                                            "Latch",  "Socket", "Anchor", "Spacer"};
const std::array<const char*, 24> kFirstNames = {"James",   "Mary",    "John",   "Patricia", "Robert",  "Jennifer",
                                                 "Michael", "Linda",   "David",  "Barbara",  "William", "Susan",
                                                 "Richard", "Jessica", "Joseph", "Sarah",    "Thomas",  "Karen",
                                                 "Charles", "Nancy",   "Daniel", "Lisa",     "Matthew", "Betty"};
const std::array<const char*, 24> kLastNames = {"Smith",    "Johnson", "Williams",  "Brown",    "Jones",     "Garcia",
                                                "Miller",   "Davis",   "Rodriguez", "Martinez", "Hernandez", "Lopez",
                                                "Gonzalez", "Wilson",  "Anderson",  "Thomas",   "Taylor",    "Moore",
                                                "Jackson",  "Martin",  "Lee",       "Perez",    "Thompson",  "White"};
const std::array<const char*, 8> kStreets = {"Main St", "Oak Ave", "Elm St",   "Park Rd",
                                             "Lake Dr", "Hill St", "Cedar Ln", "River Rd"};

struct Place {
    const char *City, *State, *Zip;
};
const std::array<Place, 8> kPlaces = {{{"Little Rock", "AR", "72201"},
                                       {"Springfield", "IL", "62701"},
                                       {"Dover", "DE", "19901"},
                                       {"Salem", "OR", "97301"},
                                       {"Madison", "WI", "53703"},
                                       {"Austin", "TX", "78701"},
                                       {"Albany", "NY", "12207"},
                                       {"Boise", "ID", "83702"}}};

template <class Array>
const char* Pick(Random& random, const Array& choices) {
    return choices[static_cast<std::size_t>(random.Between(0, static_cast<int>(choices.size()) - 1))];
}

// Cents as the desk shows money: two decimals.
std::string Money(std::int64_t cents) {
    char text[32];
    // The remainder is padded to two digits, so 1205 gives 12.05 and 5 gives 0.05; amounts are
    // expected to be zero or more.
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

// What an invoice line needs of a product: Price is the text of Cents, so lines show the
// inventory's price while amounts are worked out in whole cents.
struct Product {
    std::string Name, Price;
    std::int64_t Cents;
};

// Place and phone follow from the index and use no draw. The phone's last part runs from 1000 to
// 9999 and starts again, so index 9000 gets 800-555-1000 like index 0. listed is filled for
// MakeInvoice to use.
store::ProductRecord MakeProduct(Random& random, int index, Product& listed) {
    const Place& place = kPlaces[static_cast<std::size_t>(index % static_cast<int>(kPlaces.size()))];
    store::ProductRecord p;
    p.SupplierName = std::string(Pick(random, kLastNames)) + " Supply Co";
    p.SupplierStreet = std::to_string(random.Between(1, 9999)) + " Industrial Pkwy";
    p.SupplierCity = place.City;
    p.SupplierState = place.State;
    p.SupplierZip = place.Zip;
    p.SupplierPhone = "800-555-" + std::to_string(1000 + index % 9000);
    p.Product = ProductNameOf(index);
    listed.Cents = random.Between(50, 50000);
    listed.Price = Money(listed.Cents);
    listed.Name = p.Product;
    p.Price = listed.Price;
    p.Stock = std::to_string(random.Between(20, 999));
    p.WeightOz = std::to_string(random.Between(1, 80)) + "." + std::to_string(random.Between(0, 9));
    return p;
}

// Sums are kept in cents, so the total is exactly the sum of its parts. Products are drawn with
// repeats, so two lines may name the same one.
store::InvoiceRecord MakeInvoice(Random& random, int position, const std::vector<Product>& products) {
    const Place& place = kPlaces[static_cast<std::size_t>(random.Between(0, static_cast<int>(kPlaces.size()) - 1))];
    store::InvoiceRecord r;
    r.FirstName = Pick(random, kFirstNames);
    r.LastName = Pick(random, kLastNames);
    r.Street = std::to_string(random.Between(1, 9999)) + " " + Pick(random, kStreets);
    r.City = place.City;
    r.State = place.State;
    r.Zip = place.Zip;
    r.Date = std::to_string(random.Between(1, 12)) + "/" + std::to_string(random.Between(1, 28)) + "/" +
             std::to_string(random.Between(24, 26));
    r.Phone = PhoneOf(position);
    const int lines = random.Between(1, store::MaxInvoiceLines);
    std::int64_t subTotal = 0;
    for (int k = 0; k < lines; ++k) {
        const Product& p = products[static_cast<std::size_t>(random.Between(0, static_cast<int>(products.size()) - 1))];
        const int quantity = random.Between(1, 10);
        const auto i = static_cast<std::size_t>(k);
        r.LineProduct[i] = p.Name;
        r.LineQuantity[i] = std::to_string(quantity);
        r.LinePrice[i] = p.Price;
        r.LineAmount[i] = Money(p.Cents * quantity);
        subTotal += p.Cents * quantity;
    }
    // Tax is charged on about half the invoices at 7.75 percent and cut to whole cents: a subtotal
    // of 1999 gives 1549225 / 10000 = 154, or 1.54. The shipping amount is drawn only when
    // shipping is charged, so the number of draws differs between invoices.
    const std::int64_t tax = random.Between(0, 1) ? subTotal * 775 / 10000 : 0;
    const std::int64_t shipping = random.Between(0, 3) == 0 ? random.Between(100, 3000) : 0;
    const std::int64_t labor = random.Between(0, 9) == 0 ? 2500 : 0;
    r.Shipping = shipping ? Money(shipping) : "0";
    r.Tax = tax ? Money(tax) : "0";
    r.SubTotal = Money(subTotal);
    r.Total = Money(subTotal + tax + shipping + labor);
    r.Labor = Money(labor);
    // One past the number of lines filled: an invoice with 3 lines gets 4.
    r.LineIndex = lines + 1;
    return r;
}

// Records go out in large blocks and reach the disk before the file is
// closed, so no later timed fsync has to write them back.
class BlockWriter {
public:
    explicit BlockWriter(const fs::path& path)
        : path_(path), fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {
        if (fd_ < 0) Fail("cannot create");
        block_.reserve(kBlock);
    }
    // Closes without writing what is still in the block, so records added since the last Drain are
    // lost unless Finish was called.
    ~BlockWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    template <class Record>
    void Add(const Record& record) {
        char bytes[Record::Size];
        record.Encode(bytes);
        block_.append(bytes, Record::Size);
        if (block_.size() >= kBlock) Drain();
    }
    void Finish() {
        Drain();
        if (::fsync(fd_) != 0) Fail("cannot flush");
        ::close(fd_);
        fd_ = -1;
    }

private:
    static constexpr std::size_t kBlock = 4 << 20;
    void Drain() {
        // write may take just part of the block, so the loop goes on from where it stopped, and
        // tries again when a signal interrupts it.
        for (std::size_t done = 0; done < block_.size();) {
            const ssize_t n = ::write(fd_, block_.data() + done, block_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail("cannot write");
            done += static_cast<std::size_t>(n);
        }
        block_.clear();
    }
    [[noreturn]] void Fail(const char* what) {
        throw std::runtime_error(std::string(what) + " " + path_.string() + ": " + std::strerror(errno));
    }
    fs::path path_;
    int fd_;
    std::string block_;
};

// A change to the generated content needs a new generator number here; otherwise a folder made
// earlier with the same shape and record sizes still matches and is used again.
std::string StampOf(const DataShape& shape) {
    std::ostringstream out;
    out << "invoices " << shape.Invoices << " products " << shape.Products << " seed " << shape.Seed
        << " generator 1\n";
    return out.str();
}

}  // namespace

// SplitMix64: the state moves on by a fixed step and the result is mixed from a copy of it.
// Unsigned overflow wraps, and a seed of zero works like any other.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Both ends can come up: Between(1, 10) takes the remainder by 10 and adds 1. high must not be
// below low; one below would make the span 0 and the remainder undefined.
int Random::Between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

// The position's digits are spread over the number, so different positions get different phones: 1
// gives 500-000-0001 and 12345678 gives 501-234-5678.
std::string PhoneOf(int position) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d-%03d-%04d", 500 + position / 10000000, position / 10000 % 1000,
                  position % 10000);
    return text;
}

// The adjective changes with each index and the noun after 16 of them, so index 17 is "Steel Bolt
// 18". Word pairs repeat after 256 products; the number at the end keeps the names apart.
std::string ProductNameOf(int index) {
    if (index >= 99999) return "Item " + std::to_string(index + 1);
    const auto a = static_cast<std::size_t>(index) % kAdjectives.size();
    const auto n = static_cast<std::size_t>(index) / kAdjectives.size() % kNouns.size();
    return std::string(kAdjectives[a]) + " " + kNouns[n] + " " + std::to_string(index + 1);
}

void GenerateDataFolder(const fs::path& folder, const DataShape& shape) {
    // Taken away first and written last, so a run that stops halfway leaves no stamp to vouch for
    // its files.
    fs::remove(folder / kStampName);
    fs::create_directories(folder / "Inventory");
    fs::create_directories(folder / "Invoices");
    Random random(shape.Seed);

    std::vector<Product> products(static_cast<std::size_t>(shape.Products));
    BlockWriter inventory(folder / "Inventory" / "Inventory.dat");
    for (int i = 0; i < shape.Products; ++i)
        inventory.Add(MakeProduct(random, i, products[static_cast<std::size_t>(i)]));
    inventory.Finish();

    BlockWriter invoices(folder / "Invoices" / "Invoice.dat");
    // Positions count from 1, so the last invoice has the phone PhoneOf(shape.Invoices).
    for (int position = 1; position <= shape.Invoices; ++position)
        invoices.Add(MakeInvoice(random, position, products));
    invoices.Finish();

    std::ofstream(folder / kStampName) << StampOf(shape);
}

// A missing stamp reads as empty text and matches no shape. The sizes catch files cut short or
// grown since, as 10 invoices must take exactly 10 records; the contents are not read.
bool HoldsData(const fs::path& folder, const DataShape& shape) {
    std::ifstream in(folder / kStampName);
    const std::string stamp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code error;
    const auto invoices = fs::file_size(folder / "Invoices" / "Invoice.dat", error);
    if (error) return false;
    const auto products = fs::file_size(folder / "Inventory" / "Inventory.dat", error);
    if (error) return false;
    return stamp == StampOf(shape) &&
           invoices == static_cast<std::uintmax_t>(shape.Invoices) * store::InvoiceRecord::Size &&
           products == static_cast<std::uintmax_t>(shape.Products) * store::ProductRecord::Size;
}

}  // namespace bench
